#pragma once

#include <string>

#include "model/print/DruckDokument.h"

class TZustand;

// The participant list in its current order, with presence.
TDruckDokument TeilnehmerlistenDokument(const TZustand& z, const std::string& titel);
// Every participant with a place, by place, with the stage that fixed it.
TDruckDokument ErgebnislistenDokument(const TZustand& z);
// Where a place was fixed: "2.Durchgang", "Tableau B", "Halbfinale" …
std::string EndRundenText(char endRunde);
