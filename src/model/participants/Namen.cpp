#include "model/participants/Namen.h"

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

bool GleichOhneGrossschreibung(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (GrossZeichen(a[i]) != GrossZeichen(b[i])) return false;
  return true;
}

std::string Kapitalisiert(std::string_view text) {
  std::string ergebnis(text);
  bool wortAnfang = true;
  for (char& c : ergebnis) {
    if (wortAnfang) c = GrossZeichen(c);
    wortAnfang = c == ' ' || c == '-' || c == '.';
  }
  return ergebnis;
}
