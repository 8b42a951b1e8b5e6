#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/state/Records.h"
#include "model/state/Zustand.h"

// "ID=|G|V|TG|TE|Diff|Index|/Platz": a pool entry without result cells.
std::string SetzlistenEintrag(const TAufAb& zeile, int32_t platz);

// The DA seeding rank of a fencer (the place after "/"), 0 when he has no
// entry or the rank is not a number.
int32_t SetzlistenRang(const TTableau& setzliste, std::string_view id);
