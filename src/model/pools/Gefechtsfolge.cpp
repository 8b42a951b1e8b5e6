#include "model/pools/Gefechtsfolge.h"

#include <array>
#include <sstream>
#include <string_view>

namespace {

// The orders in common use, by pool size 2 to 10. Each is a complete round
// robin in which nobody fences twice in a row where the size allows it.
// Federations differ here, so this stays a table of text.
constexpr std::array<std::string_view, 11> Folgen = {
    "",
    "",
    "1-2",
    "1-2 2-3 3-1",
    "1-4 2-3 1-3 2-4 3-4 1-2",
    "1-2 3-4 5-1 2-3 5-4 1-3 2-5 4-1 3-5 4-2",
    "1-2 4-3 6-5 3-1 2-6 5-4 1-6 3-5 4-2 5-1 6-4 2-3 1-4 5-2 3-6",
    "1-4 2-5 3-6 7-1 5-4 2-3 6-7 5-1 4-3 6-2 5-7 3-1 4-6 7-2 3-5 1-6 2-4 7-3 6-5 1-2 4-7",
    "2-3 1-5 7-4 6-8 1-2 3-4 5-6 8-7 4-1 5-2 8-3 6-7 4-2 8-1 7-5 3-6 2-8 5-4 6-1 3-7 4-8 2-6 3-5 1-7 4-6 8-5 "
    "7-2 1-3",
    "1-9 2-8 3-7 4-6 1-5 2-9 8-3 7-4 6-5 1-2 9-3 8-4 7-2 6-1 3-2 9-4 5-8 7-6 3-1 2-4 5-9 8-6 7-1 4-3 5-2 6-9 "
    "8-7 4-1 5-3 6-2 9-7 1-8 4-5 3-6 5-7 9-8",
    "1-4 6-9 2-5 7-10 3-1 8-6 4-5 9-10 2-3 7-8 5-1 10-6 4-2 9-7 5-3 10-8 1-2 6-7 3-4 8-9 5-10 1-6 2-7 3-8 "
    "4-9 6-5 10-2 8-1 7-4 9-3 2-6 5-8 4-10 1-9 3-7 8-2 6-4 9-5 10-3 7-1 4-8 2-9 3-6 5-7 1-10",
};

}  // namespace

std::vector<std::pair<int, int>> Gefechtsfolge(int poolGroesse) {
  std::vector<std::pair<int, int>> folge;
  if (poolGroesse < 0 || size_t(poolGroesse) >= Folgen.size()) return folge;
  std::istringstream text{std::string(Folgen[size_t(poolGroesse)])};
  int a = 0, b = 0;
  char strich = 0;
  while (text >> a >> strich >> b) folge.emplace_back(a, b);
  return folge;
}
