#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "DAFixture.h"
#include "model/pools/Blatt.h"
#include "support/CsvLesen.h"

namespace {

// One bout of the real table, as melun_da/de_bouts.csv lists it.
struct TEchtesGefecht {
  std::string Fechter1, Fechter2;
  int Treffer1 = 0, Treffer2 = 0;
  bool ErsterGewinnt = false;
};

// The rounds of the real table and the tableaux of 128 without repechage that
// hold them; "H" on belong to the final view.
const std::vector<std::pair<std::string, char>> Runden = {{"A128", 'M'}, {"A64", 'N'}, {"A32", 'A'}, {"A16", 'B'},
                                                          {"A8", 'H'},   {"A4", 'I'},  {"A2", 'K'}};

// A real competition (Melun 2009): 110 fencers of the third pool round in a
// table of 128, no bout for third place, bouts to 15 touches.
struct DAMelun : TDAFixture {
  std::map<std::string, std::vector<TEchtesGefecht>> runden;  // in the order of the table
  std::map<std::string, int> setzplatz;                       // the table position of each fencer

  void SetUp() override {
    for (const auto& b : CsvLesen("melun_da/de_bouts.csv")) {
      runden[b[0]].push_back({b[1], b[2], std::stoi(b[3]), std::stoi(b[4]), b[5] == "a"});
      if (b[0] != "A128") continue;
      for (int seite : {0, 1})
        if (b[size_t(1 + seite)] != Kampflos) setzplatz[b[size_t(1 + seite)]] = std::stoi(b[size_t(6 + seite)]);
    }
    ASSERT_EQ(setzplatz.size(), 110u);

    // One pass in Tirelo: with several it would add the figures of the pass
    // before, and Melun ranked round 3 on its own.
    WettbewerbEinrichten(9, false, 1, 15);
    if (HasFatalFailure()) return;
    std::map<std::string, std::string> werte;
    z.TeilnListe.clear();
    for (const auto& r : CsvLesen("melun_da/official_ranking_round3.csv")) {
      const int m = std::stoi(r[3]), v = std::stoi(r[2]), ts = std::stoi(r[4]), tr = std::stoi(r[5]);
      werte[r[1]] = std::to_string(m) + "|" + std::to_string(v) + "|" + r[4] + "|" + r[5] + "|" +
                    std::to_string(ts - tr) + "|" + std::to_string(SiegIndex(v, m)) + "|/" + r[0];
      z.TeilnListe.push_back(std::make_unique<TTeiln>());
      TTeiln& t = *z.TeilnListe.back();
      t.ID = r[1];
      t.Name = "Fechter" + r[1];
      t.Vorname = "Vorname";
      t.EndPlatz = std::stoi(r[0]);
      t.EndRunde = '1';
    }
    ASSERT_EQ(werte.size(), setzplatz.size());
    z.TableauListe.clear();
    std::string pool;
    for (const auto& p : CsvLesen("melun_da/pools.csv")) {
      if (p[0] != pool) z.TableauListe.emplace_back();
      pool = p[0];
      z.TableauListe.back().push_back(PoolEintragLesen(p[1] + "=|" + werte.at(p[1])));
    }
    // The ranking of the pass in the organisers' order: equal fencers as the table placed them.
    z.AufAbListe.assign(setzplatz.size(), {});
    for (const auto& [id, platz] : setzplatz) {
      TAufAb& zeile = z.AufAbListe[size_t(platz - 1)];
      zeile.ID = id;
      zeile.Platz = Teiln(id).EndPlatz;
    }
    Erstellen();
    if (HasFatalFailure()) return;
    DASichtOeffnen();
  }

  // Every bout of the tableau pairs the fencers of the real round, in its order.
  void PaareWieEcht(const std::string& runde, int k) {
    const TDATableau& t = baum.Tableau(k);
    ASSERT_TRUE(t.Bereit) << runde;
    ASSERT_EQ(size_t(t.Gefechte), runden[runde].size()) << runde;
    for (int i = 0; i < t.Gefechte; ++i) {
      const TEchtesGefecht& echt = runden[runde][size_t(i)];
      EXPECT_EQ(Paar(t.ErstesGefecht + i), (std::vector<std::string>{echt.Fechter1, echt.Fechter2}))
          << runde << ", Gefecht " << i + 1;
    }
  }

  // The real results of the round as the view hands them over; bouts against
  // a bye were decided when the tableau was filled.
  void Eintragen(const std::string& runde, int k, TDASicht sicht) {
    const TDATableau& t = baum.Tableau(k);
    std::vector<std::pair<int, TDAGefecht>> ergebnisse;
    for (int i = 0; i < t.Gefechte; ++i) {
      const TEchtesGefecht& e = runden[runde][size_t(i)];
      if (e.Fechter1 == Kampflos || e.Fechter2 == Kampflos) continue;
      const TDAErgebnis a{e.ErsterGewinnt ? 'V' : 'D', e.Treffer1}, b{e.ErsterGewinnt ? 'D' : 'V', e.Treffer2};
      ergebnisse.emplace_back(t.ErstesGefecht + i, TDAGefecht::MitErgebnissen(e.Fechter1, e.Fechter2, a, b));
    }
    const bool eingetragen = baum.ErgebnisseEintragen(k, sicht, ergebnisse, [&](const std::vector<TDAVerlust>&) {
      ADD_FAILURE() << runde << " löscht Ergebnisse";
      return false;
    });
    ASSERT_TRUE(eingetragen) << runde;
    ASSERT_TRUE(baum.Tableau(k).Komplett) << runde;
    for (int i = 0; i < t.Gefechte; ++i) {
      const TEchtesGefecht& e = runden[runde][size_t(i)];
      EXPECT_EQ(Gefecht(t.ErstesGefecht + i).Sieger(), e.ErsterGewinnt ? e.Fechter1 : e.Fechter2)
          << runde << ", Gefecht " << i + 1;
    }
  }
};

}  // namespace

TEST_F(DAMelun, TheSeedingListFollowsTheOrganisersTable) {
  ASSERT_EQ(z.TableauListe.size(), 1u);
  const TTableau& setzliste = z.TableauListe[0];
  ASSERT_EQ(setzliste.size(), setzplatz.size());
  for (size_t i = 0; i < setzliste.size(); ++i) {
    EXPECT_EQ(setzplatz[setzliste[i].ID], int(i + 1)) << setzliste[i].ID;
    EXPECT_EQ(setzliste[i].Platz, int(i + 1)) << setzliste[i].ID;
  }
  // The 18 byes go to the top seeds, decided at once.
  PaareWieEcht("A128", 1);
  int kampflos = 0;
  for (int n = 1; n <= 64; ++n)
    if (!IstFechter(Gefecht(n).Fechter1) || !IstFechter(Gefecht(n).Fechter2)) {
      ++kampflos;
      EXPECT_TRUE(Gefecht(n).Entschieden()) << n;
    }
  EXPECT_EQ(kampflos, 18);
}

// The real table entered round by round: every tableau pairs the real
// fencers, and every place agrees with the official list but for one rule.
TEST_F(DAMelun, TheRealTableGivesTheOfficialPlaces) {
  for (const auto& [runde, buchstabe] : Runden) {
    if (buchstabe == 'H') {
      // The final view takes over from here, as the program's own stage switch does.
      ASSERT_TRUE(baum.DASpeichern());
      FinalSichtOeffnen();
    }
    const int k = baum.Position(buchstabe);
    ASSERT_NE(k, 0) << runde;
    PaareWieEcht(runde, k);
    if (HasFatalFailure()) return;
    Eintragen(runde, k, IstFinalBuchstabe(buchstabe) ? TDASicht::Finale : TDASicht::DA);
    if (HasFatalFailure()) return;
  }
  ASSERT_TRUE(baum.DASpeichern());

  // The official list lets the losers of one round who were equal in every
  // figure of round 3 share the better place; Tirelo gives each loser a place
  // of his own in the order of the DA seeding, so the lower seed of each such
  // pair stands one place further down. fencer, official place, Tirelo's.
  const std::map<std::string, std::pair<int, int>> geteilt = {{"55", {35, 36}},  {"44", {38, 39}}, {"52", {53, 54}},
                                                              {"100", {59, 60}}, {"13", {72, 73}}, {"2", {95, 96}},
                                                              {"93", {97, 98}}};
  // What the participant file holds, read by a fresh program.
  TZustand neu{ordner.Pfad(), bediener};
  neu.TurnierOeffnen("Turnier");
  neu.WettbewerbOeffnen(1);
  neu.TeilnehmerLaden();
  const auto offiziell = CsvLesen("melun_da/final_ranking.csv");
  ASSERT_EQ(offiziell.size(), setzplatz.size());
  for (const auto& o : offiziell) {
    const TTeiln* t = neu.FindeTeiln(o[1]);
    ASSERT_NE(t, nullptr) << o[1];
    int erwartet = std::stoi(o[0]);
    if (auto g = geteilt.find(o[1]); g != geteilt.end()) {
      EXPECT_EQ(erwartet, g->second.first) << o[1];
      erwartet = g->second.second;
    }
    EXPECT_EQ(t->EndPlatz, erwartet) << "Fechter " << o[1];
    EXPECT_EQ(t->EndPlatz, Teiln(o[1]).EndPlatz) << o[1];
  }
}
