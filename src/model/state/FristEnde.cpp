/*
 * Converts the end of a protest deadline to and from decimal whole seconds of the system clock.
 */
#include "model/state/FristEnde.h"

#include <charconv>
#include <cstdint>

std::optional<TZeitpunkt> FristEndeLesen(std::string_view wert) {
  int64_t sekunden = 0;
  auto [ende, fehler] = std::from_chars(wert.data(), wert.data() + wert.size(), sekunden);
  // Trailing characters, overflow and negative values are refused rather than half read.
  if (fehler != std::errc() || ende != wert.data() + wert.size() || sekunden < 0) return std::nullopt;
  return TZeitpunkt(std::chrono::seconds(sekunden));
}

std::string FristEndeText(TZeitpunkt ende) {
  return std::to_string(std::chrono::duration_cast<std::chrono::seconds>(ende.time_since_epoch()).count());
}
