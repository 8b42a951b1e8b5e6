#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

// The end of a running protest deadline, kept in "Wettbewerb.txt" under
// "FristEnde" as whole seconds of the system clock since 1970, so that a
// deadline survives a crash of the program. Older files lack the key.
using TZeitpunkt = std::chrono::system_clock::time_point;

inline constexpr std::string_view FristEndeKey = "FristEnde";

std::optional<TZeitpunkt> FristEndeLesen(std::string_view wert);
std::string FristEndeText(TZeitpunkt ende);
