#include "model/elimination/DAVarianten.h"

#include <utility>
#include <vector>

std::span<const TDAZeile> DAVariante(int32_t daArt) {
  switch (daArt) {
    case 2:
      return DAVariante2;
    case 3:
      return DAVariante3;
    case 4:
      return DAVariante4;
    case 5:
      return DAVariante5;
    default:
      return {};
  }
}

char DAGefechtBuchstabe(int32_t daArt, int32_t n) {
  const std::span<const TDAZeile> zeilen = DAVariante(daArt);
  if (zeilen.empty() || n < 1) return 0;
  int32_t bis = 0;
  for (const TDAZeile& zeile : zeilen)
    if (n <= (bis += (zeile.AnzahlA + zeile.AnzahlB) / 2)) return zeile.Buchstabe;
  for (auto [buchstabe, gefechte] : {std::pair{'I', 2}, {'J', 1}, {'K', 1}})
    if (n <= (bis += gefechte)) return buchstabe;
  return 0;
}

std::span<const uint8_t> SetzTabelle(int32_t n) {
  switch (n) {
    case 32:
      return SetzTabelle32;
    case 16:
      return SetzTabelle16;
    case 8:
      return SetzTabelle8;
    default:
      return {};
  }
}

TDARundenArt DARundenArt(int32_t daArt, char buchstabe) {
  const std::span<const TDAZeile> zeilen = DAVariante(daArt);
  std::vector<bool> hoffnungslauf(zeilen.size() + 1, false);
  int hoffnungsRunde = 0;
  for (size_t i = 0; i < zeilen.size(); ++i) {
    const TDAZeile& zeile = zeilen[i];
    hoffnungslauf[i + 1] = !zeile.SiegerA || hoffnungslauf[zeile.QuelleA] ||
                           (zeile.AnzahlB > 0 && (!zeile.SiegerB || hoffnungslauf[zeile.QuelleB]));
    if (hoffnungslauf[i + 1]) ++hoffnungsRunde;
    if (zeile.Buchstabe == buchstabe)
      return {true, hoffnungslauf[i + 1], hoffnungslauf[i + 1] ? hoffnungsRunde : 0, zeile.AnzahlA + zeile.AnzahlB};
  }
  return {};
}

std::string_view FinalRundenName(char buchstabe) {
  switch (buchstabe) {
    case 'H':
      return "Viertelfinale";
    case 'I':
      return "Halbfinale";
    case 'J':
      return "Gefecht um Platz 3";
    case 'K':
      return "Finale";
    default:
      return {};
  }
}

std::string DATableauText(int32_t daArt, char buchstabe) {
  const std::string runde = DARundenName(daArt, buchstabe);
  return buchstabe >= 'H' ? runde : "Tableau " + std::string(1, buchstabe) + " (" + runde + ")";
}

std::string DARundenName(int32_t daArt, char buchstabe) {
  if (std::string_view finale = FinalRundenName(buchstabe); !finale.empty()) return std::string(finale);
  if (buchstabe < 'A' || buchstabe > 'G') return {};
  const TDARundenArt art = DARundenArt(daArt, buchstabe);
  if (!art.Gefunden) return "Direktausscheid";
  if (art.Hoffnungslauf) return "Hoffnungslauf, " + std::to_string(art.Runde) + ". Runde";
  return "Runde der letzten " + std::to_string(art.Fechter);
}
