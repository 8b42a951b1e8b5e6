/*
 * Tests how TZustand packs stage, stand and phase into the status number, derives the pass
 * parameters from the stage, looks up fencers and nations, and sorts fencers. It also tests how
 * the comparison functions order ranking rows and seeding entries. Each TEST_F works on
 * competition 1 of a tournament "Turnier", opened in a temporary folder with scripted operator
 * answers.
 */
#include <gtest/gtest.h>

#include "model/ablauf/Schritt.h"
#include "model/state/Zustand.h"
#include "support/BedienerSkript.h"
#include "support/TempOrdner.h"

namespace {

struct ZustandStatus : ::testing::Test {
  TTempOrdner ordner;
  TBedienerSkript bediener;
  // Built from the folder and the operator above it; members are initialised in declaration order,
  // so those two must stay first.
  TZustand z{ordner.Pfad(), bediener};
  void SetUp() override {
    z.TurnierOeffnen("Turnier");
    z.WettbewerbOeffnen(1);
  }
};

}  // namespace

TEST_F(ZustandStatus, DecodesAndEncodes) {
  struct Fall {
    int32_t status, stufe, stand, phase;
  } faelle[] = {{0, 0, 0, 0}, {312, 3, 3, 0}, {205, 2, 1, 1}, {117, 1, 4, 1}, {1000, 10, 0, 0}};
  for (const auto& f : faelle) {
    z.WettPara.Status = f.status;
    EXPECT_EQ(z.StatusLesen(), f.stufe);
    EXPECT_EQ(int(z.Stand), f.stand);
    EXPECT_EQ(int(z.Phase), f.phase);
  }
  ASSERT_TRUE(StatusSpeichern(z, {2, TStand::FristAbgelaufen, TPhase::AufAb}));
  EXPECT_EQ(z.WettPara.Status, 213);
  // The competition file holds one key=value line per setting, ended by CRLF.
  EXPECT_NE(ordner.Lesen("Turnier/Wettbewerb1/Wettbewerb.txt").find("Status=213\r\n"), std::string::npos);
}

// Stages 9 and 10 must both count as beyond the 8 pool passes, which comparing the text "10" with
// "8" would get wrong; 800 has no Durchg8 line and gets 0 promoted.
TEST_F(ZustandStatus, DurchgangBestimmenComparesStagesNumerically) {
  z.WettListe.Schreiben("ARunden", "8");
  z.WettListe.Schreiben("TiDA", "12");
  z.WettListe.Schreiben("Durchg2", "40|30");
  z.WettPara.ARunden = 8;
  z.WettPara.DAGroesse = 32;
  struct Fall {
    int32_t status;
    const char* titel;
    int32_t treffer, anzAuf;
  } faelle[] = {{1000, "Finale", 12, 32},
                {900, "Direktausscheid", 12, 32},
                {200, "2.Durchgang", 5, 30},
                {800, "8.Durchgang", 5, 0}};
  for (const auto& f : faelle) {
    z.WettPara.Status = f.status;
    z.DurchgangBestimmen();
    EXPECT_EQ(z.DurchPara.Titel, f.titel);
    EXPECT_EQ(z.DurchPara.Treffer, f.treffer);
    EXPECT_EQ(z.DurchPara.AnzAuf, f.anzAuf);
  }
  // Status 0 is no stage, so the title stays as it was and Stufe reads 0.
  z.DurchPara.Titel = "bleibt";
  z.WettPara.Status = 0;
  z.DurchgangBestimmen();
  EXPECT_EQ(z.DurchPara.Titel, "bleibt");
  EXPECT_EQ(z.Stufe, 0);
}

TEST_F(ZustandStatus, LookupsFallBackToUnbekannt) {
  z.NationKatalog.Zeilen = {"1=GER,Deutschland"};
  z.VereinKatalog.Zeilen = {"3=FC Tauber"};
  // Two fencers share ID 7, and the second differs by first name, so the search must return the
  // first.
  for (const char* id : {"7", "7"}) {
    auto t = std::make_unique<TTeiln>();
    t->ID = id;
    t->Name = "\xD6zt\xFCrk";
    t->Vorname = id;
    t->Nation = "1";
    t->Verein = "3";
    z.TeilnListe.push_back(std::move(t));
  }
  z.TeilnListe[1]->Vorname = "zweiter";
  EXPECT_EQ(z.SucheTeiln("7"), z.TeilnListe[0].get());
  EXPECT_EQ(z.NationText("1"), "GER");
  EXPECT_EQ(z.SucheTeiln("8"), nullptr);
  EXPECT_EQ(z.AktTeiln, nullptr);
  // An unknown or empty ID gives empty text.
  EXPECT_EQ(z.NationText("99"), "");
  EXPECT_EQ(z.NationText(""), "");
}

TEST_F(ZustandStatus, SortIsStableAcrossTwoKeys) {
  const char* daten[][2] = {{"B", "2"}, {"A", "1"}, {"B", "1"}, {"A", "2"}, {"C", "1"}};
  for (auto& d : daten) {
    auto t = std::make_unique<TTeiln>();
    t->Name = d[0];
    t->Verein = d[1];
    z.TeilnListe.push_back(std::move(t));
  }
  auto nachVerein = [](const TTeiln& a, const TTeiln& b) { return a.Verein.compare(b.Verein); };
  auto nachName = [](const TTeiln& a, const TTeiln& b) { return a.Name.compare(b.Name); };
  // Sorting by club and then by name gives A1 A2 B1 B2 C1 only if the second sort keeps the club
  // order among equal names.
  z.SortiereTeilnehmer(nachVerein);
  z.SortiereTeilnehmer(nachName);
  std::string folge;
  for (auto& t : z.TeilnListe) folge += t->Name + t->Verein + " ";
  EXPECT_EQ(folge, "A1 A2 B1 B2 C1 ");
  // Repeating a sort on the same key must leave the order unchanged.
  z.SortiereTeilnehmer(nachName);
  std::string nochmal;
  for (auto& t : z.TeilnListe) nochmal += t->Name + t->Verein + " ";
  EXPECT_EQ(nochmal, folge);
}

TEST(Vergleiche, OrderRankingRowsAndSeedingEntries) {
  auto zeile = [](int32_t index, int32_t diff, int32_t tg) {
    TAufAb z;
    z.Index = index;
    z.Diff = diff;
    z.TG = tg;
    return z;
  };
  TAufAb a = zeile(1000, 10, 20), b = zeile(1000, 10, 21), c = zeile(800, 30, 30);
  // With equal Index and Diff the higher TG comes first, so a sorts after b; a higher Index
  // outranks any Diff, so a comes before c.
  EXPECT_GT(VglWertung(a, b), 0);
  EXPECT_LT(VglWertung(a, c), 0);
  EXPECT_EQ(VglWertung(a, a), 0);
  // Rows without a place follow every placed one, by their figures.
  EXPECT_GT(VglPlatz(c, b), 0);
  a.Platz = 2;
  EXPECT_LT(VglPlatz(a, b), 0);  // though b's figures are better
  b.Platz = 1;
  EXPECT_GT(VglPlatz(a, b), 0);
  EXPECT_LT(VglSchluessel({1, "x"}, {2, "y"}), 0);
}
