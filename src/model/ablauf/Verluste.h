#pragma once

#include <string>
#include <vector>

#include "model/state/Sicherungen.h"

class TZustand;

// What restoring a backup takes away from the open competition, as lines for
// the operator (UTF-8): participants added since, pool sheets and DA bouts
// whose results the backup does not hold. Empty when nothing of that kind is lost.
std::vector<std::string> Verluste(const TZustand& z, const TSicherung& sicherung);
