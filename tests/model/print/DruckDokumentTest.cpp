/*
 * Tests the printable documents built from a competition's state: participant and ranking lists,
 * pool score sheets, pass results, bout slips, DA tableau pages, the final bracket, result lists,
 * certificates and the journal. Most tests start from the TDruckBeispiel sample competition, fence
 * its pass and DA stage through its helpers, build a TDruckDokument, and search the markup blocks
 * of its sections for expected texts in order. Larger brackets come from TDAFixture, with every
 * bout won by the first fencer. The last tests cover choosing a document by title, naming its
 * file, and confirming that building documents leaves state and files unchanged.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <tuple>

#include "model/elimination/DAFixture.h"
#include "model/lesen/Lesemodell.h"
#include "model/print/DruckAuswahl.h"
#include "model/print/DruckDA.h"
#include "model/print/DruckListen.h"
#include "model/print/DruckPools.h"
#include "model/print/DruckRangliste.h"
#include "model/print/DruckUrkunden.h"
#include "model/state/Protokoll.h"
#include "support/DruckBeispiel.h"

namespace {

// Counts occurrences that do not overlap, because each search resumes after the end of the
// previous match. For example, "aa" is found once in "aaa".
size_t Anzahl(const std::string& text, const std::string& teil) {
  size_t n = 0;
  for (size_t p = text.find(teil); p != std::string::npos; p = text.find(teil, p + teil.size())) ++n;
  return n;
}

// The texts appear in this order in the document.
void InFolge(const std::string& text, const std::vector<std::string>& teile) {
  // Each part is searched from the end of the previous match, so parts must appear in order and
  // must not share text. A failed ASSERT returns only from this helper; the calling test records
  // the failure and carries on.
  size_t ab = 0;
  for (const std::string& teil : teile) {
    size_t p = text.find(teil, ab);
    ASSERT_NE(p, std::string::npos) << "'" << teil << "' fehlt oder steht zu früh";
    ab = p + teil.size();
  }
}

// Sums the blocks over all sections, for tests that do not care how blocks are split into
// sections.
size_t Bloecke(const TDruckDokument& d) {
  size_t n = 0;
  for (const auto& a : d.Abschnitte) n += a.Bloecke.size();
  return n;
}

struct DruckDokument : ::testing::Test {
  TDruckBeispiel b;
};

// Checks the header every document shares: three tournament lines, competition, weapon and stage.
// With status 0 the stage reads "Meldungen", and a weapon number outside the known range gives an
// empty text.
TEST_F(DruckDokument, EveryDocumentCarriesTheFrameOfTheCompetition) {
  TDruckDokument d = TeilnehmerlistenDokument(b.Z, "Teilnehmerliste");
  EXPECT_EQ(d.Titel, "Teilnehmerliste");
  EXPECT_EQ(d.Turnier[0], "Großer Preis von Tauberbischofsheim");
  EXPECT_EQ(d.Turnier[1], "Herren und Damen");
  EXPECT_EQ(d.Turnier[2], "Tauberbischofsheim, 14.03.2025");
  EXPECT_EQ(d.Wettbewerb, "Herrendegen Einzel");
  EXPECT_EQ(d.Waffe, "Degen");
  EXPECT_EQ(d.Stufe, "1.Durchgang");
  EXPECT_EQ(WaffenText(1), "Florett");
  EXPECT_EQ(WaffenText(2), "Säbel");
  EXPECT_EQ(WaffenText(-1), "");
  b.Z.WettPara.Status = 0;
  EXPECT_EQ(DruckRahmen(b.Z, "Meldeliste").Stufe, "Meldungen");
}

TEST_F(DruckDokument, ParticipantListFollowsTheListOrderWithEveryColumn) {
  // SpaltenVergleich with column 2 sorts the list by name, and the document follows the list's
  // current order.
  b.Z.SortiereTeilnehmer(SpaltenVergleich(b.Z, 2));  // by name
  TDruckDokument d = TeilnehmerlistenDokument(b.Z, "Meldeliste");
  ASSERT_TRUE(d.Hinweis.empty());
  ASSERT_EQ(d.Abschnitte.size(), 2u);
  const TDruckAbschnitt& liste = d.Abschnitte[0];
  EXPECT_NE(liste.Kopf.find("anwesend"), std::string::npos);
  ASSERT_EQ(liste.Bloecke.size(), 12u);
  InFolge(d.Text(), {"Bernard, Pierre", "Dubois, Jean", "Gruber, Sepp", "Huber, Franz", "Martin, Luc", "Müller, Hans",
                     "Petit, Marc", "Schmidt, Jörg &lt;b&gt;", "Steiner, Toni", "von Berg, Karl"});
  // Müller: position 6 after sorting, start number 101, GER, club 1, ranking place 21, present.
  const std::string& mueller = liste.Bloecke[5];
  for (const char* teil : {">6<", ">101<", "Müller, Hans", ">GER<", ">FC Tauberbischofsheim<", ">21<", ">ja<"})
    EXPECT_NE(mueller.find(teil), std::string::npos) << teil;
  // Petit is absent and Huber has no ranking place.
  EXPECT_NE(liste.Bloecke[6].find(">–<"), std::string::npos);
  // Huber has no ranking place, and it is printed empty rather than as 0.
  EXPECT_EQ(liste.Bloecke[3].find(">0<"), std::string::npos);
  // One entrant's name holds markup, which must appear escaped so it cannot open a tag in the
  // document.
  EXPECT_EQ(d.Text().find("<b>rg"), std::string::npos) << "markup in a name must be escaped";
  // The second section is the summary, counting all 12 entrants and the 11 present.
  EXPECT_NE(d.Abschnitte[1].Bloecke[0].find("12 Teilnehmer, davon 11 anwesend"), std::string::npos);
  b.Z.TeilnListe.clear();
  // An empty participant list yields a note in place of sections.
  EXPECT_EQ(TeilnehmerlistenDokument(b.Z, "Meldeliste").Hinweis, "Die Liste enthält noch keine Teilnehmer.");
}

TEST_F(DruckDokument, RankingMarksThePromotionZoneAndSaysWhileItIsProvisional) {
  b.DurchgangFechten();
  // With four promoted, exactly the first four rows are shaded, and 4 of 12 is printed as 33%.
  b.Z.DurchPara.AnzAuf = 4;
  TDruckDokument d = RanglistenDokument(b.Z);
  EXPECT_EQ(d.Titel, "Auf- / Absteiger");
  ASSERT_EQ(d.Abschnitte.size(), 2u);
  const auto& zeilen = d.Abschnitte[1].Bloecke;
  ASSERT_EQ(zeilen.size(), 12u);
  InFolge(d.Text(), {"Müller", "Weber", "Dubois", "Bernard", "von Berg", "Huber", "Wagner", "Martin", "Steiner",
                     "Schmidt", "Petit", "Gruber"});
  for (size_t i = 0; i < zeilen.size(); ++i)
    EXPECT_EQ(zeilen[i].find("background-color") != std::string::npos, i < 4) << "Zeile " << i + 1;
  // Müller: place 1, 6 bouts, 6 victories, 30 given, 12 received, +18, index 1,000.
  for (const char* teil :
       {">1<", ">101<", ">GER<", ">FC Tauberbischofsheim<", ">6<", ">30<", ">12<", ">18<", ">1,000<"})
    EXPECT_NE(zeilen[0].find(teil), std::string::npos) << teil;
  // Dubois's index is 5/6 of his bouts won, printed with three decimals and a decimal comma.
  EXPECT_NE(zeilen[2].find(">0,833<"), std::string::npos);
  EXPECT_NE(d.Abschnitte[0].Bloecke[0].find("Aufsteiger: <b>4</b> (33%)"), std::string::npos);
  EXPECT_EQ(d.Text().find("Vorläufige"), std::string::npos);
  // While the stand is FristLaeuft the ranking is marked provisional; in the stand set before, it
  // is not.
  b.Z.Stand = TStand::FristLaeuft;
  EXPECT_NE(RanglistenDokument(b.Z).Text().find("Vorläufige"), std::string::npos);
}

TEST_F(DruckDokument, RankingOfTheDAStageIsTheSeedingList) {
  b.DurchgangFechten();
  b.DAFechten();
  // Stage 2 is the DA stage, where the ranking prints as the seeding list: no promotion zone and
  // no shading, and the head names the country column.
  b.Z.Stufe = 2;  // back in the DA stage
  TDruckDokument d = RanglistenDokument(b.Z);
  EXPECT_EQ(d.Titel, "Setzliste");
  EXPECT_EQ(d.Abschnitte[1].Bloecke.size(), 12u);
  EXPECT_EQ(d.Text().find("background-color"), std::string::npos);
  EXPECT_EQ(d.Text().find("Aufsteiger"), std::string::npos);
  EXPECT_NE(d.Abschnitte[1].Kopf.find(">Land<"), std::string::npos);
}

TEST_F(DruckDokument, ScoreSheetHasTheFencersAnEmptyMatrixAndTheBoutOrder) {
  // Pool 1 has 7 fencers. That gives 7 shaded diagonal cells and 7·6/2 = 21 bouts, and the empty
  // matrix holds no results.
  TDruckDokument d = PoolblattDokument(b.Z, 1);
  ASSERT_TRUE(d.Hinweis.empty());
  EXPECT_EQ(d.Titel, "Tableau Runde 1");
  std::string text = d.Text();
  InFolge(text, {"Runde 1 von 2", "7 Fechter", "Gefechte auf 5 Treffer", ">101<", "MÜLLER, Hans",
                 "GER FC Tauberbischofsheim", ">107<", "GRUBER, Sepp", "AUT Fechtclub Wien"});
  EXPECT_EQ(Anzahl(text, "background-color:#808080"), 7u) << "one shaded cell on the diagonal per fencer";
  EXPECT_EQ(text.find("V5"), std::string::npos);
  InFolge(text, {"Gefechtsfolge", "(21 Gefechte)", "1 – 4", "2 – 5", "3 – 6", "7 – 1", "4 – 7", "Unterschrift"});
  EXPECT_EQ(text.find("WEBER"), std::string::npos) << "only the pool asked for";

  // Pool 2 lists 10 bouts, which fits 5 fencers (5·4/2). Rounds 0 and 3 lie outside the two
  // rounds, so they give a note.
  EXPECT_NE(PoolblattDokument(b.Z, 2).Text().find("(10 Gefechte)"), std::string::npos);
  for (int runde : {0, 3}) EXPECT_FALSE(PoolblattDokument(b.Z, runde).Hinweis.empty());
}

TEST_F(DruckDokument, PassResultsShowEveryPoolFilledAndThenTheRanking) {
  b.DurchgangFechten();
  TDruckDokument d = DurchgangsDokument(b.Z);
  ASSERT_EQ(d.Abschnitte.size(), 3u);
  // The three sections are pool 1, pool 2 and the ranking of the pass; this is the block of pool
  // 2.
  const std::string& pool2 = d.Abschnitte[1].Bloecke[0];
  // Weber (ID 8) sits first in pool 2: four wins, 20 given, 7 received, +13, place 2 of the pass.
  InFolge(pool2, {"Runde 2", "WEBER, Otto", "<b>V5</b>", "<b>V5</b>", "<b>V5</b>", "<b>V5</b>", ">4<", ">20<", ">7<",
                  ">13<", ">1,000<", "<b>2</b>", "PETIT, Marc", "D2", "D2", "D2", "D2", "<b>11</b>"});
  // Five shaded diagonal cells, one for each fencer in pool 2.
  EXPECT_EQ(Anzahl(pool2, "background-color:#808080"), 5u);
  EXPECT_NE(d.Abschnitte[2].Kopf.find("Rangliste 1.Durchgang"), std::string::npos);
  EXPECT_EQ(d.Abschnitte[2].Bloecke.size(), 12u);

  // With no pools loaded the pass has nothing to print, so the document is only a note.
  b.Z.TableauListe.clear();
  EXPECT_FALSE(DurchgangsDokument(b.Z).Hinweis.empty());
}

TEST_F(DruckDokument, BoutSlipsOfATableauOneForEveryBout) {
  // A null tree is answered with a note before any other check.
  EXPECT_EQ(GefechtszettelDokument(b.Z, nullptr, 1).Hinweis, "Der Direktausscheid ist nicht geladen.");
  b.DurchgangFechten();
  b.DAFechten();
  TDruckDokument d = GefechtszettelDokument(b.Z, &b.Baum, 1, TZettelAuswahl::Alle);
  ASSERT_TRUE(d.Hinweis.empty());
  EXPECT_EQ(d.Titel, "Gefechtszettel Runde der letzten 16");
  ASSERT_EQ(d.Abschnitte.size(), 1u);
  EXPECT_TRUE(d.Abschnitte[0].Schnittlinien);
  const auto& zettel = d.Abschnitte[0].Bloecke;
  // A round of 16 has 8 bouts. With 12 fencers, 4 of the 16 slots are empty, which explains the 4
  // "kampflos" slips below.
  ASSERT_EQ(zettel.size(), 8u);
  // Bout 2 pairs seed 9 (Steiner) with seed 8 (Martin); bout 1 is Müller's bye.
  InFolge(zettel[1], {"Runde der letzten 16", "Gefechte auf 10 Treffer", "Gefecht Nr. 2", ">111<", "STEINER, Toni",
                      ">AUT<", "Fechtclub Wien", ">105<", "MARTIN, Luc", ">FRA<", "Schiedsrichter", "Unterschrift"});
  InFolge(zettel[0], {"Gefecht Nr. 1", "MÜLLER, Hans", "– kampflos –"});
  EXPECT_EQ(Anzahl(d.Text(), "– kampflos –"), 4u);

  // The final tableaux are printed from the final view; here "I" by position.
  TDruckDokument halbfinale = GefechtszettelDokument(b.Z, &b.Baum, b.Baum.Position('I'), TZettelAuswahl::Alle);
  EXPECT_EQ(Bloecke(halbfinale), 2u);
  InFolge(halbfinale.Text(), {"Gefecht Nr. 13", "MÜLLER", "VON BERG", "Gefecht Nr. 14", "DUBOIS", "WAGNER"});
  // Without a tableau: the bouts still open in ready tableaux; here none.
  EXPECT_EQ(GefechtszettelDokument(b.Z, &b.Baum, 0).Hinweis, "Es gibt keine offenen Gefechte.");
  // Bout 16 is occupied again without a result, which makes it the only open bout.
  b.Z.DAListe.Schreiben(16, TDAGefecht::Besetzt("1", "2"));
  TDruckDokument offen = GefechtszettelDokument(b.Z, &b.Baum, 0);
  ASSERT_EQ(Bloecke(offen), 1u);
  EXPECT_NE(offen.Text().find("Gefecht Nr. 16"), std::string::npos);
}

struct ZettelLauf : TDAFixture {};

// A whole competition with repechage and a bout for third place: every bout
// fenced has its slip, once, and the slip names its round as the fencers
// know it, never by the tableau's letter.
TEST_F(ZettelLauf, TheSlipsOfAWholeCompetitionCoverEveryFencedBoutOnceAndNameTheRound) {
  // Variant 5 with 32 fencers and a bout for third place. The first fencer wins every bout, and
  // the last bout of the last tableau must carry letter K.
  Anlegen(5, 32, true);
  const auto ersterGewinnt = [](const TDAGefecht&) { return true; };
  DASpielen(ersterGewinnt);
  ASSERT_FALSE(HasFatalFailure());
  FinaleSpielen(ersterGewinnt);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(baum.GefechtBuchstabe(baum.Tableau(baum.Anzahl()).LetztesGefecht()), 'K');

  const std::map<char, std::string> runden = {{'A', "Runde der letzten 32"},
                                              {'B', "Runde der letzten 16"},
                                              {'C', "Runde der letzten 8"},
                                              {'D', "Hoffnungslauf, 1. Runde"},
                                              {'E', "Hoffnungslauf, 2. Runde"},
                                              {'F', "Hoffnungslauf, 3. Runde"},
                                              {'G', "Hoffnungslauf, 4. Runde"},
                                              {'H', "Viertelfinale"},
                                              {'I', "Halbfinale"},
                                              {'J', "Gefecht um Platz 3"},
                                              {'K', "Finale"}};
  const TDruckDokument d = GefechtszettelDokument(z, &baum, 0, TZettelAuswahl::Alle);
  ASSERT_TRUE(d.Hinweis.empty()) << d.Hinweis;
  std::map<int, int> zettel;
  for (const TDruckAbschnitt& a : d.Abschnitte)
    for (const std::string& block : a.Bloecke) {
      // The bout number is read right after "Gefecht Nr. ", which is 12 characters long. The slip
      // must then name the round by its text, in bold, and never by "Tableau".
      const size_t nr = block.find("Gefecht Nr. ");
      ASSERT_NE(nr, std::string::npos) << block;
      const int n = std::stoi(block.substr(nr + 12));
      ++zettel[n];
      const auto runde = runden.find(baum.GefechtBuchstabe(n));
      ASSERT_NE(runde, runden.end()) << n;
      EXPECT_NE(block.find("<b>" + runde->second + "</b>"), std::string::npos) << n << ": " << block;
      EXPECT_EQ(block.find("Tableau"), std::string::npos) << n;
    }
  std::set<char> gefochten;
  for (int n = 1; n <= baum.Tableau(baum.Anzahl()).LetztesGefecht(); ++n) {
    const TDAGefecht g = Gefecht(n);
    // Bouts lacking two real fencers are skipped; every other bout must have exactly one slip.
    if (!IstFechter(g.Fechter1) || !IstFechter(g.Fechter2)) continue;
    gefochten.insert(baum.GefechtBuchstabe(n));
    EXPECT_EQ(zettel[n], 1) << "Gefecht " << n;
  }
  // Every round of the variant was fenced, the final ones included.
  EXPECT_EQ(gefochten.size(), runden.size());
  // A tableau printed alone is named the same way.
  EXPECT_EQ(GefechtszettelDokument(z, &baum, baum.Position('J'), TZettelAuswahl::Alle).Titel,
            "Gefechtszettel Gefecht um Platz 3");
}

// Brackets of 64 to 256, played to the end with a bout for third place.
struct TableauDruck : TDAFixture {
  // A failed ASSERT ends only Spielen, so each caller checks HasFatalFailure again. The final
  // tableau must end with a bout lettered K.
  void Spielen(int daArt, int anzahl, bool platz3 = true) {
    Anlegen(daArt, anzahl, platz3);
    ASSERT_FALSE(HasFatalFailure());
    DASpielen([](const TDAGefecht&) { return true; });
    ASSERT_FALSE(HasFatalFailure());
    FinaleSpielen([](const TDAGefecht&) { return true; });
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(baum.GefechtBuchstabe(baum.Tableau(baum.Anzahl()).LetztesGefecht()), 'K');
  }
  // The last block of a page is its foot, and an empty page gives an empty text.
  static std::string Letzter(const TDruckAbschnitt& a) { return a.Bloecke.empty() ? "" : a.Bloecke.back(); }
};

// Each page of a tableau names its round and part and says at its foot where
// winners and losers go: the bouts of a pairwise round, the whole of a seeded one.
TEST_F(TableauDruck, PagesOfSixteenBoutsNameTheirRoundAndWhereWinnersAndLosersGo) {
  struct TFall {
    char Buchstabe;
    int Teil, Teile;
    std::string Titel, Gefechte, Weiter;
  };
  // The expected foots are built from these pieces. For example, in the 256 bracket, bouts 1–16
  // feed 8 next bouts: 129–136 in the round of 128.
  const std::string sieger = "Die Sieger fechten ", verlierer = "<br>Die Verlierer ";
  const std::vector<std::tuple<int, int, std::vector<TFall>>> varianten = {
      {10,
       256,
       {{'L', 1, 8, "Runde der letzten 256, Teil 1 von 8", "Gefechte 1–16",
         sieger + "in der Runde der letzten 128, Gefechte 129–136." + verlierer +
             "belegen nach der Setzliste die Plätze 129–256."},
        {'L', 8, 8, "Runde der letzten 256, Teil 8 von 8", "Gefechte 113–128",
         sieger + "in der Runde der letzten 128, Gefechte 185–192."},
        {'M', 1, 4, "Runde der letzten 128, Teil 1 von 4", "Gefechte 129–144",
         sieger + "in der Runde der letzten 64, Gefechte 193–200." + verlierer +
             "belegen nach der Setzliste die Plätze 65–128."},
        {'H', 1, 1, "Viertelfinale", "Gefechte 249–252",
         sieger + "im Halbfinale, Gefechte 253–254." + verlierer + "belegen nach der Setzliste die Plätze 5–8."},
        {'I', 1, 1, "Halbfinale", "Gefechte 253–254",
         sieger + "im Finale, Gefecht 256." + verlierer + "fechten im Gefecht um Platz 3, Gefecht 255."},
        {'K', 1, 1, "Finale", "Gefecht 256", "Der Sieger belegt Platz 1, der Verlierer Platz 2."}}},
      {9,
       128,
       {{'M', 2, 4, "Runde der letzten 128, Teil 2 von 4", "Gefechte 17–32",
         sieger + "in der Runde der letzten 64, Gefechte 73–80."}}},
      {6,
       64,
       {{'N', 2, 2, "Runde der letzten 64, Teil 2 von 2", "Gefechte 17–32",
         sieger + "in der Runde der letzten 32, Gefechte 41–48." + verlierer +
             "belegen nach der Setzliste die Plätze 33–64."}}},
      {7,
       64,
       {{'N', 2, 2, "Runde der letzten 64, Teil 2 von 2", "Gefechte 17–32",
         sieger + "in der Runde der letzten 32, Gefechte 57–64." + verlierer +
             "fechten im Hoffnungslauf, 1. Runde, Gefechte 41–48."},
        {'O', 1, 1, "Hoffnungslauf, 1. Runde", "Gefechte 33–48",
         sieger + "im Hoffnungslauf, 2. Runde, Gefechte 65–80." + verlierer +
             "belegen nach der Setzliste die Plätze 49–64."},
        {'A', 1, 1, "Runde der letzten 32", "Gefechte 49–64",
         sieger + "in der Runde der letzten 16, Gefechte 81–88." + verlierer +
             "fechten im Hoffnungslauf, 2. Runde, Gefechte 65–80."},
        {'G', 1, 1, "Hoffnungslauf, 6. Runde", "Gefechte 113–116",
         sieger + "im Viertelfinale, Gefechte 117–120." + verlierer + "belegen nach der Setzliste die Plätze 9–12."}}},
      {8,
       64,
       {{'A', 1, 1, "Runde der letzten 32 (Tableau A)", "Gefechte 49–64",
         sieger + "in der Runde der letzten 32 (Tableau Q), Gefechte 81–96." + verlierer +
             "fechten im Hoffnungslauf, 2. Runde, Gefechte 65–80."},
        {'P', 1, 1, "Hoffnungslauf, 2. Runde", "Gefechte 65–80",
         sieger + "in der Runde der letzten 32 (Tableau Q), Gefechte 81–96." + verlierer +
             "belegen nach der Setzliste die Plätze 33–48."},
        {'Q', 1, 1, "Runde der letzten 32 (Tableau Q)", "Gefechte 81–96",
         sieger + "in der Runde der letzten 16, Gefechte 97–104." + verlierer +
             "belegen nach der Setzliste die Plätze 17–32."}}},
  };
  // Cases: variant, size, then the tableau letter, the page's part and the count of parts, the
  // expected title, bout range and foot text.
  for (const auto& [daArt, anzahl, faelle] : varianten) {
    SCOPED_TRACE(daArt);
    Spielen(daArt, anzahl);
    ASSERT_FALSE(HasFatalFailure());
    for (const TFall& f : faelle) {
      SCOPED_TRACE(f.Titel);
      const int k = baum.Position(f.Buchstabe);
      // Each case asks for one tableau, by its position, as a DATableau document. It checks the
      // number of pages, that the page asked for starts a new page, its head, and its foot.
      const TDruckDokument d = DokumentErstellen(z, &baum, "Tableau", {TDokument::DATableau, k});
      ASSERT_TRUE(d.Hinweis.empty()) << d.Hinweis;
      ASSERT_EQ(d.Abschnitte.size(), size_t(f.Teile));
      const TDruckAbschnitt& seite = d.Abschnitte[size_t(f.Teil - 1)];
      EXPECT_TRUE(seite.NeueSeite);
      InFolge(seite.Kopf, {"<b>" + f.Titel + "</b>", f.Gefechte});
      EXPECT_NE(Letzter(seite).find(f.Weiter), std::string::npos) << Letzter(seite);
    }
  }
}

// Every ready tableau, page by page: the pages cover every bout of the
// bracket once and in order, never more than 16 on a page.
TEST_F(TableauDruck, TheWholeBracketOfEverySizeCoversEveryBoutOnce) {
  for (const auto& [daArt, anzahl, seiten] :
       std::vector<std::tuple<int, int, size_t>>{{7, 64, 2 + 9 + 4}, {10, 256, 8 + 4 + 2 + 1 + 1 + 4}}) {
    SCOPED_TRACE(daArt);
    Spielen(daArt, anzahl);
    ASSERT_FALSE(HasFatalFailure());
    const TDruckDokument d = TableauDokument(z, &baum, 0);
    EXPECT_EQ(d.Titel, "Tableau");
    ASSERT_EQ(d.Abschnitte.size(), seiten);
    int naechstes = 1;
    for (const TDruckAbschnitt& seite : d.Abschnitte) {
      // Matches either "Gefecht n" or a range "Gefechte n–m". Without a range, the page's last
      // bout equals its first.
      const std::regex gefechte("Gefechte? (\\d+)(–(\\d+))?");
      std::smatch treffer;
      ASSERT_TRUE(std::regex_search(seite.Kopf, treffer, gefechte)) << seite.Kopf;
      const int von = std::stoi(treffer[1]), bis = treffer[3].matched ? std::stoi(treffer[3]) : von;
      EXPECT_EQ(von, naechstes);
      EXPECT_LE(bis - von + 1, 16);
      // A page has one block per bout plus one for its foot, and each bout block carries its
      // number in bold.
      ASSERT_EQ(seite.Bloecke.size(), size_t(bis - von + 2)) << "the bouts and the foot";
      for (int n = von; n <= bis; ++n)
        EXPECT_NE(seite.Bloecke[size_t(n - von)].find("<b>" + std::to_string(n) + "</b>"), std::string::npos) << n;
      naechstes = bis + 1;
    }
    // Pages must follow one another without gap or overlap and end at the bracket's last bout.
    EXPECT_EQ(naechstes, baum.Tableau(baum.Anzahl()).LetztesGefecht() + 1);
  }
  // Bout 1 of the 256: seed 1 beat seed 256. Number, rank, name, result, the
  // winner's column, then the loser's row.
  InFolge(TableauDokument(z, &baum, 1).Abschnitte[0].Bloecke[0],
          {"<b>1</b>", ">1<", "<b>NAME1</b>, Vorname", "<b>V10</b>", "<b>NAME1</b>", ">256<",
           "<b>NAME256</b>, Vorname", "D04"});
}

// Without a bout for third place the semi-finals' losers share place 3. In
// the DA view, before the final view lays the semi-finals out, the
// quarter-final already names their bouts.
TEST_F(TableauDruck, WithoutABoutForThirdPlaceTheSemiFinalLosersShareIt) {
  // Variant 6 with 64 fencers and no bout for third place. Only the DA is fenced, so the tree
  // still has its DA rows and the final view is not yet laid out.
  Anlegen(6, 64, false);
  ASSERT_FALSE(HasFatalFailure());
  DASpielen([](const TDAGefecht&) { return true; });
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(baum.Anzahl(), baum.VariantenZeilen());
  const TDruckDokument viertel = TableauDokument(z, &baum, baum.Position('H'));
  ASSERT_EQ(viertel.Abschnitte.size(), 1u);
  EXPECT_NE(Letzter(viertel.Abschnitte[0]).find("Die Sieger fechten im Halbfinale, Gefechte 61–62."),
            std::string::npos);
  FinaleSpielen([](const TDAGefecht&) { return true; });
  ASSERT_FALSE(HasFatalFailure());
  const TDruckDokument d = TableauDokument(z, &baum, 0);
  EXPECT_EQ(d.Text().find("Gefecht um Platz 3"), std::string::npos);
  // Sections count back from the end: the final is last, and the second-last section is the
  // semi-final.
  const TDruckAbschnitt& halbfinale = d.Abschnitte[d.Abschnitte.size() - 2];
  InFolge(halbfinale.Kopf, {"<b>Halbfinale</b>", "Gefechte 61–62"});
  EXPECT_NE(Letzter(halbfinale).find("Die Sieger fechten im Finale, Gefecht 64.<br>Die Verlierer belegen gemeinsam Platz 3."),
            std::string::npos);
}

// A whole run of 256: a slip for each of the 128 bouts of the first table,
// and the result list with every entrant and the two not promoted, each
// with his place and the round that gave it.
TEST_F(TableauDruck, AWholeRunOf256PrintsEverySlipAndEveryPlace) {
  Spielen(10, 256);
  ASSERT_FALSE(HasFatalFailure());
  const TDruckDokument zettel = GefechtszettelDokument(z, &baum, 1, TZettelAuswahl::Alle);
  EXPECT_EQ(zettel.Titel, "Gefechtszettel Runde der letzten 256");
  // The first table of 256 has 128 bouts. Its slips are numbered 1 to 128 in order.
  ASSERT_EQ(Bloecke(zettel), 128u);
  for (int n = 1; n <= 128; ++n)
    InFolge(zettel.Abschnitte[0].Bloecke[size_t(n - 1)],
            {"<b>Runde der letzten 256</b>", "Gefecht Nr. " + std::to_string(n) + "<"});

  const TDruckDokument liste = ErgebnislistenDokument(z);
  ASSERT_EQ(liste.Abschnitte.size(), 2u);
  const auto& zeilen = liste.Abschnitte[0].Bloecke;
  // The list has 258 rows: the 256 who entered the DA and the 2 who were not promoted.
  ASSERT_EQ(zeilen.size(), 258u);
  const std::vector<std::pair<int, std::string>> runden = {
      {2, "Finale"},
      {4, "Gefecht um Platz 3"},
      {8, "Viertelfinale"},
      {16, "Runde der letzten 16"},
      {32, "Runde der letzten 32"},
      {64, "Runde der letzten 64"},
      {128, "Runde der letzten 128"},
      {256, "Runde der letzten 256"},
      {258, "1.Durchgang"}};
  // Each place takes the round of the first threshold at or above it. For example, place 5 falls
  // under 8 (Viertelfinale), place 3 under 4 (Gefecht um Platz 3), and place 257 under 258
  // (1.Durchgang).
  for (int platz = 1; platz <= 258; ++platz) {
    const std::string& runde =
        std::find_if(runden.begin(), runden.end(), [&](const auto& r) { return platz <= r.first; })->second;
    InFolge(zeilen[size_t(platz - 1)], {"<b>" + std::to_string(platz) + ".</b>", ">" + runde + "<"});
  }
  EXPECT_NE(liste.Abschnitte[1].Bloecke[0].find("258 von 258 Teilnehmern platziert"), std::string::npos);
}

TEST_F(DruckDokument, TheEverydaySlipsLeaveOutByesAndFencedBouts) {
  b.DurchgangFechten();
  b.DAFechten();
  // The default selection leaves out fenced bouts and byes, so a fully fenced DA gives only a
  // note.
  EXPECT_EQ(GefechtszettelDokument(b.Z, &b.Baum, 1).Hinweis, "Es gibt keine offenen Gefechte.");
  // Bout 2 not yet fenced, bout 1's bye undecided as an older file may hold it.
  const TDAGefecht zwei = b.Z.DAListe.Gefecht(2);
  const TDAGefecht eins = b.Z.DAListe.Gefecht(1);
  // Bout 1 is a bye, so its second fencer is "0". Rewriting it as occupied without a result still
  // must not give it a slip.
  ASSERT_EQ(eins.Fechter2, "0");
  b.Z.DAListe.Schreiben(2, TDAGefecht::Besetzt(zwei.Fechter1, zwei.Fechter2));
  b.Z.DAListe.Schreiben(1, TDAGefecht::Besetzt(eins.Fechter1, eins.Fechter2));
  // Tableau 1 and position 0, meaning all ready tableaux, both yield only bout 2, the bout still
  // unfenced.
  for (int position : {1, 0}) {
    TDruckDokument offen = GefechtszettelDokument(b.Z, &b.Baum, position);
    ASSERT_EQ(Bloecke(offen), 1u) << position;
    EXPECT_NE(offen.Text().find("Gefecht Nr. 2<"), std::string::npos) << position;
  }
  // The selection Alle prints all 8 slips of the tableau, byes and fenced bouts included.
  EXPECT_EQ(Bloecke(GefechtszettelDokument(b.Z, &b.Baum, 1, TZettelAuswahl::Alle)), 8u);
  EXPECT_EQ(DokumentErstellen(b.Z, &b.Baum, "Gefechtszettel", {TDokument::AlleZettel, 1}).Abschnitte.size(), 1u);
}

TEST_F(DruckDokument, FinalShowsTheBracketWithResultsAndPlacesOneToEight) {
  // Before the DA is fenced there is no final to show, so the document is only a note.
  EXPECT_FALSE(FinalDokument(b.Z, &b.Baum).Hinweis.empty());
  b.DurchgangFechten();
  b.DAFechten();
  TDruckDokument d = FinalDokument(b.Z, &b.Baum);
  ASSERT_TRUE(d.Hinweis.empty());
  // Sections: the bracket from quarter-final to winner, the bout for third place, and the table of
  // places 1 to 8.
  ASSERT_EQ(d.Abschnitte.size(), 3u);
  InFolge(d.Abschnitte[0].Bloecke[0],
          {"Viertelfinale", "Halbfinale", "Finale", "Sieger", "Gefecht 9", "<b>MÜLLER, Hans</b>", "<b>V10</b>",
           "STEINER, Toni", "D04", "Gefecht 13", "Gefecht 16", "<b>MÜLLER, Hans</b>", "<b>V10</b>", "DUBOIS, Jean",
           "<b>MÜLLER, Hans</b>", "Gefecht 10", "Gefecht 11", "Gefecht 14", "Gefecht 12"});
  InFolge(d.Abschnitte[1].Bloecke[0], {"Gefecht um Platz 3", "Gefecht 15", "<b>VON BERG, Karl</b>", "WAGNER, Paul"});
  ASSERT_EQ(d.Abschnitte[2].Bloecke.size(), 8u);
  InFolge(d.Abschnitte[2].Kopf, {"Plätze 1 bis 8", "Platz", "Name"});
  InFolge(d.Abschnitte[2].Bloecke[7], {"8.", "Petit, Marc", "FRA"});
  std::string plaetze;
  for (const auto& zeile : d.Abschnitte[2].Bloecke) plaetze += zeile;
  InFolge(plaetze, {"1.", "Müller", "2.", "Dubois", "3.", "von Berg", "4.", "Wagner", "5.", "Weber", "6.", "Bernard",
                    "7.", "Steiner", "8.", "Petit"});
  // Without the bout for third place the bracket ends with the final.
  b.Z.WettListe.Schreiben("Platz3", "");
  EXPECT_EQ(FinalDokument(b.Z, &b.Baum).Text().find("Gefecht um Platz 3"), std::string::npos);
}

TEST_F(DruckDokument, ResultListOrdersEveryPlacedParticipantWithTheStageOfHisPlace) {
  EXPECT_EQ(ErgebnislistenDokument(b.Z).Hinweis, "Es hat noch kein Teilnehmer einen Platz.");
  b.DurchgangFechten();
  // After the pass alone, every place comes from the pass and is labelled with the pass.
  InFolge(ErgebnislistenDokument(b.Z).Text(), {"1.", "Müller", "1.Durchgang", "12.", "Gruber", "1.Durchgang"});
  b.DAFechten();
  TDruckDokument d = ErgebnislistenDokument(b.Z);
  ASSERT_EQ(d.Abschnitte[0].Bloecke.size(), 12u);
  InFolge(d.Text(), {"1.",
                     "Müller, Hans",
                     "GER",
                     "FC Tauberbischofsheim",
                     "Finale",
                     "2.",
                     "Dubois",
                     "Finale",
                     "3.",
                     "von Berg",
                     "Gefecht um Platz 3",
                     "4.",
                     "Wagner",
                     "Gefecht um Platz 3",
                     "5.",
                     "Weber",
                     "Viertelfinale",
                     "8.",
                     "Petit",
                     "Viertelfinale",
                     "9.",
                     "Huber",
                     "Runde der letzten 16",
                     "12.",
                     "Gruber",
                     "Runde der letzten 16",
                     "12 von 12 Teilnehmern platziert"});
  struct TFall {
    char Runde;
    int32_t DAArt;
    const char* Text;
  };
  // A digit names a pass. A letter's text depends on the variant, so F is the third repechage
  // round in variant 5 but the first in variant 3. Variant 0 gives "Direktausscheid" and a blank
  // round gives empty text.
  const TFall faelle[] = {
      {'3', 5, "3.Durchgang"},
      {'A', 5, "Runde der letzten 32"},
      {'B', 4, "Runde der letzten 16"},
      {'C', 5, "Runde der letzten 8"},
      {'D', 5, "Hoffnungslauf, 1. Runde"},
      {'E', 5, "Hoffnungslauf, 2. Runde"},
      {'F', 5, "Hoffnungslauf, 3. Runde"},
      {'G', 5, "Hoffnungslauf, 4. Runde"},
      {'F', 3, "Hoffnungslauf, 1. Runde"},
      {'G', 3, "Hoffnungslauf, 2. Runde"},
      {'B', 2, "Runde der letzten 16"},
      {'H', 2, "Viertelfinale"},
      {'K', 5, "Finale"},
      {'E', 0, "Direktausscheid"},
      {' ', 5, ""},
  };
  for (const TFall& f : faelle) EXPECT_EQ(EndRundenText(f.Runde, f.DAArt), f.Text) << f.Runde << f.DAArt;
}

TEST_F(DruckDokument, CertificatesOnePagePerFencerPlacedOneToEight) {
  // With no places yet, the document is only a note.
  EXPECT_EQ(UrkundenDokument(b.Z).Hinweis, "Es hat noch kein Fechter einen Platz von 1 bis 8.");
  b.DurchgangFechten();
  b.DAFechten();
  TDruckDokument d = UrkundenDokument(b.Z);
  ASSERT_EQ(d.Abschnitte.size(), 8u);
  // A certificate is handed out as it is: no list header, title or page number.
  EXPECT_TRUE(d.OhneRahmen);
  for (const auto& seite : d.Abschnitte) {
    EXPECT_TRUE(seite.NeueSeite);
    EXPECT_EQ(seite.Bloecke.size(), 1u);
  }
  InFolge(d.Abschnitte[0].Bloecke[0],
          {"URKUNDE", "Großer Preis von Tauberbischofsheim", "Herrendegen Einzel", "Degen", "Hans Müller",
           "FC Tauberbischofsheim (GER)", "1. Platz", "Tauberbischofsheim, 14.03.2025", "Turnierleitung"});
  InFolge(d.Abschnitte[7].Bloecke[0], {"Marc Petit", "8. Platz"});
}

TEST_F(DruckDokument, TitlesNameTheirDocumentsAndXIsLeftToTheView) {
  // Known titles choose their document. Unknown and empty titles fall to NachTitel, leaving the
  // choice to the view.
  const std::vector<std::pair<std::string, TDokument>> faelle = {{"Meldeliste", TDokument::Teilnehmerliste},
                                                                 {"Teilnehmerliste", TDokument::Teilnehmerliste},
                                                                 {"Auf-/Absteiger", TDokument::Rangliste},
                                                                 {"Durchgangsergebnisse", TDokument::Durchgang},
                                                                 {"Gefechtszettel", TDokument::Gefechtszettel},
                                                                 {"Ergebnisliste", TDokument::Ergebnisliste},
                                                                 {"x", TDokument::NachTitel},
                                                                 {"", TDokument::NachTitel}};
  for (const auto& [titel, dokument] : faelle) EXPECT_EQ(DokumentZumTitel(titel), dokument) << titel;
  // An unknown title with no explicit document yields a note. An explicit Poolblatt 2 is built
  // whatever the title says.
  EXPECT_FALSE(DokumentErstellen(b.Z, nullptr, "x", {}).Hinweis.empty());
  EXPECT_EQ(DokumentErstellen(b.Z, nullptr, "x", {TDokument::Poolblatt, 2}).Titel, "Tableau Runde 2");
}

TEST_F(DruckDokument, BuildingDocumentsLeavesStateAndFilesAsTheyWere) {
  b.DurchgangFechten();
  b.DAFechten();
  // The current participant is chosen first, so the test can check that building documents does
  // not move it.
  b.Z.SucheTeiln("5");
  std::string dateien = b.Ordner.Lesen("Turnier/Wettbewerb1/Teilnehmer.txt") +
                        b.Ordner.Lesen("Turnier/Wettbewerb1/DA.txt") +
                        b.Ordner.Lesen("Turnier/Wettbewerb1/Runden2.txt");
  auto tableaus = b.Z.TableauListe;
  auto da = b.Z.DAListe;
  // Every document kind is built once. Afterwards the state, the saved files and the operator's
  // messages must be as they were.
  for (TDokument art : {TDokument::Teilnehmerliste, TDokument::Rangliste, TDokument::Poolblatt, TDokument::Durchgang,
                        TDokument::Gefechtszettel, TDokument::Finale, TDokument::Ergebnisliste, TDokument::Urkunden})
    DokumentErstellen(b.Z, &b.Baum, "x", {art, 1});
  EXPECT_EQ(b.Z.AktTeiln, b.Z.SucheTeiln("5"));
  EXPECT_EQ(b.Z.TableauListe, tableaus);
  EXPECT_EQ(b.Z.DAListe, da);
  EXPECT_EQ(b.Ordner.Lesen("Turnier/Wettbewerb1/Teilnehmer.txt") + b.Ordner.Lesen("Turnier/Wettbewerb1/DA.txt") +
                b.Ordner.Lesen("Turnier/Wettbewerb1/Runden2.txt"),
            dateien);
  EXPECT_TRUE(b.Bediener.Meldungen.empty());
}

TEST(DokumentDateiname, NamesCompetitionDocumentAndPassSoNoneOverwritesAnother) {
  // Builds a document with only the three fields the file name is made from.
  auto dokument = [](std::string wettbewerb, std::string titel, std::string stufe) {
    TDruckDokument d;
    d.Wettbewerb = std::move(wettbewerb);
    d.Titel = std::move(titel);
    d.Stufe = std::move(stufe);
    return d;
  };
  // Parts are joined with " – ". The stage is left out in the Meldeliste and Finale cases and an
  // empty competition drops its part. Slashes and other path characters are removed, and a bare
  // ".." vanishes.
  const std::vector<std::pair<TDruckDokument, std::string>> faelle = {
      {dokument("Herrendegen", "Auf- / Absteiger", "2.Durchgang"), "Herrendegen – Auf- Absteiger – 2.Durchgang"},
      {dokument("Damenflorett", "Auf- / Absteiger", "2.Durchgang"), "Damenflorett – Auf- Absteiger – 2.Durchgang"},
      {dokument("Herrendegen", "Auf- / Absteiger", "1.Durchgang"), "Herrendegen – Auf- Absteiger – 1.Durchgang"},
      {dokument("Herrendegen", "Meldeliste", "Meldungen"), "Herrendegen – Meldeliste"},
      {dokument("Herrendegen", "Finale", "Finale"), "Herrendegen – Finale"},
      {dokument("", "Ergebnisliste", "Direktausscheid"), "Ergebnisliste – Direktausscheid"},
      // What an operator may type as a competition's name is no path.
      {dokument("../../Herren/Degen: A*\t\"B\"?", "Setzliste", "1.Durchgang"),
       "Herren Degen A B – Setzliste – 1.Durchgang"},
      {dokument("..", "Setzliste", "1.Durchgang"), "Setzliste – 1.Durchgang"},
  };
  for (const auto& [d, name] : faelle) EXPECT_EQ(DokumentDateiname(d), name) << d.Wettbewerb << d.Titel;
}

}  // namespace

// The journal prints as its dialog shows it: newest first, only the lines
// holding the filter; the tournament's is a document of its own.
TEST_F(DruckDokument, TheJournalPrintsNewestFirstAndFiltered) {
  // All three lines get the same fixed time, so they are told apart by order. A false result from
  // ProtokollEintragen is what these assertions accept.
  const auto zeit = std::chrono::system_clock::from_time_t(1'700'000'000);
  ASSERT_FALSE(ProtokollEintragen(b.Z.WettbewerbPfad(), "Teilnehmer angemeldet: Meyer, Jan", zeit));
  ASSERT_FALSE(ProtokollEintragen(b.Z.WettbewerbPfad(), "Teilnehmer angemeldet: M\xfcller, Eva", zeit));
  ASSERT_FALSE(ProtokollEintragen(b.Z.WettbewerbPfad(), "Runde 1: Meyer\x96Schulz V5/D3 (vorher D4/V5)", zeit));
  TDruckDokument d = DokumentErstellen(b.Z, nullptr, "Protokoll", {TDokument::Protokoll});
  EXPECT_EQ(d.Titel, "Protokoll");
  EXPECT_EQ(Bloecke(d), 3u);
  // The line written last is printed first.
  InFolge(d.Text(), {"Zeit", "Änderung", "Runde 1: Meyer–Schulz V5/D3 (vorher D4/V5)", "Müller, Eva", "Meyer, Jan"});

  // The filter matches "Meyer" written in any case, so it keeps Meyer's two lines plus one block
  // noting the filter.
  d = DokumentErstellen(b.Z, nullptr, "Protokoll", {TDokument::Protokoll, 0, "MEYER"});
  EXPECT_EQ(Bloecke(d), 3u);  // two lines and the note of the filter
  EXPECT_EQ(d.Text().find("Müller"), std::string::npos);
  EXPECT_NE(d.Text().find("Nur Zeilen mit „MEYER“"), std::string::npos);
  EXPECT_EQ(DokumentErstellen(b.Z, nullptr, "Protokoll", {TDokument::Protokoll, 0, "fehlt"}).Hinweis,
            "Keine Zeile des Protokolls enthält „fehlt“.");
  // Nothing was written to the tournament journal, so its document is only a note.
  d = DokumentErstellen(b.Z, nullptr, "Turnierprotokoll", {TDokument::Turnierprotokoll});
  EXPECT_EQ(d.Hinweis, "Das Protokoll enthält noch keine Zeile.");
}
