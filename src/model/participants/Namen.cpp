/*
 * Letter-case helpers built on GrossZeichen: a length-checked comparison character by character,
 * and a capitaliser that raises word starts and never lowers anything.
 */
#include "model/participants/Namen.h"

#include "model/state/Texte.h"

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
