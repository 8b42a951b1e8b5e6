#pragma once

#include <optional>
#include <string>

class TZustand;

// Every entry of a pool file names a participant and holds either nothing,
// a place, or the figures of an evaluation. The first entry that does not,
// as "Runde k: entry", for the operator.
std::optional<std::string> TableauFehler(const TZustand& z);
