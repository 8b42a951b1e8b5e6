#pragma once

#include <functional>
#include <string_view>

#include "model/state/Records.h"

// Orders of the participant list's columns: negative when a comes first.
// Text keys compare as a German list sorts them (umlauts as their base letter).
int VglAnwesend(const TTeiln& a, const TTeiln& b);
int VglSNR(const TTeiln& a, const TTeiln& b);
int VglName(const TTeiln& a, const TTeiln& b);
// The same order of surname and first name wherever the names stand.
int VglNamen(std::string_view nameA, std::string_view vornameA, std::string_view nameB, std::string_view vornameB);
// No ranking place (0) comes after every ranked participant.
int VglRL(const TTeiln& a, const TTeiln& b);

using TTeilnVergleich = std::function<int(const TTeiln&, const TTeiln&)>;
