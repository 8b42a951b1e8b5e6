/*
 * String helpers for the file formats and the display: fields of a separated line, strict
 * whole-number parsing, percentage text, and upper-casing and comparing in Windows-1252.
 * VergleicheDeutsch builds a sort key for each string from GrossZeichen and Sortierbuchstaben, so
 * marked letters sort with their base letters.
 */
#include "model/state/Texte.h"

#include <charconv>

// Fields count from 1; n below 1, an empty text or too few separators give an empty string:
// Feld("a|b|c", '|', 2) is "b", field 4 is empty.
std::string Feld(std::string_view text, char c, int n) {
  if (n < 1 || text.empty()) return {};
  size_t start = 0;
  for (int piece = 1; piece < n; ++piece) {
    size_t pos = text.find(c, start);
    if (pos == std::string_view::npos) return {};
    start = pos + 1;
  }
  size_t ende = text.find(c, start);
  return std::string(text.substr(start, ende == std::string_view::npos ? std::string_view::npos : ende - start));
}

std::string TeilFeld(std::string_view text, int n) { return Feld(text, '|', n); }

std::string ProzentText(int32_t total, int32_t part) {
  if (total == 0) return {};
  // Rounds half up on tenths: 1 of 3 gives 333 + 5 = 338, / 10 = 33, "(33%)"; the 64-bit product
  // keeps part × 1000 from overflowing.
  int64_t prozent = (int64_t(part) * 1000 / total + 5) / 10;
  std::string text = "(";
  text += std::to_string(prozent);
  text += "%)";
  return text;
}

std::optional<int32_t> ZahlLesen(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const char* anfang = text.data();
  const char* ende = text.data() + text.size();
  // from_chars refuses a leading plus, so it is skipped here; "+" alone then fails on anfang ==
  // ende.
  if (*anfang == '+') ++anfang;
  int32_t wert = 0;
  auto [ptr, ec] = std::from_chars(anfang, ende, wert);
  // The whole text must be the number; a value out of the int32_t range gives nullopt too.
  if (ec != std::errc() || ptr != ende || anfang == ende) return std::nullopt;
  return wert;
}

std::optional<int32_t> EingabeZahl(std::string_view text) {
  const auto anfang = text.find_first_not_of(' ');
  if (anfang == std::string_view::npos) return std::nullopt;
  // Blanks on both sides are trimmed: " 42 " gives 42, blanks only give nullopt.
  return ZahlLesen(text.substr(anfang, text.find_last_not_of(' ') - anfang + 1));
}

int32_t ZahlOder(std::string_view text, int32_t vorgabe) { return ZahlLesen(text).value_or(vorgabe); }

static char GrossAsciiZeichen(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }

std::string GrossAscii(std::string_view text) {
  std::string ergebnis(text);
  for (char& c : ergebnis) c = GrossAsciiZeichen(c);
  return ergebnis;
}

char GrossZeichen(char c) {
  unsigned char b = static_cast<unsigned char>(c);
  if (b >= 'a' && b <= 'z') return char(b - 0x20);
  if (b >= 0xE0 && b <= 0xFE && b != 0xF7) return char(b - 0x20);  // à..þ without ÷
  switch (b) {
    case 0x9A:
      return char(0x8A);  // š
    case 0x9C:
      return char(0x8C);  // œ
    case 0x9E:
      return char(0x8E);  // ž
    case 0xFF:
      return char(0x9F);  // ÿ
    default:
      return c;
  }
}

std::string Grossbuchstaben(std::string_view text) {
  std::string ergebnis(text);
  for (char& c : ergebnis) c = GrossZeichen(c);
  return ergebnis;
}

namespace {

// The letters a capital of Windows-1252 files under in a German list.
std::string_view Sortierbuchstaben(unsigned char gross) {
  static const char* const Latin1[32] = {"A", "A", "A", "A", "A", "A", "AE", "C", "E",  "E", "E",
                                         "E", "I", "I", "I", "I", "D", "N",  "O", "O",  "O", "O",
                                         "O", "",  "O", "U", "U", "U", "U",  "Y", "TH", "SS"};
  // Ä (0xC4) gives "A" and ß, which GrossZeichen leaves alone, gives "SS", so "Straße" and
  // "STRASSE" compare equal.
  if (gross >= 0xC0 && gross <= 0xDF) return Latin1[gross - 0xC0];
  switch (gross) {
    case 0x8A:
      return "S";
    case 0x8C:
      return "OE";
    case 0x8E:
      return "Z";
    case 0x9F:
      return "Y";
    default:
      return {};
  }
}

void SortierschluesselAnhaengen(std::string& schluessel, char c) {
  const char gross = GrossZeichen(c);
  std::string_view buchstaben = Sortierbuchstaben(static_cast<unsigned char>(gross));
  if (buchstaben.empty())
    schluessel += gross;  // digits, signs and × keep their byte
  else
    schluessel += buchstaben;
}

}  // namespace

int VergleicheDeutsch(std::string_view a, std::string_view b) {
  std::string x, y;
  x.reserve(a.size() + 2);
  y.reserve(b.size() + 2);
  for (char c : a) SortierschluesselAnhaengen(x, c);
  for (char c : b) SortierschluesselAnhaengen(y, c);
  int vergleich = x.compare(y);
  // Reduced to -1, 0 or 1 whatever the string compare returned.
  return vergleich < 0 ? -1 : (vergleich > 0 ? 1 : 0);
}

// Only a to z are folded; when one string is a prefix of the other, the shorter sorts first.
int VergleicheOhneGross(std::string_view a, std::string_view b) {
  size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    unsigned char x = static_cast<unsigned char>(GrossAsciiZeichen(a[i]));
    unsigned char y = static_cast<unsigned char>(GrossAsciiZeichen(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

bool GleichOhneGross(std::string_view a, std::string_view b) {
  // Different lengths are never equal, so the byte loop runs only for equal sizes.
  return a.size() == b.size() && VergleicheOhneGross(a, b) == 0;
}

// A tab counts as a control character here.
bool HatSteuerzeichen(std::string_view text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) < 32) return true;
  return false;
}
