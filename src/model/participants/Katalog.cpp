/*
 * Reads and extends the key=value catalogues of nations and clubs. Lines without '=' are skipped
 * by every function, and the display text is the value up to its first comma. Lookups try an exact
 * match before a case-blind one, and new keys take the smallest free decimal number.
 */
#include "model/participants/Katalog.h"

#include "model/participants/Namen.h"
#include "model/state/KeyValueListe.h"
#include "model/state/Protokollieren.h"
#include "model/state/Texte.h"

namespace {

bool HatSchluessel(std::string_view zeile) { return zeile.find('=') != std::string_view::npos; }

std::string_view AnzeigeTeil(std::string_view zeile) {
  std::string_view wert = TKeyValueListe::WertVon(zeile);
  // Without a comma, find returns npos and substr keeps the whole value.
  return wert.substr(0, wert.find(','));
}

}  // namespace

std::vector<std::string> KatalogTexte(const TKeyValueListe& katalog) {
  std::vector<std::string> texte;
  texte.reserve(katalog.Zeilen.size());
  for (const auto& zeile : katalog.Zeilen)
    if (HatSchluessel(zeile)) texte.emplace_back(AnzeigeTeil(zeile));
  return texte;
}

std::string KatalogSchluessel(const TKeyValueListe& katalog, std::string_view text) {
  if (text.empty()) return {};
  for (const auto& zeile : katalog.Zeilen)
    if (HatSchluessel(zeile) && AnzeigeTeil(zeile) == text) return std::string(TKeyValueListe::KeyVon(zeile));
  // The case-blind pass runs only after no exact match was found, so an entry spelled exactly as
  // typed wins over an earlier one that differs only in case.
  for (const auto& zeile : katalog.Zeilen)
    if (HatSchluessel(zeile) && GleichOhneGrossschreibung(AnzeigeTeil(zeile), text))
      return std::string(TKeyValueListe::KeyVon(zeile));
  return {};
}

std::string NeuerKatalogSchluessel(const TKeyValueListe& katalog) {
  // Among 1 .. lines + 1 at least one number is always free.
  std::vector<bool> belegt(katalog.Zeilen.size() + 2, false);
  for (const auto& zeile : katalog.Zeilen) {
    std::string_view key = TKeyValueListe::KeyVon(zeile);
    auto zahl = ZahlLesen(key);
    // Only the plain decimal spelling occupies a number: "03" does not take 3.
    if (HatSchluessel(zeile) && zahl && *zahl >= 1 && size_t(*zahl) < belegt.size() && std::to_string(*zahl) == key)
      belegt[size_t(*zahl)] = true;
  }
  // Example: three lines with keys 1, 2 and 4 mark slots 1, 2 and 4 of five, so the scan stops at
  // 3.
  size_t n = 1;
  while (belegt[n]) ++n;
  return std::to_string(n);
}

void KatalogEintraegeProtokollieren(TZustand& z, const std::string& dateiBasis, const std::vector<std::string>& texte) {
  if (texte.empty()) return;
  // Any file base other than "Nationen" is worded as clubs, in singular or plural by the count.
  const bool nationen = dateiBasis == "Nationen", einer = texte.size() == 1;
  std::string zeile = std::string(nationen ? (einer ? "Nation" : "Nationen") : (einer ? "Verein" : "Vereine")) +
                      " in den Katalog aufgenommen: ";
  for (size_t i = 0; i < texte.size(); ++i) zeile += (i ? "; " : "") + texte[i];
  TurnierProtokollieren(z, zeile);
}
