#include "model/state/Texte.h"

#include <charconv>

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
  if (*anfang == '+') ++anfang;
  int32_t wert = 0;
  auto [ptr, ec] = std::from_chars(anfang, ende, wert);
  if (ec != std::errc() || ptr != ende || anfang == ende) return std::nullopt;
  return wert;
}

int32_t ZahlOder(std::string_view text, int32_t vorgabe) { return ZahlLesen(text).value_or(vorgabe); }

static char GrossAsciiZeichen(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }

std::string GrossAscii(std::string_view text) {
  std::string ergebnis(text);
  for (char& c : ergebnis) c = GrossAsciiZeichen(c);
  return ergebnis;
}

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
  return a.size() == b.size() && VergleicheOhneGross(a, b) == 0;
}

bool HatSteuerzeichen(std::string_view text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) < 32) return true;
  return false;
}
