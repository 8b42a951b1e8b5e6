/*
 * Exercises seeding. SetzOptionen proposes pool layouts for N starters and SetzVorauswahl picks
 * one of them. The fixture fills a TZustand with participants, builds its SetzListe through
 * TSetzen, deals it into TableauListe with Verteile, and then checks TrenneVereine,
 * NachVereinOrdnen and the whole Setzen run. Seeding keys have the form place*65536+club, with
 * every unranked starter at place 1000. Helpers read the state back as pool ID lists, a
 * space-separated seeding order and a count of club-mate pairs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "model/passes/SetzOptionen.h"
#include "model/passes/Setzen.h"
#include "model/state/Zustand.h"
#include "support/BedienerSkript.h"
#include "support/PoolBeispiel.h"
#include "support/TempOrdner.h"

namespace {

// Members are built in declaration order, so the folder and the scripted operator must come before
// z, which takes both, and z must come before setzen, which works on it.
struct Setzen : ::testing::Test {
  TTempOrdner ordner;
  TBedienerSkript bediener;
  TZustand z{ordner.Pfad(), bediener};
  TSetzen setzen{z};

  // IDs are the 1-based positions in TeilnListe, so a second call continues the numbering. With rl
  // 0 everyone is unranked; otherwise places count up from rl, so Teilnehmer({"4", "4"}, 1) gives
  // places 1 and 2.
  void Teilnehmer(const std::vector<std::string>& vereine, int32_t rl = 0) {
    for (const auto& verein : vereine) {
      z.TeilnListe.push_back(std::make_unique<TTeiln>());
      TTeiln& t = *z.TeilnListe.back();
      t.ID = std::to_string(z.TeilnListe.size());
      t.Verein = verein;
      t.RLPlatz = rl ? rl++ : 0;
    }
  }
  std::vector<std::vector<std::string>> Pools() const {
    std::vector<std::vector<std::string>> pools;
    for (const auto& pool : z.TableauListe) {
      pools.emplace_back();
      for (const auto& zeile : pool) pools.back().push_back(zeile.ID);
    }
    return pools;
  }
  std::string Reihenfolge() const {
    std::string ids;
    for (const auto& e : z.SetzListe) ids += (ids.empty() ? "" : " ") + e.ID;
    return ids;
  }
  // An ID without a participant counts as club 0.
  int32_t Verein(const std::string& id) {
    TTeiln* t = z.SucheTeiln(id);
    return t ? VereinNummer(*t) : 0;
  }
  // Lays the fixture out with the clubs at the root and the entries under Turnier/Wettbewerb1. It
  // opens the tournament and competition before loading clubs and then participants. Any operator
  // message, or a count other than 157, is a fatal failure of this helper.
  void MelunLaden() {
    const std::filesystem::path daten = std::filesystem::path(TIRELO_FIXTURES) / "melun_teilnehmer";
    std::filesystem::create_directories(ordner.Pfad() / "Turnier/Wettbewerb1");
    std::filesystem::copy_file(daten / "Teilnehmer.txt", ordner.Pfad() / "Turnier/Wettbewerb1/Teilnehmer.txt");
    std::filesystem::copy_file(daten / "Vereine.txt", ordner.Pfad() / "Vereine.txt");
    z.TurnierOeffnen("Turnier");
    z.WettbewerbOeffnen(1);
    z.VereineLaden();
    z.TeilnehmerLaden();
    ASSERT_TRUE(bediener.Meldungen.empty());
    ASSERT_EQ(z.TeilnListe.size(), 157u);
  }
  // Pairs of club-mates sharing a pool (participants without a club count as one club).
  int VereinsPaare() {
    int paare = 0;
    for (const auto& pool : Pools()) {
      std::map<int32_t, int> anzahl;
      // Each starter adds the club-mates already counted in its pool, so three of one club add 0 +
      // 1 + 2 = 3 pairs.
      for (const auto& id : pool) paare += anzahl[Verein(id)]++;
    }
    return paare;
  }
  // After the separation: the first conflict among the checked seats is
  // one no later starter could take, and nothing before it conflicts.
  void TrennungPruefen(size_t ersterOhneRang) {
    std::map<std::string, std::pair<size_t, size_t>> platz;  // ID -> pool, row
    auto pools = Pools();
    for (size_t p = 0; p < pools.size(); ++p)
      for (size_t r = 0; r < pools[p].size(); ++r) platz[pools[p][r]] = {p, r};
    // True only if a row above the seat's row in the same pool holds that club; rows below do not
    // count.
    auto obenImPool = [&](size_t sitz, int32_t verein) {
      auto [p, r] = platz[z.SetzListe[sitz].ID];
      for (size_t oben = 0; oben < r; ++oben)
        if (Verein(pools[p][oben]) == verein) return true;
      return false;
    };
    // Ranked seats before ersterOhneRang are skipped, and so is the last seat, since no later
    // starter exists to exchange with it.
    for (size_t sitz = ersterOhneRang; sitz + 1 < z.SetzListe.size(); ++sitz) {
      int32_t a = Verein(z.SetzListe[sitz].ID);
      if (!obenImPool(sitz, a)) continue;
      for (size_t j = sitz + 1; j < z.SetzListe.size(); ++j) {
        int32_t d = Verein(z.SetzListe[j].ID);
        // A later starter of the same club, or of a club already above the seat, would not have
        // removed the conflict, so only such starters may follow it.
        EXPECT_TRUE(d == a || obenImPool(sitz, d)) << "Sitz " << sitz << " hätte " << z.SetzListe[j].ID << " bekommen";
      }
      return;
    }
  }
};

std::string Blanks(int n) { return std::string(size_t(n), ' '); }

}  // namespace

// Each case gives N, the offered layouts from most pools to fewest, and the index SetzVorauswahl
// picks. For N = 14, "2 x 3 und 2 x 4" gives 2*3 + 2*6 = 18 bouts, since a pool of s has s(s-1)/2
// bouts.
TEST(SetzOptionenTest, OfferedLayoutsAndPreselection) {
  const std::string leer = Blanks(12);
  struct Fall {
    int n;
    std::vector<std::string> texte;
    int vorauswahl;
  } faelle[] = {
      {2, {" 1 Runden:  1 x 2  " + leer + "=    1 Gefechte gesamt"}, 0},
      {5,
       {" 2 Runden:  1 x 2  und  1 x 3  =    4 Gefechte gesamt",
        " 1 Runden:  1 x 5  " + leer + "=   10 Gefechte gesamt"},
       1},
      {14,
       {" 7 Runden:  7 x 2  " + leer + "=    7 Gefechte gesamt",
        " 4 Runden:  2 x 3  und  2 x 4  =   18 Gefechte gesamt",
        " 3 Runden:  1 x 4  und  2 x 5  =   26 Gefechte gesamt",
        " 2 Runden:  2 x 7  " + leer + "=   42 Gefechte gesamt"},
       0},
      {23,
       {"11 Runden: 10 x 2  und  1 x 3  =   13 Gefechte gesamt",
        " 7 Runden:  5 x 3  und  2 x 4  =   27 Gefechte gesamt",
        " 5 Runden:  2 x 4  und  3 x 5  =   42 Gefechte gesamt",
        " 4 Runden:  1 x 5  und  3 x 6  =   55 Gefechte gesamt",
        " 3 Runden:  1 x 7  und  2 x 8  =   77 Gefechte gesamt"},
       3},
      {30,
       {"15 Runden: 15 x 2  " + leer + "=   15 Gefechte gesamt",
        "10 Runden: 10 x 3  " + leer + "=   30 Gefechte gesamt",
        " 7 Runden:  5 x 4  und  2 x 5  =   50 Gefechte gesamt",
        " 6 Runden:  6 x 5  " + leer + "=   60 Gefechte gesamt",
        " 5 Runden:  5 x 6  " + leer + "=   75 Gefechte gesamt",
        " 4 Runden:  2 x 7  und  2 x 8  =   98 Gefechte gesamt"},
       4},
  };
  for (const auto& f : faelle) {
    auto optionen = SetzOptionen(f.n);
    std::vector<std::string> texte;
    for (const auto& o : optionen) texte.push_back(o.Text);
    EXPECT_EQ(texte, f.texte) << "N = " << f.n;
    EXPECT_EQ(SetzVorauswahl(optionen), f.vorauswahl) << "N = " << f.n;
  }
  // A layout with one pool size is padded so that "=" stands as the 32nd character, where it
  // stands after a second size.
  EXPECT_EQ(SetzOptionen(30)[4].Text.substr(0, 32), " 5 Runden:  5 x 6" + Blanks(14) + "=");
  EXPECT_TRUE(SetzOptionen(1).empty());
}

// Every option must account for all N starters. The test counts the Rest pools as one larger than
// Groesse: 14 as 2 x 3 and 2 x 4 is Runden 4, Groesse 3, Rest 2, so 4*3 + 2 = 14, and the largest
// pool, 4, must not exceed 10.
TEST(SetzOptionenTest, PoolsNeverExceedTen) {
  for (int n = 2; n <= 999; ++n) {
    auto optionen = SetzOptionen(n);
    ASSERT_FALSE(optionen.empty()) << n;
    for (const auto& o : optionen) {
      EXPECT_EQ(o.Runden * o.Groesse + o.Rest, n);
      EXPECT_LE(o.Groesse + (o.Rest > 0 ? 1 : 0), 10) << n;
    }
  }
}

// Deals 14 entries into 3 pools row by row. E1 to E3 go forward, E4 to E6 go back into pools 3, 2
// and 1, and the odd last row E13, E14 goes forward into pools 1 and 2.
TEST_F(Setzen, SerpentineDeal) {
  for (int i = 1; i <= 14; ++i) z.SetzListe.push_back({i, "E" + std::to_string(i)});
  Verteile(z, 3);
  EXPECT_EQ(Pools(),
            (std::vector<std::vector<std::string>>{
                {"E1", "E6", "E7", "E12", "E13"}, {"E2", "E5", "E8", "E11", "E14"}, {"E3", "E4", "E9", "E10"}}));
  // A freshly dealt entry has no cells or figures, so it writes as just "ID=".
  EXPECT_EQ(PoolEintragSchreiben(z.TableauListe[0][0]), "E1=");
  // An even last row runs backwards, pool d first, and fills only pools 1 to d.
  z.SetzListe.resize(11);
  Verteile(z, 3);
  EXPECT_EQ(Pools(), (std::vector<std::vector<std::string>>{
                         {"E1", "E6", "E7", "E11"}, {"E2", "E5", "E8", "E10"}, {"E3", "E4", "E9"}}));
}

// The six unranked starters are of clubs 1, 1, 2, 2, 2, 3.
TEST_F(Setzen, SeparatesUnrankedClubMatesWhereALaterStarterCanMove) {
  Teilnehmer({"1", "1", "2", "2", "2", "3"});
  setzen.AusTeilnehmern();
  EXPECT_EQ(z.SetzListe[0].Schluessel, 1000 * 65536 + 1);
  Verteile(z, 2);
  EXPECT_EQ(Pools(), (std::vector<std::vector<std::string>>{{"1", "4", "5"}, {"2", "3", "6"}}));
  // Besides exchanging 5 and 6 in the order, TrenneVereine deals again: pool 1 goes from clubs 1,
  // 2, 2 to 1, 2, 3.
  TrenneVereine(z, 2);
  EXPECT_EQ(Reihenfolge(), "1 2 3 4 6 5");
  // 5 is now last and never checked: pool 2 keeps two of club 2.
  EXPECT_EQ(Pools(), (std::vector<std::vector<std::string>>{{"1", "4", "6"}, {"2", "3", "5"}}));

  // Setzen starts from a fresh AusTeilnehmern, takes an option index, and leaves the same pools
  // and an emptied SetzListe.
  setzen.AusTeilnehmern();
  ASSERT_TRUE(setzen.Setzen(1));  // 2 pools of 3
  EXPECT_EQ(Pools(), (std::vector<std::vector<std::string>>{{"1", "4", "6"}, {"2", "3", "5"}}));
  EXPECT_TRUE(z.SetzListe.empty());
}

// All six share club 4 but hold places 1 to 6, so the serpentine deal stands.
TEST_F(Setzen, RankedStartersAreNeverSeparated) {
  Teilnehmer({"4", "4", "4", "4", "4", "4"}, 1);
  setzen.AusTeilnehmern();
  ASSERT_TRUE(setzen.Setzen(1));
  EXPECT_EQ(Pools(), (std::vector<std::vector<std::string>>{{"1", "4", "5"}, {"2", "3", "6"}}));
}

TEST_F(Setzen, SeparationEndsAtTheFirstConflictWithoutReplacement) {
  // Five ranked starters, then five unranked of clubs 5, 5, 5, 6, 6.
  Teilnehmer({"5", "5", "6", "1", "2", "5", "5", "5", "6", "6"});
  for (int32_t i = 0; i < 5; ++i) z.TeilnListe[size_t(i)]->RLPlatz = i + 1;
  setzen.AusTeilnehmern();
  Verteile(z, 2);
  EXPECT_EQ(Pools(), (std::vector<std::vector<std::string>>{{"1", "4", "5", "8", "9"}, {"2", "3", "6", "7", "10"}}));
  TrenneVereine(z, 2);
  // 6 meets 2 (club 5) and every later starter is of club 5 or 6, which are
  // both above it: the separation ends there, so 8 (club 5, below 1) is not
  // exchanged with 9 (club 6) either.
  EXPECT_EQ(Reihenfolge(), "1 2 3 4 5 6 7 8 9 10");
  EXPECT_EQ(Pools(), (std::vector<std::vector<std::string>>{{"1", "4", "5", "8", "9"}, {"2", "3", "6", "7", "10"}}));
}

// The keys stay in participant order. Places 5 and 2 are kept, while -5 and 40000 fall back to the
// unranked base 1000*65536. The clubs "" and "x" add 0.
TEST_F(Setzen, RankedFirstThenUnrankedByClubAndPlacesOutsideTheRangeUnranked) {
  Teilnehmer({"9", "3", "", "x", "3"});
  z.TeilnListe[0]->RLPlatz = 5;
  z.TeilnListe[1]->RLPlatz = 2;
  z.TeilnListe[2]->RLPlatz = -5;
  z.TeilnListe[3]->RLPlatz = 40000;
  setzen.AusTeilnehmern();
  std::vector<int32_t> schluessel;
  for (const auto& e : z.SetzListe) schluessel.push_back(e.Schluessel);
  EXPECT_EQ(schluessel,
            (std::vector<int32_t>{5 * 65536 + 9, 2 * 65536 + 3, 1000 * 65536, 1000 * 65536, 1000 * 65536 + 3}));
  EXPECT_TRUE(setzen.ErsterDurchgang());
}

// Only the first four rows of AufAbListe are taken, in list order. Setzen then deals them by
// place, 1 and 2 forward and 3 and 4 back, even though all four are club-mates.
TEST_F(Setzen, PromotedAreDealtByPlaceWithoutSeparation) {
  Teilnehmer({"1", "1", "1", "1", "1"});
  for (int platz : {3, 1, 2, 4, 5}) {
    TAufAb zeile;
    zeile.Platz = platz;
    zeile.ID = std::to_string(platz);
    z.AufAbListe.push_back(zeile);
  }
  setzen.AusAufsteigern(4);
  EXPECT_FALSE(setzen.ErsterDurchgang());
  EXPECT_EQ(Reihenfolge(), "3 1 2 4");
  ASSERT_TRUE(setzen.Setzen(0));  // 2 pools of 2
  EXPECT_EQ(Pools(), (std::vector<std::vector<std::string>>{{"1", "4"}, {"2", "3"}}));
}

// The clubs of IDs 1 to 4 are 3, 1, 2 and 1, and 99 has no participant. The order is therefore 99
// (club 0), 4 and 2 (club 1), 3 (club 2), 1 (club 3).
TEST_F(Setzen, PoolsAreOrderedByClubWithUnknownIdsAsClubZero) {
  Teilnehmer({"3", "1", "2", "1"});  // IDs 1..4
  z.TableauListe = {Pool({"1=", "2=", "3=", "4=", "99="})};
  NachVereinOrdnen(z);
  // The exchange sort puts 4 before its club-mate 2.
  EXPECT_EQ(Eintraege(z.TableauListe[0]), (std::vector<std::string>{"99=", "4=", "2=", "3=", "1="}));
}

TEST_F(Setzen, RealEntriesKeepTheLayoutAndSeparateClubs) {
  MelunLaden();
  auto optionen = SetzOptionen(157);
  int wahl = SetzVorauswahl(optionen);
  // 25*6 + 7 = 157 in 26 pools, so k, the option's Runden, is the pool count.
  ASSERT_EQ(optionen[size_t(wahl)].Groesse, 6);  // 25 pools of 6 and 1 of 7
  int k = optionen[size_t(wahl)].Runden;

  // The first pass uses the places from the file; the second clears them all.
  for (bool alleOhneRang : {false, true}) {
    SCOPED_TRACE(alleOhneRang ? "alle ohne Rang" : "91 mit Rang");
    if (alleOhneRang)
      for (auto& t : z.TeilnListe) t->RLPlatz = 0;
    setzen.AusTeilnehmern();
    // Sorting by key puts the ranked starters first, so ersterOhneRang marks where separation may
    // begin. The copy keeps this order for comparison afterwards.
    std::stable_sort(z.SetzListe.begin(), z.SetzListe.end(), [](auto& a, auto& b) { return VglSchluessel(a, b) < 0; });
    auto gesetzt = z.SetzListe;
    size_t ersterOhneRang =
        size_t(std::find_if(gesetzt.begin(), gesetzt.end(), [](auto& e) { return e.Schluessel >= 1000 * 65536; }) -
               gesetzt.begin());
    EXPECT_EQ(ersterOhneRang, alleOhneRang ? 0u : 91u);
    Verteile(z, k);
    int paareVorher = VereinsPaare();
    TrenneVereine(z, k);
    TrennungPruefen(ersterOhneRang);
    EXPECT_TRUE(std::equal(gesetzt.begin(), gesetzt.begin() + long(ersterOhneRang), z.SetzListe.begin(),
                           [](auto& a, auto& b) { return a.ID == b.ID; }));
    // Separation must strictly lower the number of club-mate pairs sharing a pool, while the
    // ranked prefix keeps its order.
    EXPECT_LT(VereinsPaare(), paareVorher);

    // The whole seeding through the option the dialog preselects.
    setzen.AusTeilnehmern();
    ASSERT_TRUE(setzen.Setzen(wahl));
    auto pools = Pools();
    ASSERT_EQ(int(pools.size()), k);
    std::multiset<size_t> groessen;
    std::set<std::string> ids;
    for (const auto& pool : pools) {
      groessen.insert(pool.size());
      ids.insert(pool.begin(), pool.end());
      // After the full seeding, each pool is ordered by club number.
      EXPECT_TRUE(std::is_sorted(pool.begin(), pool.end(), [&](auto& a, auto& b) { return Verein(a) < Verein(b); }));
    }
    EXPECT_EQ(groessen.count(6), 25u);
    EXPECT_EQ(groessen.count(7), 1u);
    EXPECT_EQ(ids.size(), 157u);
  }
}
