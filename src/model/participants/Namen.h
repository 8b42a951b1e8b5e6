#pragma once

#include <string>
#include <string_view>

// Letter case of Windows-1252 text as the German Windows locale has it:
// a-z, the accented letters (ä -> Ä, é -> É, ÿ -> Ÿ) and š, œ, ž. ß and µ
// have no single capital and stay.
char GrossZeichen(char c);
bool GleichOhneGrossschreibung(std::string_view a, std::string_view b);

// Names and club texts: the first character and every character after a
// blank, hyphen or dot become capitals; nothing is turned into lower case,
// so "mcDONALD" becomes "McDONALD".
std::string Kapitalisiert(std::string_view text);
