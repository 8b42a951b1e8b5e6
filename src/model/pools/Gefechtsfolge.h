#pragma once

#include <utility>
#include <vector>

// The order in which the bouts of a pool are fenced: pairs of positions in
// the pool, from 1. Empty for a size the table does not hold.
std::vector<std::pair<int, int>> Gefechtsfolge(int poolGroesse);
