/*
 * Tests the changes to which starters a pool holds: deleting a starter, moving one within a pool,
 * and moving one into another round's pool. Each test loads pool 1 into a TZustand and a TBlatt
 * sheet, makes the change, and compares the entries as PoolEintragSchreiben writes them. In the
 * sample data, the fields after the result codes read as bouts, victories, touches given, touches
 * received, their difference, and the victory index in thousandths. A one-entry second pool is
 * ready as a move target, and each change writes a line to the competition journal.
 */
#include <gtest/gtest.h>

#include "model/pools/Blatt.h"
#include "model/pools/TableauAenderung.h"
#include "model/state/Protokoll.h"
#include "model/state/Zustand.h"
#include "support/BedienerSkript.h"
#include "support/PoolBeispiel.h"
#include "support/TempOrdner.h"

namespace {

// Pool of five, everybody evaluated: 1 beats everybody 5:x, 2 beats 3, 4 and 5,
// 3 beats 4 and 5, 4 beats 5.
const std::vector<std::string> Fuenf = {
    "1=  V5V5V5V5|4|4|20|5|15|1000|", "2=D1  V5V5V5|4|3|16|11|5|750|", "3=D2D2  V5V5|4|2|14|16|-2|500|",
    "4=D1D2D3  V5|4|1|11|18|-7|250|", "5=D1D2D3D4  |4|0|10|20|-10|0|",
};

struct Aenderung : ::testing::Test {
  TTempOrdner ordner;
  TBedienerSkript bediener;
  TZustand z{ordner.Pfad(), bediener};
  TBlatt blatt;
  // Pool 1 gets the given entries and pool 2 gets only starter 9. The sheet loads pool 1, and
  // every change function below gets the sheet along with the state.
  void Laden(const std::vector<std::string>& pool) {
    z.TableauListe = {Pool(pool), Pool({"9="})};
    blatt.LadeBlatt(z.TableauListe[0]);
  }
};

}  // namespace

TEST_F(Aenderung, DeletingAStarterRecomputesTheOthersWithoutHisBouts) {
  Laden(Fuenf);
  // Starter 2 leaves round 1 from position 2, and every remaining entry drops its result against
  // him. Starter 3 keeps only D2 against 1: 3 bouts, 2 wins, 14−2=12 given, 16−5=11 received, +1,
  // and 2/3 gives index 667.
  StarterAusTableau(z, blatt, 1, 2);
  ASSERT_EQ(z.TableauListe[0].size(), 4u);
  EXPECT_EQ(PoolEintragSchreiben(z.TableauListe[0][0]), "1=  V5V5V5|3|3|15|4|11|1000|");
  EXPECT_EQ(PoolEintragSchreiben(z.TableauListe[0][1]), "3=D2  V5V5|3|2|12|11|1|667|");
  EXPECT_EQ(PoolEintragSchreiben(z.TableauListe[0][3]), "5=D1D3D4  |3|0|8|15|-7|0|");
  EXPECT_TRUE(TableauAusgewertet(z, 1));
}

TEST_F(Aenderung, ReorderingKeepsEveryResultWithItsBout) {
  Laden(Fuenf);
  // Position 2 moves one place down, so the order becomes 1, 3, 2, 4, 5. Each row's codes are
  // reordered with the columns, so every result stays with its opponent.
  StarterVerschieben(z, blatt, 1, 2, +1);
  EXPECT_EQ(z.TableauListe[0][1].ID, "3");
  EXPECT_EQ(PoolEintragSchreiben(z.TableauListe[0][0]), Fuenf[0]);
  EXPECT_EQ(PoolEintragSchreiben(z.TableauListe[0][1]), "3=D2  D2V5V5|4|2|14|16|-2|500|");  // lost to 1, then to 2
  EXPECT_EQ(PoolEintragSchreiben(z.TableauListe[0][2]), "2=D1V5  V5V5|4|3|16|11|5|750|");
  // The sheet loaded again shows 2 beating 3 from both sides.
  blatt.LadeBlatt(z.TableauListe[0]);
  // Row 3 now holds starter 2 and column 2 holds starter 3. The first index is read as the row, as
  // these two expectations bear out.
  EXPECT_EQ(blatt.Zelle(3, 2), "V5");
  EXPECT_EQ(blatt.Zelle(2, 3), "D2");
}

TEST_F(Aenderung, MovingAStarterLeavesAFreshEntryAndAnIncompleteTarget) {
  Laden(Fuenf);
  // Position 5 of round 1 goes to round 2 and arrives as a bare entry with no results. That is why
  // round 2 no longer counts as evaluated.
  ASSERT_TRUE(StarterUmsetzen(z, blatt, 1, 5, 2));
  EXPECT_EQ(Eintraege(z.TableauListe[1]), (std::vector<std::string>{"9=", "5="}));
  EXPECT_EQ(PoolEintragSchreiben(z.TableauListe[0][0]), "1=  V5V5V5|3|3|15|4|11|1000|");
  EXPECT_FALSE(TableauAusgewertet(z, 2));
  // A full pool takes nobody more.
  z.TableauListe[1] = TTableau(MaxPoolGroesse, FrischerPoolEintrag("8"));
  blatt.LadeBlatt(z.TableauListe[0]);
  EXPECT_FALSE(StarterUmsetzen(z, blatt, 1, 1, 2));
  EXPECT_EQ(z.TableauListe[0].size(), 4u);
}

TEST_F(Aenderung, FreshEntriesStayFresh) {
  Laden({"1=", "2=", "3="});
  // Position 3 moves up, giving 1, 3, 2, and deleting position 1 leaves 3, 2. Neither step invents
  // results for entries that had none.
  StarterVerschieben(z, blatt, 1, 3, -1);
  StarterAusTableau(z, blatt, 1, 1);
  EXPECT_EQ(Eintraege(z.TableauListe[0]), (std::vector<std::string>{"3=", "2="}));
}

// Each change of a pool's composition is one journal line of the competition
// naming the starter; a move refused changes nothing and says nothing.
TEST_F(Aenderung, EachChangeIsJournaledWithTheStarter) {
  // The journal is read back from the temporary folder, so the competition path points there. Only
  // starter 2 is registered by name, so starter 5 and starter 1 appear by ID in the expected
  // lines.
  z.WettPara.Pfad = ordner.Pfad().string();
  auto meyer = std::make_unique<TTeiln>();
  meyer->ID = "2";
  meyer->Name = "Meyer";
  meyer->Vorname = "Jan";
  z.TeilnListe.push_back(std::move(meyer));
  Laden(Fuenf);
  StarterVerschieben(z, blatt, 1, 2, +1);
  ASSERT_TRUE(StarterUmsetzen(z, blatt, 1, 5, 2));
  z.TableauListe[1] = TTableau(MaxPoolGroesse, FrischerPoolEintrag("8"));
  // This refused move writes no line, so four attempted changes give three journal lines.
  EXPECT_FALSE(StarterUmsetzen(z, blatt, 1, 1, 2));
  StarterAusTableau(z, blatt, 1, 1);
  std::vector<std::string> texte;
  for (const auto& zeile : ProtokollLesen(ordner.Pfad())) texte.push_back(zeile.Text);
  EXPECT_EQ(texte, (std::vector<std::string>{"Runde 1: Meyer, Jan von Position 2 auf 3",
                                             "Runde 1: 5 umgesetzt in Runde 2", "Runde 1: Starter gel\xf6scht: 1"}));
}
