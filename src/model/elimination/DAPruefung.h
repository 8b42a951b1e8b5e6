#pragma once

#include <optional>
#include <string>

class TZustand;

// Every line of "DA.txt" is a bout number with fencers who are participants,
// byes or not yet known, and results of the form V/D plus two digits or none.
// The first line that is not, for the operator.
std::optional<std::string> DAFehler(const TZustand& z);
