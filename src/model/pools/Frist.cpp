/*
 * Counts protest deadlines in half-second ticks: FristTicks gives the start value, FristenZaehlen
 * lowers every running counter by one per call, and FristText shows the time left.
 */
#include "model/pools/Frist.h"

#include <cstdio>

int32_t FristTicks(int minuten) { return minuten * 120 + 1; }

TFristTakt FristenZaehlen(TFristen& fristen) {
  TFristTakt takt;
  for (int c = 1; c <= 9; ++c) {
    int32_t& f = fristen[size_t(c)];
    if (f == 0) continue;
    if (--f == 0)
      takt.Abgelaufen.push_back(c);
    else
      takt.Laeuft = true;
  }
  return takt;
}

std::string FristText(int32_t ticks) {
  int32_t sekunden = ticks / 2;
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d min", int(sekunden / 60), int(sekunden % 60));
  return text;
}
