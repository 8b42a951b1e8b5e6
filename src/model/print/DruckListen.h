#pragma once

#include <cstdint>
#include <string>

#include "model/print/DruckDokument.h"

class TZustand;

// The participant list in its current order, with presence.
TDruckDokument TeilnehmerlistenDokument(const TZustand& z, const std::string& titel);
// Every participant with a place, by place, with the stage that fixed it.
TDruckDokument ErgebnislistenDokument(const TZustand& z);
// A stage as a fencer reads it, for where a place was fixed and on the bout
// slips: "2.Durchgang", "Runde der letzten 32", "Hoffnungslauf, 2. Runde",
// "Halbfinale" … The letters of the direct elimination mean what the bracket
// variant daArt makes of them.
std::string EndRundenText(char endRunde, int32_t daArt);
