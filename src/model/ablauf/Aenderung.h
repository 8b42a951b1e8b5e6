#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/ablauf/Schritt.h"
#include "model/state/Zustand.h"

// One operator change of the tournament, made as one: every file it writes is
// staged, every journal line noted, and only Abschliessen makes them the
// files and the journal together, the status last (Transaktion.h). A change
// that is not done, for whatever reason, leaves files, journal and memory as
// they were. Changes nest: an inner one joins the outer, which alone writes.
//
//   return Aendern(z, [&] { ...; return schritt; });
class TAenderung {
 public:
  // `ordner` keeps the record: the open competition's, or the tournament's
  // when none is open, unless the change is made in another folder.
  explicit TAenderung(TZustand& z, std::filesystem::path ordner = {});
  ~TAenderung();
  TAenderung(const TAenderung&) = delete;
  TAenderung& operator=(const TAenderung&) = delete;

  // Memory beyond the state object that the change may alter (the bracket):
  // given back as well when the change is not done.
  void BeiRuecknahme(std::function<void()> zuruecksetzen);

  // Done when `schritt` is: the files and journal lines are written; a write
  // that fails turns it into a failure with the platform's reason. Otherwise
  // everything is given back and `schritt` returned as it is.
  TSchritt Abschliessen(TSchritt schritt);

 private:
  struct TVorher;
  void Zuruecknehmen();

  TZustand& z_;
  bool aeussere_;
  bool fertig_ = false;
  std::unique_ptr<TVorher> vorher_;
  std::vector<std::function<void()>> ruecknahmen_;
};

// The usual shape of a change: `koerper` changes memory and writes; its
// result decides.
TSchritt Aendern(TZustand& z, const std::function<TSchritt()>& koerper);
