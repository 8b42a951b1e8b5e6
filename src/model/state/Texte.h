#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// n-th piece (from 1) of text split at every c; empty when there is none.
std::string Feld(std::string_view text, char c, int n);
// Feld with the item separator "|".
std::string TeilFeld(std::string_view text, int n);
// "(75%)" style share; empty for a total of 0.
std::string ProzentText(int32_t total, int32_t part);

// A decimal 32-bit integer (optional sign, digits only), or nothing.
std::optional<int32_t> ZahlLesen(std::string_view text);
// A number typed into a field: blanks around it do not count.
std::optional<int32_t> EingabeZahl(std::string_view text);
// ZahlLesen with a fallback for missing or malformed values.
int32_t ZahlOder(std::string_view text, int32_t vorgabe);

// Bytes below 32: CR, LF, TAB, NUL and the like have no place in a one-line text of a file.
bool HatSteuerzeichen(std::string_view text);

// Only the ASCII letters a-z become capitals; other bytes stay as they are.
std::string GrossAscii(std::string_view text);
// Letter case of Windows-1252 text as the German Windows locale has it:
// a-z, the accented letters (ä -> Ä, é -> É, ÿ -> Ÿ) and š, œ, ž. ß and µ
// have no single capital and stay.
char GrossZeichen(char c);
std::string Grossbuchstaben(std::string_view text);
// Order of names in a German list (DIN 5007, variant 1): umlauts and accented
// letters as their base letter, ß as ss, letter case ignored. Equal keys
// compare 0, so a stable sort keeps their order.
int VergleicheDeutsch(std::string_view a, std::string_view b);
// Case-insensitive for A-Z, by byte value otherwise.
int VergleicheOhneGross(std::string_view a, std::string_view b);
bool GleichOhneGross(std::string_view a, std::string_view b);
