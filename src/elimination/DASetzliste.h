#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "state/Records.h"
#include "state/Zustand.h"

// Victories per thousand bouts, rounded to the nearest integer with exact
// halves to the even neighbour; 0 without bouts.
int32_t SiegIndex(int32_t v, int32_t g);

// "ID=|G|V|TG|TE|Diff|Index|/Platz": a pool entry without result cells.
std::string SetzlistenEintrag(const TAufAb& zeile, int32_t platz);

// The DA seeding rank of a fencer (the place after "/"), 0 when he has no
// entry or the rank is not a number.
int32_t SetzlistenRang(const TTableau& setzliste, std::string_view id);
