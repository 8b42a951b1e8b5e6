/*
 * Tests how a tableau's bouts are cut into parts of at most sixteen and which destinations each
 * part names. Table cases check DATeile and DATeilVon directly, including indexes outside the part
 * range and an empty tableau. Further cases compare DAZielText of DATeilZiele with the exact text
 * for a variant and letter. A parameterized fixture then fences a whole bracket for every variant
 * from 2 to MaxDAArt and checks that each part's winners, and losers where named, turn up in the
 * bouts its destinations name.
 */
#include <gtest/gtest.h>

#include "DAFixture.h"
#include "model/elimination/DATeil.h"

namespace {

// Sets only the first bout number and the bout count, the two fields the cases below vary.
TDATableau Tableau(int32_t erstes, int32_t gefechte) {
  TDATableau t;
  t.ErstesGefecht = erstes;
  t.Gefechte = gefechte;
  return t;
}

}  // namespace

TEST(DATeil, LargeTableausSplitIntoPartsOfSixteenBouts) {
  struct Fall {
    int32_t erstes, gefechte;
    int teile;
    int teil;
    // The expected first bout and count; an empty value stands for a part index outside 0 to teile
    // - 1.
    TDATeil erwartet;
  } faelle[] = {
      {1, 8, 1, 0, {1, 8}},       {25, 16, 1, 0, {25, 16}},  {1, 128, 8, 2, {33, 16}}, {1, 128, 8, 7, {113, 16}},
      {129, 64, 4, 3, {177, 16}}, {1, 32, 2, 1, {17, 16}},   {1, 128, 8, 8, {}},       {1, 16, 1, -1, {}},
      {0, 0, 1, 0, {}},
  };
  // Worked: 128 bouts from bout 1, part 2 starts at 1 + 2 × 16 = 33; 64 bouts from 129, part 3
  // starts at 129 + 48 = 177; part 8 of eight parts, part -1 and a tableau of no bouts give an
  // empty part, though zero bouts still count as one part.
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.erstes) + "+" + std::to_string(f.gefechte) + " Teil " + std::to_string(f.teil));
    EXPECT_EQ(DATeile(f.gefechte), f.teile);
    EXPECT_EQ(DATeilVon(Tableau(f.erstes, f.gefechte), f.teil), f.erwartet);
  }
}

// Letter K, the last bout, and C, which variant 9 has no row for, give an empty text.
TEST(DATeil, TheTextNamesTheNextTableauAndItsBouts) {
  struct Fall {
    int daArt;
    char buchstabe;
    int32_t von, bis;
    const char* text;
  } faelle[] = {
      {10, 'L', 33, 48, "Sieger → Tableau M, Gefechte 145–152"},
      {10, 'B', 241, 248, "Sieger → Viertelfinale, Gefechte 249–252"},
      {7, 'N', 17, 32, "Sieger → Tableau A, Gefechte 57–64 · Verlierer → Tableau O, Gefechte 41–48"},
      // Seeded tableaux draw their bouts: only the tableau is named.
      {5, 'B', 25, 32, "Sieger → Tableau C, Gefechte 41–44 · Verlierer → Tableau E"},
      {8, 'A', 49, 64, "Sieger → Tableau Q · Verlierer → Tableau P"},
      {8, 'O', 33, 48, "Sieger → Tableau P"},
      {4, 'B', 17, 18, "Sieger → Viertelfinale, Gefecht 25"},
      {9, 'H', 121, 124, "Sieger → Halbfinale, Gefechte 125–126"},
      {9, 'I', 125, 126, "Sieger → Finale, Gefecht 128 · Verlierer → Gefecht um Platz 3, Gefecht 127"},
      {9, 'K', 128, 128, ""},
      {9, 'C', 1, 8, ""},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.daArt) + f.buchstabe);
    EXPECT_EQ(DAZielText(DATeilZiele(f.daArt, f.buchstabe, f.von, f.bis)), f.text);
  }
}

// Played to the end, every fencer of a part is found where its text sends him.
struct DATeilWeg : TDAFixture, ::testing::WithParamInterface<int> {};

TEST_P(DATeilWeg, TheFencersOfEveryPartArriveWhereTheirWayIsNamed) {
  const int daArt = GetParam();
  // The bracket is as large as the first row of the variant says.
  Anlegen(daArt, int(DAVariante(daArt)[0].AnzahlA));
  int zufall = 0;
  // Every third decision goes the other way, so winners and losers mix but each run repeats the
  // same results.
  DASpielen([&zufall](const TDAGefecht&) { return ++zufall % 3 != 0; });
  ASSERT_FALSE(HasFatalFailure());
  // Rows run up to but not including H, the quarter-final row, whose position equals
  // VariantenZeilen.
  for (int k = 1; k < baum.VariantenZeilen(); ++k) {
    const TDATableau& t = baum.Tableau(k);
    bool verliererWeiter = false;
    for (int teil = 0; teil < DATeile(t.Gefechte); ++teil) {
      const TDATeil bouts = DATeilVon(t, teil);
      // The last bout of the part is inclusive, hence the minus one.
      const std::vector<TDAZiel> ziele = DATeilZiele(daArt, t.Buchstabe, bouts.Erstes, bouts.Erstes + bouts.Anzahl - 1);
      ASSERT_FALSE(ziele.empty()) << t.Buchstabe;
      EXPECT_TRUE(ziele.front().Sieger) << t.Buchstabe;
      for (const TDAZiel& ziel : ziele) {
        verliererWeiter |= !ziel.Sieger;
        const TDATableau& nach = baum.Tableau(baum.Position(ziel.Buchstabe));
        const int32_t von = ziel.Von, bis = ziel.Bis;
        ASSERT_GE(von, nach.ErstesGefecht);
        ASSERT_LE(bis, nach.LetztesGefecht());
        // A target counts as seeded exactly when it covers all of a tableau that is not paired
        // bout by bout.
        EXPECT_EQ(ziel.Gesetzt, von == nach.ErstesGefecht && bis == nach.LetztesGefecht() && !nach.Paarweise);
        for (int32_t n = bouts.Erstes; n < bouts.Erstes + bouts.Anzahl; ++n) {
          // GefechtFechter with true gives the winner of bout n, with false the loser, matching
          // the destination's side.
          const std::string fechter = baum.GefechtFechter(n, ziel.Sieger);
          bool gefunden = false;
          for (int32_t m = von; m <= bis; ++m)
            gefunden |= Gefecht(m).Fechter1 == fechter || Gefecht(m).Fechter2 == fechter;
          EXPECT_TRUE(gefunden) << t.Buchstabe << " bout " << n << " -> " << ziel.Buchstabe;
        }
      }
    }
    // Losers without a place of this tableau go on into the repechage.
    EXPECT_EQ(verliererWeiter, t.AbPlatz == 0) << t.Buchstabe;
  }
}

// Range excludes its upper bound, so the plus one takes MaxDAArt itself in.
INSTANTIATE_TEST_SUITE_P(AlleVarianten, DATeilWeg, ::testing::Range(2, MaxDAArt + 1));
