#pragma once

#include <string>
#include <string_view>

// Equal but for letter case, with the accented letters of Windows-1252.
bool GleichOhneGrossschreibung(std::string_view a, std::string_view b);

// Personal names: the first character and every character after a
// blank, hyphen or dot become capitals; nothing is turned into lower case,
// so "mcDONALD" becomes "McDONALD".
std::string Kapitalisiert(std::string_view text);
