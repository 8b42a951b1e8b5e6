#pragma once

#include <filesystem>

// The largest tournament: nine competitions of 999 participants from 128
// nations and 300 clubs, each in its first pass with 111 evaluated pools of
// nine, written into a fresh program folder under `basis`. Fewer
// participants (a multiple of nine) make a smaller one of the same kind.
std::filesystem::path GrossesTurnierAnlegen(const std::filesystem::path& basis, int anzahl = 999);
