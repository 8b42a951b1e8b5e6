#pragma once

#include <string>

#include "model/ablauf/Schritt.h"

class TZustand;

// The protest deadline of a pool pass. Its counter lives in memory
// (TurnPara.Frist); its end is kept in the competition file while it runs.

// "Einspruchs&frist !": only with every pool evaluated. The counter starts
// only when the status is stored.
TSchritt FristStarten(TZustand& z, int minuten, TZeitpunkt jetzt);

// The open competition's deadline is over. zuDenTableaus: it ran out while
// another competition was open, so the pools are shown when it is opened.
TSchritt FristAbgelaufen(TZustand& z, bool zuDenTableaus);
// The deadline of the open competition, its participants and pools loaded,
// ends: as FristAbgelaufen, and a ranking shown meanwhile becomes final.
TSchritt FristEndet(TZustand& z);

struct TFristNachStart {
  bool Laeuft = false;  // the counter of the competition counts on
  std::string Meldung;  // set when the deadline ended while the program was not running
};
// After the tournament was opened, for competition n, which is loaded: a
// deadline whose end is stored counts on to that end, or expires and the
// operator is told. One without a stored end is left to the opening of the
// competition, as it always was.
TFristNachStart FristWiederaufnehmen(TZustand& z, int n, TZeitpunkt jetzt);
