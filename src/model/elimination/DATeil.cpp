/*
 * Splits tableaux into display parts of DATeilGefechte bouts and works out where the winners and
 * losers of a range of bouts go next. DATeilZiele rebuilds the variant's rows plus the three final
 * rows, numbers their bouts cumulatively, finds the source row by its letter and then scans the
 * later rows that it feeds. DAZielText renders those targets as one line for the screen.
 */
#include "model/elimination/DATeil.h"

#include <algorithm>
#include <span>

// Ceiling division, with 1 for zero or fewer bouts: 40 bouts give (40 + 15) / 16 = 3 parts, and 16
// give 1.
int DATeile(int32_t gefechte) { return gefechte <= DATeilGefechte ? 1 : (gefechte + DATeilGefechte - 1) / DATeilGefechte; }

TDATeil DATeilVon(const TDATableau& tableau, int teil) {
  if (tableau.Gefechte <= 0 || teil < 0 || teil >= DATeile(tableau.Gefechte)) return {};
  // Example: a tableau of 40 bouts starting at bout 33, part 2, gives ab = 32, first bout 65 and
  // min(16, 8) = 8 bouts.
  const int32_t ab = teil * DATeilGefechte;
  return {tableau.ErstesGefecht + ab, std::min(DATeilGefechte, tableau.Gefechte - ab)};
}

std::vector<TDAZiel> DATeilZiele(int32_t daArt, char buchstabe, int32_t von, int32_t bis) {
  const std::span<const TDAZeile> variante = DAVariante(daArt);
  std::vector<TDAZeile> zeilen(variante.begin(), variante.end());
  if (!zeilen.empty())
    for (const TDAZeile& zeile : DAFinalZeilen(int(zeilen.size()))) zeilen.push_back(zeile);
  // The first bout of every row: the rows number their bouts in order.
  std::vector<int32_t> erstes(zeilen.size() + 1, 1);
  size_t quelle = 0;
  for (size_t i = 0; i < zeilen.size(); ++i) {
    erstes[i + 1] = erstes[i] + (zeilen[i].AnzahlA + zeilen[i].AnzahlB) / 2;
    // quelle is the 1-based row position, which is how QuelleA and QuelleB name their source (0
    // being the seeding list); only the first row with the letter counts.
    if (zeilen[i].Buchstabe == buchstabe && quelle == 0) quelle = i + 1;
  }
  std::vector<TDAZiel> ziele;
  if (quelle == 0 || von > bis) return ziele;
  // Only the rows after the source row are scanned.
  for (size_t i = quelle; i < zeilen.size(); ++i) {
    const TDAZeile& z = zeilen[i];
    // By default the target is the whole target row, marked as seeded.
    const TDAZiel ganz{z.Buchstabe, false, true, erstes[i], erstes[i + 1] - 1};
    if (z.QuelleA == quelle) {
      TDAZiel ziel = ganz;
      // A pairwise target is narrowed to the bouts the range feeds: in variant 2 (source B, bouts
      // 1–8; target H from bout 9), bouts 3–4 give 9 + (3 − 1) / 2 = 10 as both Von and Bis.
      ziel.Sieger = z.SiegerA;
      // Pairwise, the fencers of bouts 2j - 1 and 2j meet in bout j.
      if (z.Paarweise)
        ziel = {z.Buchstabe, z.SiegerA, false, erstes[i] + (von - erstes[quelle - 1]) / 2,
                erstes[i] + (bis - erstes[quelle - 1]) / 2};
      ziele.push_back(ziel);
    }
    // Every shown row with a source B is seeded, so a B feed keeps the whole target row.
    if (z.QuelleB == quelle) {
      TDAZiel ziel = ganz;
      ziel.Sieger = z.SiegerB;
      ziele.push_back(ziel);
    }
  }
  // Winners come first; stable_partition keeps the row order within the winners and within the
  // losers.
  std::stable_partition(ziele.begin(), ziele.end(), [](const TDAZiel& z) { return z.Sieger; });
  return ziele;
}

std::string DAZielText(const std::vector<TDAZiel>& ziele) {
  std::string text;
  for (const TDAZiel& z : ziele) {
    if (!text.empty()) text += " \u00b7 ";
    text += z.Sieger ? "Sieger \u2192 " : "Verlierer \u2192 ";
    text += IstFinalBuchstabe(z.Buchstabe) ? std::string(FinalRundenName(z.Buchstabe))
                                           : "Tableau " + std::string(1, z.Buchstabe);
    // A seeded target names no bouts, because the seeding decides who meets whom there.
    if (z.Gesetzt) continue;
    text += z.Von == z.Bis ? ", Gefecht " + std::to_string(z.Von)
                           : ", Gefechte " + std::to_string(z.Von) + "\u2013" + std::to_string(z.Bis);
  }
  return text;
}
