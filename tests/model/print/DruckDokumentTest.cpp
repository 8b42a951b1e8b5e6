#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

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

size_t Anzahl(const std::string& text, const std::string& teil) {
  size_t n = 0;
  for (size_t p = text.find(teil); p != std::string::npos; p = text.find(teil, p + teil.size())) ++n;
  return n;
}

// The texts appear in this order in the document.
void InFolge(const std::string& text, const std::vector<std::string>& teile) {
  size_t ab = 0;
  for (const std::string& teil : teile) {
    size_t p = text.find(teil, ab);
    ASSERT_NE(p, std::string::npos) << "'" << teil << "' fehlt oder steht zu früh";
    ab = p + teil.size();
  }
}

size_t Bloecke(const TDruckDokument& d) {
  size_t n = 0;
  for (const auto& a : d.Abschnitte) n += a.Bloecke.size();
  return n;
}

struct DruckDokument : ::testing::Test {
  TDruckBeispiel b;
};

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
  EXPECT_EQ(liste.Bloecke[3].find(">0<"), std::string::npos);
  EXPECT_EQ(d.Text().find("<b>rg"), std::string::npos) << "markup in a name must be escaped";
  EXPECT_NE(d.Abschnitte[1].Bloecke[0].find("12 Teilnehmer, davon 11 anwesend"), std::string::npos);
  b.Z.TeilnListe.clear();
  EXPECT_EQ(TeilnehmerlistenDokument(b.Z, "Meldeliste").Hinweis, "Die Liste enthält noch keine Teilnehmer.");
}

TEST_F(DruckDokument, RankingMarksThePromotionZoneAndSaysWhileItIsProvisional) {
  b.DurchgangFechten();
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
  EXPECT_NE(zeilen[2].find(">0,833<"), std::string::npos);
  EXPECT_NE(d.Abschnitte[0].Bloecke[0].find("Aufsteiger: <b>4</b> (33%)"), std::string::npos);
  EXPECT_EQ(d.Text().find("Vorläufige"), std::string::npos);
  b.Z.Stand = TStand::FristLaeuft;
  EXPECT_NE(RanglistenDokument(b.Z).Text().find("Vorläufige"), std::string::npos);
}

TEST_F(DruckDokument, RankingOfTheDAStageIsTheSeedingList) {
  b.DurchgangFechten();
  b.DAFechten();
  b.Z.Stufe = 2;  // back in the DA stage
  TDruckDokument d = RanglistenDokument(b.Z);
  EXPECT_EQ(d.Titel, "Setzliste");
  EXPECT_EQ(d.Abschnitte[1].Bloecke.size(), 12u);
  EXPECT_EQ(d.Text().find("background-color"), std::string::npos);
  EXPECT_EQ(d.Text().find("Aufsteiger"), std::string::npos);
  EXPECT_NE(d.Abschnitte[1].Kopf.find(">Land<"), std::string::npos);
}

TEST_F(DruckDokument, ScoreSheetHasTheFencersAnEmptyMatrixAndTheBoutOrder) {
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

  EXPECT_NE(PoolblattDokument(b.Z, 2).Text().find("(10 Gefechte)"), std::string::npos);
  for (int runde : {0, 3}) EXPECT_FALSE(PoolblattDokument(b.Z, runde).Hinweis.empty());
}

TEST_F(DruckDokument, PassResultsShowEveryPoolFilledAndThenTheRanking) {
  b.DurchgangFechten();
  TDruckDokument d = DurchgangsDokument(b.Z);
  ASSERT_EQ(d.Abschnitte.size(), 3u);
  const std::string& pool2 = d.Abschnitte[1].Bloecke[0];
  // Weber (ID 8) sits first in pool 2: four wins, 20 given, 7 received, +13, place 2 of the pass.
  InFolge(pool2, {"Runde 2", "WEBER, Otto", "<b>V5</b>", "<b>V5</b>", "<b>V5</b>", "<b>V5</b>", ">4<", ">20<", ">7<",
                  ">13<", ">1,000<", "<b>2</b>", "PETIT, Marc", "D2", "D2", "D2", "D2", "<b>11</b>"});
  EXPECT_EQ(Anzahl(pool2, "background-color:#808080"), 5u);
  EXPECT_NE(d.Abschnitte[2].Kopf.find("Rangliste 1.Durchgang"), std::string::npos);
  EXPECT_EQ(d.Abschnitte[2].Bloecke.size(), 12u);

  b.Z.TableauListe.clear();
  EXPECT_FALSE(DurchgangsDokument(b.Z).Hinweis.empty());
}

TEST_F(DruckDokument, BoutSlipsOfATableauOneForEveryBout) {
  EXPECT_EQ(GefechtszettelDokument(b.Z, nullptr, 1).Hinweis, "Der Direktausscheid ist nicht geladen.");
  b.DurchgangFechten();
  b.DAFechten();
  TDruckDokument d = GefechtszettelDokument(b.Z, &b.Baum, 1, TZettelAuswahl::Alle);
  ASSERT_TRUE(d.Hinweis.empty());
  EXPECT_EQ(d.Titel, "Gefechtszettel Runde der letzten 16");
  ASSERT_EQ(d.Abschnitte.size(), 1u);
  EXPECT_TRUE(d.Abschnitte[0].Schnittlinien);
  const auto& zettel = d.Abschnitte[0].Bloecke;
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

TEST_F(DruckDokument, TheEverydaySlipsLeaveOutByesAndFencedBouts) {
  b.DurchgangFechten();
  b.DAFechten();
  EXPECT_EQ(GefechtszettelDokument(b.Z, &b.Baum, 1).Hinweis, "Es gibt keine offenen Gefechte.");
  // Bout 2 not yet fenced, bout 1's bye undecided as an older file may hold it.
  const TDAGefecht zwei = b.Z.DAListe.Gefecht(2);
  const TDAGefecht eins = b.Z.DAListe.Gefecht(1);
  ASSERT_EQ(eins.Fechter2, "0");
  b.Z.DAListe.Schreiben(2, TDAGefecht::Besetzt(zwei.Fechter1, zwei.Fechter2));
  b.Z.DAListe.Schreiben(1, TDAGefecht::Besetzt(eins.Fechter1, eins.Fechter2));
  for (int position : {1, 0}) {
    TDruckDokument offen = GefechtszettelDokument(b.Z, &b.Baum, position);
    ASSERT_EQ(Bloecke(offen), 1u) << position;
    EXPECT_NE(offen.Text().find("Gefecht Nr. 2<"), std::string::npos) << position;
  }
  EXPECT_EQ(Bloecke(GefechtszettelDokument(b.Z, &b.Baum, 1, TZettelAuswahl::Alle)), 8u);
  EXPECT_EQ(DokumentErstellen(b.Z, &b.Baum, "Gefechtszettel", {TDokument::AlleZettel, 1}).Abschnitte.size(), 1u);
}

TEST_F(DruckDokument, FinalShowsTheBracketWithResultsAndPlacesOneToEight) {
  EXPECT_FALSE(FinalDokument(b.Z, &b.Baum).Hinweis.empty());
  b.DurchgangFechten();
  b.DAFechten();
  TDruckDokument d = FinalDokument(b.Z, &b.Baum);
  ASSERT_TRUE(d.Hinweis.empty());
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
  const std::vector<std::pair<std::string, TDokument>> faelle = {{"Meldeliste", TDokument::Teilnehmerliste},
                                                                 {"Teilnehmerliste", TDokument::Teilnehmerliste},
                                                                 {"Auf-/Absteiger", TDokument::Rangliste},
                                                                 {"Durchgangsergebnisse", TDokument::Durchgang},
                                                                 {"Gefechtszettel", TDokument::Gefechtszettel},
                                                                 {"Ergebnisliste", TDokument::Ergebnisliste},
                                                                 {"x", TDokument::NachTitel},
                                                                 {"", TDokument::NachTitel}};
  for (const auto& [titel, dokument] : faelle) EXPECT_EQ(DokumentZumTitel(titel), dokument) << titel;
  EXPECT_FALSE(DokumentErstellen(b.Z, nullptr, "x", {}).Hinweis.empty());
  EXPECT_EQ(DokumentErstellen(b.Z, nullptr, "x", {TDokument::Poolblatt, 2}).Titel, "Tableau Runde 2");
}

TEST_F(DruckDokument, BuildingDocumentsLeavesStateAndFilesAsTheyWere) {
  b.DurchgangFechten();
  b.DAFechten();
  b.Z.SucheTeiln("5");
  std::string dateien = b.Ordner.Lesen("Turnier/Wettbewerb1/Teilnehmer.txt") +
                        b.Ordner.Lesen("Turnier/Wettbewerb1/DA.txt") +
                        b.Ordner.Lesen("Turnier/Wettbewerb1/Runden2.txt");
  auto tableaus = b.Z.TableauListe;
  auto da = b.Z.DAListe;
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
  auto dokument = [](std::string wettbewerb, std::string titel, std::string stufe) {
    TDruckDokument d;
    d.Wettbewerb = std::move(wettbewerb);
    d.Titel = std::move(titel);
    d.Stufe = std::move(stufe);
    return d;
  };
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
  const auto zeit = std::chrono::system_clock::from_time_t(1'700'000'000);
  ASSERT_FALSE(ProtokollEintragen(b.Z.WettbewerbPfad(), "Teilnehmer angemeldet: Meyer, Jan", zeit));
  ASSERT_FALSE(ProtokollEintragen(b.Z.WettbewerbPfad(), "Teilnehmer angemeldet: M\xfcller, Eva", zeit));
  ASSERT_FALSE(ProtokollEintragen(b.Z.WettbewerbPfad(), "Runde 1: Meyer\x96Schulz V5/D3 (vorher D4/V5)", zeit));
  TDruckDokument d = DokumentErstellen(b.Z, nullptr, "Protokoll", {TDokument::Protokoll});
  EXPECT_EQ(d.Titel, "Protokoll");
  EXPECT_EQ(Bloecke(d), 3u);
  InFolge(d.Text(), {"Zeit", "Änderung", "Runde 1: Meyer–Schulz V5/D3 (vorher D4/V5)", "Müller, Eva", "Meyer, Jan"});

  d = DokumentErstellen(b.Z, nullptr, "Protokoll", {TDokument::Protokoll, 0, "MEYER"});
  EXPECT_EQ(Bloecke(d), 3u);  // two lines and the note of the filter
  EXPECT_EQ(d.Text().find("Müller"), std::string::npos);
  EXPECT_NE(d.Text().find("Nur Zeilen mit „MEYER“"), std::string::npos);
  EXPECT_EQ(DokumentErstellen(b.Z, nullptr, "Protokoll", {TDokument::Protokoll, 0, "fehlt"}).Hinweis,
            "Keine Zeile des Protokolls enthält „fehlt“.");
  d = DokumentErstellen(b.Z, nullptr, "Turnierprotokoll", {TDokument::Turnierprotokoll});
  EXPECT_EQ(d.Hinweis, "Das Protokoll enthält noch keine Zeile.");
}
