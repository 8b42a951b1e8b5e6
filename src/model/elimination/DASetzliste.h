#pragma once

#include <cstdint>
#include <string_view>

#include "model/state/Records.h"
#include "model/state/Zustand.h"

// The fencer's entry of the DA seeding list: his figures, evaluated and
// without result cells, and his seeding rank as the place.
TPoolEintrag SetzlistenEintrag(const TAufAb& zeile, int32_t platz);

// The DA seeding rank of a fencer, 0 when he has no entry or it no rank.
int32_t SetzlistenRang(const TTableau& setzliste, std::string_view id);
