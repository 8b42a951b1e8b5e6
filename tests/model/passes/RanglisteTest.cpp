/*
 * Tests the ranking after a pool round. BildeAufAbsteiger ranks all pool entries of TableauListe
 * into AufAbListe and appends each place after a slash to its pool entry and to the round file.
 * FindeKonflikte locates shared places that matter, LosGruppe and LosPlatzVergeben settle them by
 * lot, and RanglisteFinalisieren turns the ranking into final places. The fixture opens
 * competition 1 with two rounds and a stored setting for the first pass.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "model/ablauf/Durchgang.h"
#include "model/passes/Rangliste.h"
#include "model/pools/Blatt.h"
#include "model/state/Texte.h"
#include "model/state/Zustand.h"
#include "support/BedienerSkript.h"
#include "support/CsvLesen.h"
#include "support/PoolBeispiel.h"
#include "support/TempOrdner.h"

namespace {

struct Rangliste : ::testing::Test {
  TTempOrdner ordner;
  TBedienerSkript bediener;
  TZustand z{ordner.Pfad(), bediener};
  void SetUp() override {
    ordner.Schreiben("Turnier/Wettbewerb1/Wettbewerb.txt", "Status=100\r\nARunden=2\r\nDurchg1=12|8\r\n");
    z.TurnierOeffnen("Turnier");
    z.WettbewerbOeffnen(1);
  }
  // An evaluated entry with the figures that matter for the ranking.
  static std::string Eintrag(int id, int index, int diff, int tg) {
    // The fields follow the order used in the real-round test: fixed 4 and 0, then tg, tg minus
    // diff, diff and index. For example, Eintrag(1, 800, 5, 15) gives 1=|4|0|15|10|5|800|.
    return std::to_string(id) + "=|4|0|" + std::to_string(tg) + "|" + std::to_string(tg - diff) + "|" +
           std::to_string(diff) + "|" + std::to_string(index) + "|";
  }
  std::vector<int> Plaetze() {
    std::vector<int> p;
    for (const auto& r : z.AufAbListe) p.push_back(r.Platz);
    return p;
  }
};

}  // namespace

TEST_F(Rangliste, TiesShareTheBestPlaceAndTouchesGivenBreakTies) {
  z.TableauListe = {Pool({Eintrag(1, 800, 5, 15), Eintrag(2, 1000, 10, 20)}),
                    Pool({Eintrag(3, 1000, 10, 20), Eintrag(4, 1000, 10, 21)})};
  BildeAufAbsteiger(z);
  // Entries 2 and 3 tie on index 1000 and difference 10, so they share place 2; entry 4 has one
  // touch more and ranks first. Entry 1, with the lower index, gets place 4 rather than 3.
  EXPECT_EQ(Plaetze(), (std::vector<int>{1, 2, 2, 4}));
  EXPECT_EQ(z.AufAbListe[0].ID, "4");
  EXPECT_EQ(PoolEintragSchreiben(z.TableauListe[0][0]), Eintrag(1, 800, 5, 15) + "/4");
  EXPECT_EQ(PoolEintragSchreiben(z.TableauListe[1][1]), Eintrag(4, 1000, 10, 21) + "/1");
  // Ranking again replaces the places instead of appending.
  BildeAufAbsteiger(z);
  EXPECT_EQ(PoolEintragSchreiben(z.TableauListe[1][1]), Eintrag(4, 1000, 10, 21) + "/1");
  // The round file stores each pool as one line, with its entries joined by commas.
  EXPECT_EQ(ordner.Lesen("Turnier/Wettbewerb1/Runden1.txt"),
            "1=|4|0|15|10|5|800|/4,2=|4|0|20|10|10|1000|/2\r\n3=|4|0|20|10|10|1000|/2,4=|4|0|21|11|10|1000|/1\r\n");
}

TEST_F(Rangliste, PoolsWithoutResultsShareAPlaceAboveLosers) {
  z.TableauListe = {Pool({"1=", "2="}), Pool({Eintrag(3, 0, -7, 3), Eintrag(4, 1000, 7, 10)})};
  BildeAufAbsteiger(z);
  ASSERT_EQ(z.AufAbListe.size(), 4u);
  // The two empty entries of the pool without results share place 2, below the winner 4 and above
  // entry 3 with index 0.
  EXPECT_EQ(Plaetze(), (std::vector<int>{1, 2, 2, 4}));
  EXPECT_EQ(z.AufAbListe[3].ID, "3");
  EXPECT_EQ(PoolEintragSchreiben(z.TableauListe[0][0]), "1=/2");
}

TEST_F(Rangliste, ConflictsOnlyAmongThePromotedAndAtTheBoundary) {
  struct Fall {
    std::vector<int> plaetze;
    int erwartet;
  } faelle[] = {
      {{1, 2, 3, 4, 5, 6, 7, 8, 8, 10, 11, 12}, 7},
      {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 12}, -1},
      {{1, 2, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 1},
      {{1, 1, 3}, 0},
      {{}, -1},
  };
  // With 8 promoted, a shared place matters only inside the first 8 or across the boundary. The
  // result is the zero-based position where the shared place starts, or -1 when there is none; for
  // example, places 8 and 8 at positions 7 and 8 give 7.
  z.DurchPara.AnzAuf = 8;
  for (const auto& f : faelle) {
    z.AufAbListe.clear();
    for (int p : f.plaetze) {
      TAufAb r;
      r.Platz = p;
      z.AufAbListe.push_back(r);
    }
    EXPECT_EQ(FindeKonflikte(z), f.erwartet);
  }
}

TEST_F(Rangliste, LotDrawGivesTheWorstOpenPlaceFirst) {
  z.DurchPara.AnzAuf = 8;
  z.TableauListe = {Pool({Eintrag(1, 1000, 9, 20), Eintrag(2, 750, 5, 18), Eintrag(3, 750, 3, 17)}),
                    Pool({Eintrag(4, 500, 0, 12), Eintrag(5, 500, 0, 12), Eintrag(6, 500, 0, 12)}),
                    Pool({Eintrag(7, 250, -5, 8), Eintrag(8, 0, -9, 4)})};
  BildeAufAbsteiger(z);
  auto gruppe = LosGruppe(z);
  ASSERT_TRUE(gruppe);
  // Entries 4, 5 and 6 have identical figures and share place 4 from position 3, so the lot covers
  // places 4 to 6.
  EXPECT_EQ(gruppe->Position, 3);
  EXPECT_EQ(gruppe->Platz, 4);
  EXPECT_EQ(gruppe->Anzahl, 3);
  LosPlatzVergeben(z, *gruppe, 3, 1);  // the second of three shown when "Stopp!" came: place 6
  EXPECT_EQ(z.AufAbListe[5].ID, "5");
  EXPECT_EQ(z.AufAbListe[5].Platz, 6);
  LosPlatzVergeben(z, *gruppe, 2, 0);  // place 5
  EXPECT_EQ(z.AufAbListe[4].ID, "4");
  EXPECT_EQ(Plaetze(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  // Entry 6 was never drawn and keeps place 4 once the places are written back into the pool
  // entries.
  PlaetzeInTableaus(z, 3, 6);
  EXPECT_EQ(PoolEintragSchreiben(z.TableauListe[1][0]), Eintrag(4, 500, 0, 12) + "/5");
  EXPECT_EQ(PoolEintragSchreiben(z.TableauListe[1][2]), Eintrag(6, 500, 0, 12) + "/4");
  // With no shared place left, there is no group to draw.
  EXPECT_FALSE(LosGruppe(z));
  // The stored places are what the ranking view reads back.
  z.TableausLaden(1);
  AufAbAusTableaus(z);
  EXPECT_EQ(Plaetze(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(z.AufAbListe[3].ID, "6");
}

TEST_F(Rangliste, FinalisationNeedsAnExpiredDeadlineAndNoTie) {
  for (int id = 1; id <= 3; ++id) {
    z.TeilnListe.push_back(std::make_unique<TTeiln>());
    z.TeilnListe.back()->ID = std::to_string(id);
  }
  z.DurchPara.AnzAuf = 2;
  // Entry 9 has no results and no matching participant in the list.
  z.TableauListe = {Pool({Eintrag(1, 1000, 9, 20), Eintrag(2, 500, 0, 10), Eintrag(3, 500, 0, 10), "9="})};
  BildeAufAbsteiger(z);
  z.Stand = TStand::FristLaeuft;
  EXPECT_FALSE(RanglisteFinalisieren(z));
  z.Stand = TStand::FristAbgelaufen;
  EXPECT_FALSE(RanglisteFinalisieren(z));  // places 2 and 2 on the boundary
  LosPlatzVergeben(z, *LosGruppe(z), 2, 0);
  ASSERT_TRUE(RanglisteFinalisieren(z));
  // The competition status becomes 116. The winner gets final place 1 in final round '1', and the
  // two drawn participants get places 2 and 3 in either order.
  EXPECT_EQ(z.WettPara.Status, 116);
  EXPECT_EQ(z.TeilnListe[0]->EndPlatz, 1);
  EXPECT_EQ(z.TeilnListe[0]->EndRunde, '1');
  EXPECT_EQ(z.TeilnListe[1]->EndPlatz + z.TeilnListe[2]->EndPlatz, 5);
  // The participant file is rewritten, and participant 1's line ends with final round 1 and final
  // place 1.
  EXPECT_NE(ordner.Lesen("Turnier/Wettbewerb1/Teilnehmer.txt").find("1,0,\" \",\" \",,,0,\" \",0,1,1\r\n"),
            std::string::npos);
}

TEST_F(Rangliste, RealRoundRanksAsTheOfficialRanking) {
  struct Werte {
    int g = 0, v = 0, tg = 0, te = 0;
  };
  std::map<std::string, std::vector<std::string>> pools;
  std::vector<std::string> poolFolge;
  // Pools and bouts of a real round come from CSV files. Each bout adds a bout and the touches to
  // both fencers, and a victory to the one marked by column 5.
  for (const auto& z : CsvLesen("melun_runde1/pools.csv")) {
    if (!pools.count(z[0])) poolFolge.push_back(z[0]);
    pools[z[0]].push_back(z[1]);
  }
  std::map<std::string, Werte> werte;
  for (const auto& b : CsvLesen("melun_runde1/bouts.csv")) {
    int a = std::stoi(b[3]), c = std::stoi(b[4]);
    Werte& wa = werte[b[1]];
    Werte& wb = werte[b[2]];
    ++wa.g, ++wb.g;
    wa.tg += a, wa.te += c, wb.tg += c, wb.te += a;
    (b[5] == "a" ? wa : wb).v += 1;
  }
  for (const auto& name : poolFolge) {
    TTableau pool;
    for (const auto& id : pools[name]) {
      const Werte& w = werte[id];
      // The index is computed with SiegIndex from victories and bouts.
      int index = SiegIndex(w.v, w.g);
      pool.push_back(PoolEintragLesen(id + "=|" + std::to_string(w.g) + "|" + std::to_string(w.v) + "|" +
                                      std::to_string(w.tg) + "|" + std::to_string(w.te) + "|" +
                                      std::to_string(w.tg - w.te) + "|" + std::to_string(index) + "|"));
    }
    z.TableauListe.push_back(pool);
  }
  BildeAufAbsteiger(z);
  std::map<std::string, int> platz;
  for (const auto& r : z.AufAbListe) platz[r.ID] = r.Platz;
  // The official list separated one tie on the promotion boundary (places 70 and 71);
  // here equal fencers share the better place and the lot draw separates them.
  auto offiziell = CsvLesen("melun_runde1/ranking.csv");
  ASSERT_EQ(offiziell.size(), z.AufAbListe.size());
  std::map<std::string, int> bestePlatzGleicherWerte;
  for (const auto& o : offiziell) {
    // Fencers with equal figures in columns 2 to 5 of the official list form a group, and each
    // must get the best official place of that group.
    std::string werteSchluessel = o[2] + "/" + o[3] + "/" + o[4] + "/" + o[5];
    if (!bestePlatzGleicherWerte.count(werteSchluessel)) bestePlatzGleicherWerte[werteSchluessel] = std::stoi(o[0]);
    EXPECT_EQ(platz[o[1]], bestePlatzGleicherWerte[werteSchluessel]) << "Fechter " << o[1];
  }
}
