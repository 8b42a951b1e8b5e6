#pragma once

#include <string>
#include <string_view>

#include "model/state/Records.h"

// One line of "Teilnehmer.txt": ID, start number, surname, first name,
// nation, club, ranking, e-mail, presence, stage and place, as a comma line.
// A single blank stands for an empty surname, first name or e-mail.

// Fills t item by item; the first bad item ends it and the result is false,
// t keeping what was read before.
bool TeilnZeileLesen(std::string_view zeile, TTeiln& t);
std::string TeilnZeileSchreiben(const TTeiln& t);
