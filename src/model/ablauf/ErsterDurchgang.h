#pragma once

#include <functional>

class TNavigation;
class TZustand;

enum class TStartErgebnis {
  Abgelehnt,               // absent registrations kept, or a file could not be written
  AbwesendeEntfernt,       // the operator reviews the list and asks again
  AbwesendeUngespeichert,  // removed from the list, but the file could not be written
  ZuWenige,
  OhneRunden,    // no pool pass configured: on to the settings
  NichtGesetzt,  // seeding dialog left: back to registration
  Gesetzt,
};

// "&1.Durchgang setzen" of the registration list. setzen fills the seeding
// list, shows the seeding dialog and returns true when it has dealt the pools.
TStartErgebnis ErsterDurchgang(TZustand& z, TNavigation& nav, const std::function<bool()>& setzen);
