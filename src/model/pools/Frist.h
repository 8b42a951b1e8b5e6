#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Protest deadlines: one counter per competition in half-second ticks,
// minutes x 120 + 1 when started, 0 when none runs.
using TFristen = std::array<int32_t, 10>;  // index 1..9

int32_t FristTicks(int minuten);

struct TFristTakt {
  std::vector<int> Abgelaufen;  // competitions whose deadline reached 0 on this tick
  bool Laeuft = false;          // some deadline still runs
};
// One tick of the half-second clock for all nine competitions together.
TFristTakt FristenZaehlen(TFristen& fristen);

// "04:59 min" for a counter.
std::string FristText(int32_t ticks);
