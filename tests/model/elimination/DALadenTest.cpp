/*
 * Tests the loading and storing of the DA.txt bracket file. The cases are a missing or unreadable
 * file, a store after another competition was opened, the round trip of every value form, bouts
 * whose text makes them undecided, a fencer unknown to the participants, and large brackets
 * damaged by hand. DALaden writes a bracket of its own through BoutAchtAus; DAGrossBeschaedigt
 * runs each hand edit from GrosseBeschaedigungen on a played large bracket and checks the message
 * and the kept copy.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "DAFixture.h"
#include "model/state/TextDatei.h"

namespace {

struct DALaden : TDAFixture {
  const char* datei = "Turnier/Wettbewerb1/DA.txt";
  // A variant-2 bracket whose tableau B is complete except for bout 8, which
  // holds the given value.
  void BoutAchtAus(const std::string& wert) {
    std::string inhalt;
    for (int n = 1; n <= 7; ++n) {
      // Bout n pairs 100 + n with 117 - n, e.g. 101 against 116 and 107 against 110, and the upper
      // fencer wins each.
      int oben = 100 + n, unten = 117 - n;
      inhalt += std::to_string(n) + "=" + std::to_string(oben) + "|" + std::to_string(unten) + "|V10|D04|\r\n";
    }
    // "fehlt" leaves the line of bout 8 out entirely, instead of writing it empty.
    if (wert != "fehlt") inhalt += "8=" + wert + "\r\n";
    ordner.Schreiben(datei, inhalt);
    ASSERT_TRUE(baum.DALaden());
  }
};

}  // namespace

TEST_F(DALaden, AMissingFileIsReportedAndNeverWrittenLater) {
  Anlegen(2, 16);
  Spielen(1);
  ASSERT_TRUE(baum.DASpeichern());
  std::filesystem::remove(ordner.Pfad() / datei);
  bediener.Meldungen.clear();

  // Loading fails with one message naming the file and the system error text, and the bracket
  // stays empty.
  EXPECT_FALSE(baum.DALaden());
  ASSERT_EQ(bediener.Meldungen.size(), 1u);
  EXPECT_NE(bediener.Meldungen[0].find("DA.txt"), std::string::npos);
  EXPECT_NE(bediener.Meldungen[0].find(FehlerText(std::make_error_code(std::errc::no_such_file_or_directory))),
            std::string::npos);
  EXPECT_FALSE(baum.Geladen());
  EXPECT_EQ(baum.Anzahl(), 0);
  EXPECT_EQ(z.DAListe.Anzahl(), 0u);
  EXPECT_FALSE(baum.TableauBereit(1));
  // With nothing loaded, storing refuses, so the deleted file is not written again.
  EXPECT_FALSE(baum.DASpeichern());
  EXPECT_FALSE(ordner.Existiert(datei));
}

TEST_F(DALaden, AnUnreadableFileIsReportedAndKept) {
  Anlegen(2, 16);
  std::filesystem::remove(ordner.Pfad() / datei);
  // A directory in place of DA.txt cannot be read as a file.
  std::filesystem::create_directories(ordner.Pfad() / datei / "belegt");
  bediener.Meldungen.clear();

  EXPECT_FALSE(baum.DALaden());
  ASSERT_EQ(bediener.Meldungen.size(), 1u);
  EXPECT_NE(bediener.Meldungen[0].find(FehlerText(std::make_error_code(std::errc::is_a_directory))), std::string::npos);
  EXPECT_EQ(baum.Anzahl(), 0);
  EXPECT_FALSE(baum.DASpeichern());
  EXPECT_TRUE(std::filesystem::is_directory(ordner.Pfad() / datei));
  // The refused store adds no second message.
  EXPECT_EQ(bediener.Meldungen.size(), 1u);
}

TEST_F(DALaden, AStoreGoesToTheCompetitionTheBracketWasLoadedFrom) {
  Anlegen(2, 16);
  Ergebnis(1, true);
  // Another competition is opened before the view gets to store its results.
  z.WettbewerbOeffnen(2);
  ASSERT_TRUE(baum.DASpeichern());
  EXPECT_FALSE(ordner.Existiert("Turnier/Wettbewerb2/DA.txt"));
  EXPECT_EQ(ordner.Lesen(datei).substr(0, 22), "1=101|116|V10|D04|\r\n2=");
}

TEST_F(DALaden, EveryValueFormReadsBack) {
  Anlegen(2, 16);
  // The five forms are: with results; exchanged, without the trailing "|"; filled, with it; with
  // empty results; and empty.
  const std::vector<std::string> werte = {"101|116|V10|D04|", "109|108", "105|112|", "113|104|||", "|"};
  const std::vector<TDAGefecht> gefechte = {TDAGefecht::MitErgebnissen("101", "116", V10, D04),
                                            TDAGefecht::Getauscht("109", "108"), TDAGefecht::Besetzt("105", "112"),
                                            TDAGefecht::MitErgebnissen("113", "104", {}, {}), TDAGefecht::Frei()};
  for (size_t i = 0; i < gefechte.size(); ++i) z.DAListe.Schreiben(int(i + 1), gefechte[i]);
  ASSERT_TRUE(baum.DASpeichern());
  ASSERT_TRUE(baum.DALaden());
  for (size_t i = 0; i < werte.size(); ++i) EXPECT_EQ(Wert(int(i + 1)), werte[i]);
  EXPECT_EQ(Gefecht(2).Fechter2, "108");
  EXPECT_TRUE(Gefecht(1).Entschieden());
  EXPECT_EQ(Gefecht(1).Sieger(), "101");
  // The DA seeding list came back with the bracket.
  ASSERT_EQ(z.TableauListe.size(), 1u);
  EXPECT_EQ(z.TableauListe[0].size(), 16u);
  // Loading also restores the DA seeding list as the single pool and resets AktTableau to 0.
  EXPECT_EQ(z.AktTableau, 0);
}

TEST_F(DALaden, MalformedBoutsCountAsUndecided) {
  Einrichten(2, 16);
  Erstellen();
  for (const std::string wert :
       {"fehlt", "", "|", "108|109|", "108|109", "108|109|||", "108|109|V5|D03|", "108|109|V05|D3|", "108|109|V05|V03|",
        "108|109|X05|D03|", "108|109|V0a|D03|", "108|109|V050|D03|", "|109|V05|D03|", "108||V05|D03|", "108|109|V05",
        "108|109|v05|d03|"}) {
    BoutAchtAus(wert);
    EXPECT_FALSE(baum.Tableau(1).Komplett) << wert;
    EXPECT_FALSE(baum.TableauBereit(2)) << wert;
  }
  // Accepted forms: either side may win, and a bye may stand on either side with "00" touches.
  for (const std::string wert : {"108|109|V05|D03|", "108|109|D03|V05|", "0|109|D00|V00|", "108|0|V00|D00|"}) {
    BoutAchtAus(wert);
    EXPECT_TRUE(baum.Tableau(1).Komplett) << wert;
    EXPECT_TRUE(baum.TableauBereit(2)) << wert;
  }
  // The damage is said once; the file is kept before it is next written.
  ASSERT_EQ(bediener.Meldungen.size(), 1u);
  EXPECT_NE(bediener.Meldungen[0].find("DA.txt“ ist beschädigt"), std::string::npos) << bediener.Meldungen[0];
}

TEST_F(DALaden, AFencerMissingFromTheParticipantsTravelsOnWithoutAPlace) {
  Einrichten(2, 16);
  Erstellen();
  // 999 is unknown, but the line is well formed, so he wins bout 8 and moves on.
  BoutAchtAus("999|109|V05|D03|");
  baum.TableauBereit(1);
  baum.ErgebnisUebernehmen(1, TDASicht::DA);
  EXPECT_EQ(Gefecht(12).Fechter2, "999");
  // The eight losers take places 9 to 16; 999 stays in, nobody else is hurt.
  for (int n = 1; n <= 8; ++n) {
    std::string verlierer = baum.GefechtFechter(n, false);
    EXPECT_GE(Teiln(verlierer).EndPlatz, 9) << verlierer;
    EXPECT_EQ(Teiln(verlierer).EndRunde, 'B');
  }
  // 109 lost bout 8 and, as the best-ranked loser, takes place 9.
  EXPECT_EQ(Teiln("109").EndPlatz, 9);
  EXPECT_TRUE(baum.Tableau(2).Bereit);
  ASSERT_EQ(bediener.Meldungen.size(), 1u);
  EXPECT_NE(bediener.Meldungen[0].find("„8=999|109|V05|D03|“"), std::string::npos) << bediener.Meldungen[0];
}

namespace {

// A hand edit of a stored bracket: changes its lines and says what the
// message must quote.
struct TGrosseBeschaedigung {
  // Name of the case, also used as the test name.
  const char* name;
  int daArt;
  int entrants;
  // Edits the stored lines and returns the text the damage message must contain.
  std::function<std::string(std::vector<std::string>&)> bearbeiten;
};

// gtest calls this to print the parameter, so failures show the case name.
void PrintTo(const TGrosseBeschaedigung& b, std::ostream* os) { *os << b.name; }

// The line of bout n; the bouts of a stored bracket stand in their order.
size_t ZeileVon(const std::vector<std::string>& zeilen, int n) {
  const std::string anfang = std::to_string(n) + "=";
  for (size_t i = 0; i < zeilen.size(); ++i)
    if (zeilen[i].rfind(anfang, 0) == 0) return i;
  throw std::runtime_error("kein Gefecht " + std::to_string(n));
}

std::string Fehlt(std::vector<std::string>& zeilen, int n) {
  zeilen.erase(zeilen.begin() + std::ptrdiff_t(ZeileVon(zeilen, n)));
  return "(Gefecht " + std::to_string(n) + " fehlt)";
}

std::string Doppelt(std::vector<std::string>& zeilen, int n) {
  const size_t erste = ZeileVon(zeilen, n);
  std::string zweite = zeilen[erste];
  const size_t v = zweite.find("|V"), d = zweite.find("|D");
  // The copy gets the opposite result, so it differs from the original line.
  std::swap(zweite[v + 1], zweite[d + 1]);
  // The copy goes three lines below the original, so with the original at index i the message
  // names line i + 4 and says the bout already stands in line i + 1.
  zeilen.insert(zeilen.begin() + std::ptrdiff_t(erste + 3), zweite);
  return "Zeile " + std::to_string(erste + 4) + ": „" + zweite + "“ – Gefecht " + std::to_string(n) +
         " steht schon in Zeile " + std::to_string(erste + 1);
}

std::string Fremd(std::vector<std::string>& zeilen, int n, int gefechte) {
  // A bout number beyond the bracket, e.g. 257 in a bracket of 256 bouts.
  zeilen.push_back(std::to_string(n) + "=101|102|V15|D03|");
  return "Zeile " + std::to_string(zeilen.size()) + ": „" + zeilen.back() + "“ – der Direktausscheid hat nur " +
         std::to_string(gefechte) + " Gefechte";
}

std::string Unbekannt(std::vector<std::string>& zeilen, int n) {
  const size_t i = ZeileVon(zeilen, n);
  // Replaces the upper fencer by 999 and keeps the rest of the line from the first "|".
  zeilen[i] = std::to_string(n) + "=999" + zeilen[i].substr(zeilen[i].find('|'));
  return "Zeile " + std::to_string(i + 1) + ": „" + zeilen[i] + "“ – „999“ ist kein Teilnehmer";
}

// 256 has 252 bouts in its rows and four in the final; 64 with repechage to
// the last eight 120 and four. The edits fall into the first tableau, a later
// one and the last rows, where a slip of the hand is as likely.
std::vector<TGrosseBeschaedigung> GrosseBeschaedigungen() {
  return {
      {"256_fehlt_im_ersten", 10, 256, [](auto& z) { return Fehlt(z, 5); }},
      {"256_fehlt_im_letzten_vor_H", 10, 256, [](auto& z) { return Fehlt(z, 248); }},
      {"256_doppelt", 10, 256, [](auto& z) { return Doppelt(z, 130); }},
      {"256_fremde_Nummer", 10, 256, [](auto& z) { return Fremd(z, 257, 256); }},
      {"256_unbekannter_Fechter", 10, 200, [](auto& z) { return Unbekannt(z, 193); }},
      {"64H_fehlt_im_Hoffnungslauf", 7, 64, [](auto& z) { return Fehlt(z, 40); }},
      {"64H_doppelt", 7, 64, [](auto& z) { return Doppelt(z, 2); }},
      {"64H_fremde_Nummer", 7, 64, [](auto& z) { return Fremd(z, 125, 124); }},
      {"64H_unbekannter_Fechter", 7, 50, [](auto& z) { return Unbekannt(z, 100); }},
  };
}

// Each parameter runs the DALaden fixture with one hand edit.
struct DAGrossBeschaedigt : DALaden, ::testing::WithParamInterface<TGrosseBeschaedigung> {};

}  // namespace

// A large bracket played up to "H" and edited by hand opens, the operator is
// told which line (or bout) is wrong, and the next store keeps the file as
// he left it.
TEST_P(DAGrossBeschaedigt, OpensWithTheLineNamedAndKeepsTheFile) {
  const TGrosseBeschaedigung& fall = GetParam();
  Anlegen(fall.daArt, fall.entrants);
  // The better seed always wins, until only H is left.
  DASpielen([](const TDAGefecht& g) { return std::stoi(g.Fechter1) < std::stoi(g.Fechter2); });
  ASSERT_TRUE(baum.DASpeichern());
  std::vector<std::string> zeilen = ZeilenTrennen(ordner.Lesen(datei));
  bediener.Meldungen.clear();

  const std::string erwartet = fall.bearbeiten(zeilen);
  std::string bearbeitet;
  // The lines are written back with CRLF endings, as the program writes them.
  for (const auto& zeile : zeilen) bearbeitet += zeile + "\r\n";
  ordner.Schreiben(datei, bearbeitet);
  DASichtOeffnen();
  ASSERT_EQ(bediener.Meldungen.size(), 1u);
  EXPECT_NE(bediener.Meldungen[0].find("DA.txt“ ist beschädigt"), std::string::npos) << bediener.Meldungen[0];
  EXPECT_NE(bediener.Meldungen[0].find(erwartet), std::string::npos) << bediener.Meldungen[0] << "\n" << erwartet;

  // After the damage, storing keeps the edited file as one copy named "DA.txt.beschaedigt-…" whose
  // content equals the edit.
  ASSERT_TRUE(baum.DASpeichern());
  std::vector<std::string> kopien;
  for (const auto& e : std::filesystem::directory_iterator(ordner.Pfad() / "Turnier/Wettbewerb1"))
    if (e.path().filename().string().rfind("DA.txt.beschaedigt-", 0) == 0)
      kopien.push_back(e.path().filename().string());
  ASSERT_EQ(kopien.size(), 1u);
  EXPECT_EQ(ordner.Lesen("Turnier/Wettbewerb1/" + kopien[0]), bearbeitet);
}

// Each instance is named after its case, e.g. "256_doppelt".
INSTANTIATE_TEST_SUITE_P(GrosseTableaus, DAGrossBeschaedigt, ::testing::ValuesIn(GrosseBeschaedigungen()),
                         [](const auto& info) { return std::string(info.param.name); });
