#pragma once

#include <vector>

#include "model/state/Records.h"

class TZustand;

// Every participant with a final place, best first; equal places in the
// order of a German list of names.
std::vector<const TTeiln*> Endstand(const TZustand& z);
