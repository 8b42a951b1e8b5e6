#pragma once

#include <functional>
#include <string>

// The live result pages as the main window drives them. Like the print
// service it is handed in: the program makes the real one, tests a fake.
class TAushangdienst {
 public:
  virtual ~TAushangdienst() = default;

  // Starts, moves or stops the server that serves the pages to the network;
  // reports the address line afterwards.
  virtual void NetzEinstellen(bool an, int port) = 0;

  // What the service reports, on the window's thread, in UTF-8: the address
  // line ("Aushang im Netz: http://…/", why there is none, or empty while
  // off) and why the pages are not up to date (empty once they are again).
  std::function<void(const std::string& text)> AdresseMelden;
  std::function<void(const std::string& text)> StoerungMelden;

 protected:
  void AdresseSagen(const std::string& text) const {
    if (AdresseMelden) AdresseMelden(text);
  }
  void StoerungSagen(const std::string& text) const {
    if (StoerungMelden) StoerungMelden(text);
  }
};
