#pragma once

#include <optional>
#include <string>

class TZustand;

// Every line of "DA.txt" is a bout of the bracket, once, with fencers who are
// participants, byes or not yet known, and results of the form V/D plus two
// digits or none; a tableau has a line for every bout or for none. The first
// line that is not, or the first bout missing, for the operator.
std::optional<std::string> DAFehler(const TZustand& z);
