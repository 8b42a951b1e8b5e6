#pragma once

#include <string>
#include <vector>

#include "model/ablauf/Schritt.h"

class TEinstellungen;
class TZustand;

// What the stage of the open competition leaves fixed in its settings: what
// has begun is built on them. The weapon stays free.
struct TEinstellSperre {
  bool TrefferRunden = false;  // the first pass has begun
  int FestePaesse = 0;         // passes 1..n keep their starters and promoted
  bool PassZahl = false;       // no pass can be added or removed
  bool DA = false;             // system, DA size, touches, repechage, third place
  std::vector<std::string> Gruende;  // for the view, one sentence each
};

TEinstellSperre EinstellSperre(const TZustand& z);

// Stores the settings of the open competition as one change, journaled with
// what changed. Refused, with the reason, when it touches what the stage
// fixes; not applicable when nothing changes.
TSchritt EinstellungenAendern(TZustand& z, const TEinstellungen& neu);
