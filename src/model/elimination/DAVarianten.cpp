/*
 * Maps DAArt codes to the variant row tables, appends the three final rows, and derives from those
 * rows each bout's tableau letter, each letter's kind of round and its name. It also builds the
 * standard seed tables at compile time. Bout numbers follow the row order, each row counting half
 * its entrants.
 */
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
    case 6:
      return DAVariante64;
    case 7:
      return DAVariante64H;
    case 8:
      return DAVariante64H32;
    case 9:
      return DAVariante128;
    case 10:
      return DAVariante256;
    default:
      return {};
  }
}

std::array<TDAZeile, 3> DAFinalZeilen(int n) {
  const uint8_t letzte = uint8_t(n);
  return {{{'I', true, letzte, 4, true, 0, 0, false, 0},
           {'J', true, uint8_t(letzte + 1), 2, false, 0, 0, false, 0},
           {'K', true, uint8_t(letzte + 1), 2, true, 0, 0, false, 0}}};
}

char DAGefechtBuchstabe(int32_t daArt, int32_t n) {
  const std::span<const TDAZeile> zeilen = DAVariante(daArt);
  if (zeilen.empty() || n < 1) return 0;
  int32_t bis = 0;
  for (const TDAZeile& zeile : zeilen)
    if (n <= (bis += (zeile.AnzahlA + zeile.AnzahlB) / 2)) return zeile.Buchstabe;
  for (const TDAZeile& zeile : DAFinalZeilen(int(zeilen.size())))
    if (n <= (bis += zeile.AnzahlA / 2)) return zeile.Buchstabe;
  return 0;
}

namespace {

template <size_t Paare>
constexpr std::array<uint16_t, Paare> SetzTabelleBilden() {
  // Each doubling step moves t[i] to t[2i] and puts t[i] + 2·paare at t[2i + 1], walking i
  // downward so no entry is overwritten before it moves. For 4 pairs: {1} → {1,3} → {1,5,3,7},
  // giving bouts 1–8, 5–4, 3–6 and 7–2.
  std::array<uint16_t, Paare> t{};
  t[0] = 1;
  for (size_t paare = 1; paare < Paare; paare *= 2)
    for (size_t i = paare; i-- > 0;) {
      t[2 * i] = t[i];
      t[2 * i + 1] = uint16_t(t[i] + 2 * paare);
    }
  return t;
}

// The template argument is the number of pairs, half the fencers.
constexpr auto SetzTabelle8 = SetzTabelleBilden<4>();
constexpr auto SetzTabelle16 = SetzTabelleBilden<8>();
constexpr auto SetzTabelle32 = SetzTabelleBilden<16>();
constexpr auto SetzTabelle64 = SetzTabelleBilden<32>();
constexpr auto SetzTabelle128 = SetzTabelleBilden<64>();
constexpr auto SetzTabelle256 = SetzTabelleBilden<128>();

// The letters a variant's rows use; the final tableaux stand apart.
constexpr std::string_view TableauBuchstaben = "ABCDEFGLMNOPQ";

}  // namespace

std::span<const uint16_t> SetzTabelle(int32_t n) {
  switch (n) {
    case 8:
      return SetzTabelle8;
    case 16:
      return SetzTabelle16;
    case 32:
      return SetzTabelle32;
    case 64:
      return SetzTabelle64;
    case 128:
      return SetzTabelle128;
    case 256:
      return SetzTabelle256;
    default:
      return {};
  }
}

TDARundenArt DARundenArt(int32_t daArt, char buchstabe) {
  const std::span<const TDAZeile> zeilen = DAVariante(daArt);
  // Indexed by 1-based row position; slot 0, the seeding list, stays false.
  std::vector<bool> hoffnungslauf(zeilen.size() + 1, false);
  int hoffnungsRunde = 0;
  for (size_t i = 0; i < zeilen.size(); ++i) {
    const TDAZeile& zeile = zeilen[i];
    // Source A tells the round: the losers of a main round or the winners of
    // a repechage round make one; the second source only joins them.
    hoffnungslauf[i + 1] = !zeile.SiegerA || hoffnungslauf[zeile.QuelleA];
    // Counts the repechage rows up to this one in row order. In variant 3, F (losers of B) is
    // round 1, G (losers of C) is round 2, and H stays in the main bracket with 4 + 4 = 8 fencers.
    if (hoffnungslauf[i + 1]) ++hoffnungsRunde;
    if (zeile.Buchstabe == buchstabe)
      return {true, hoffnungslauf[i + 1], hoffnungslauf[i + 1] ? hoffnungsRunde : 0, zeile.AnzahlA + zeile.AnzahlB};
  }
  // A letter that is not among the variant's rows gives Gefunden false.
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
  // The final rounds are named alone, with no letter.
  return IstFinalBuchstabe(buchstabe) ? runde : "Tableau " + std::string(1, buchstabe) + " (" + runde + ")";
}

std::string DARundenName(int32_t daArt, char buchstabe) {
  // Final letters are answered first, so H to K never reach the variant lookup.
  if (std::string_view finale = FinalRundenName(buchstabe); !finale.empty()) return std::string(finale);
  // Any letter outside the variant letters yields empty text rather than "Direktausscheid".
  if (buchstabe == 0 || TableauBuchstaben.find(buchstabe) == std::string_view::npos) return {};
  const TDARundenArt art = DARundenArt(daArt, buchstabe);
  if (!art.Gefunden) return "Direktausscheid";
  if (art.Hoffnungslauf) return "Hoffnungslauf, " + std::to_string(art.Runde) + ". Runde";
  return "Runde der letzten " + std::to_string(art.Fechter);
}
