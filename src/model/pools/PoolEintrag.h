#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/state/Records.h"

// One fencer's line of a pool, "ID=value". The value is empty while the pool
// is only seeded, "Zellen|G|V|TG|TE|Diff|Index|" once evaluated, and the
// ranking appends "/Platz" after the last separator.
struct TPoolEintrag : TWertung {
  std::string ID;
  std::string Zellen;
  bool Ausgewertet = false;  // the value carries the figures
};

TPoolEintrag PoolEintragLesen(std::string_view eintrag);
// The value without "ID=": fresh when not evaluated, with "/Platz" when ranked.
std::string PoolWert(const TPoolEintrag& eintrag);
// V x 1000 / G, rounded to the nearest, halves to the even neighbour; 0 without bouts.
int32_t SiegIndex(int32_t v, int32_t g);
