#include <gtest/gtest.h>

#include <filesystem>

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
      int oben = 100 + n, unten = 117 - n;
      inhalt += std::to_string(n) + "=" + std::to_string(oben) + "|" + std::to_string(unten) + "|V10|D04|\r\n";
    }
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

  EXPECT_FALSE(baum.DALaden());
  ASSERT_EQ(bediener.Meldungen.size(), 1u);
  EXPECT_NE(bediener.Meldungen[0].find("DA.txt"), std::string::npos);
  EXPECT_NE(bediener.Meldungen[0].find(FehlerText(std::make_error_code(std::errc::no_such_file_or_directory))),
            std::string::npos);
  EXPECT_FALSE(baum.Geladen());
  EXPECT_EQ(baum.Anzahl(), 0);
  EXPECT_EQ(z.DAListe.Anzahl(), 0u);
  EXPECT_FALSE(baum.TableauBereit(1));
  EXPECT_FALSE(baum.DASpeichern());
  EXPECT_FALSE(ordner.Existiert(datei));
}

TEST_F(DALaden, AnUnreadableFileIsReportedAndKept) {
  Anlegen(2, 16);
  std::filesystem::remove(ordner.Pfad() / datei);
  std::filesystem::create_directories(ordner.Pfad() / datei / "belegt");
  bediener.Meldungen.clear();

  EXPECT_FALSE(baum.DALaden());
  ASSERT_EQ(bediener.Meldungen.size(), 1u);
  EXPECT_NE(bediener.Meldungen[0].find(FehlerText(std::make_error_code(std::errc::is_a_directory))), std::string::npos);
  EXPECT_EQ(baum.Anzahl(), 0);
  EXPECT_FALSE(baum.DASpeichern());
  EXPECT_TRUE(std::filesystem::is_directory(ordner.Pfad() / datei));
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
  EXPECT_EQ(Teiln("109").EndPlatz, 9);
  EXPECT_TRUE(baum.Tableau(2).Bereit);
  ASSERT_EQ(bediener.Meldungen.size(), 1u);
  EXPECT_NE(bediener.Meldungen[0].find("„8=999|109|V05|D03|“"), std::string::npos) << bediener.Meldungen[0];
}
