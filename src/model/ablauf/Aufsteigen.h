#pragma once

#include <functional>

class TDABaum;
class TZustand;

enum class TAufstieg {
  ZuWenige,      // fewer than two to promote
  NichtGesetzt,  // the seeding of the next pass was left
  Beendet,       // the last pass without direct elimination: the competition ends here
  Fehler,        // the bracket could not be built or stored
  Aufgestiegen,  // the next stage is stored; show it
};

// "&Aufsteigen!": the promoted of the final ranking (AufAbListe by place) are
// seeded into the next pass, or after the last pass into the direct
// elimination. setzen(b) fills the seeding list with the first b rows, lets
// the operator seed and returns true when the new pools stand.
TAufstieg Aufsteigen(TZustand& z, TDABaum& baum, const std::function<bool(int b)>& setzen);
