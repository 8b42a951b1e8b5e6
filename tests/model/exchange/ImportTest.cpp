#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "model/exchange/Import.h"
#include "model/state/Zusatz.h"
#include "model/participants/Teilnehmerliste.h"
#include "model/state/Protokoll.h"
#include "model/state/Zustand.h"
#include "support/BedienerSkript.h"
#include "support/TempOrdner.h"

namespace {

namespace fs = std::filesystem;

const fs::path Melun = fs::path(TIRELO_FIXTURES) / "austausch" / "melun_2009.xml";

// A competition in registration over a program folder with the shipped catalogues.
struct ImportTest : ::testing::Test {
  TTempOrdner ordner;
  TBedienerSkript bediener;
  TZustand z{ordner.Pfad(), bediener};

  void SetUp() override {
    ordner.KatalogeKopieren();
    z.NationenLaden();
    z.VereineLaden();
    z.TurnierOeffnen("Turnier");
    z.WettbewerbOeffnen(1);
  }
  TImportPlan Planen(const std::string& csv) { return ImportPlanen(z, CsvImportLesen(csv).Zeilen); }
  void Importieren(const std::string& csv) { ASSERT_EQ(ImportAusfuehren(z, Planen(csv)), ""); }
  // What the program reads back from the files.
  TZustand Neu() {
    TZustand neu(ordner.Pfad(), bediener);
    neu.NationenLaden();
    neu.VereineLaden();
    neu.TurnierOeffnen("Turnier");
    neu.WettbewerbOeffnen(1);
    neu.TeilnehmerLaden();
    return neu;
  }
};

TEST_F(ImportTest, TheMelunFileAddsEveryFencerWithCatalogueKeysAndSideData) {
  const size_t nationen = z.NationKatalog.Anzahl(), vereine = z.VereinKatalog.Anzahl();
  TImportPlan plan = ImportPlanen(z, ImportDateiLesen(Melun).Zeilen);
  EXPECT_EQ(plan.Neu.size(), 157u);
  EXPECT_TRUE(plan.Doppelt.empty());
  EXPECT_TRUE(plan.Abgelehnt.empty());
  // FRA and GER are in the shipped catalogue; none of the French clubs is.
  EXPECT_EQ(plan.NeueNationen, std::vector<std::string>{});
  EXPECT_EQ(plan.NeueVereine.size(), 42u);
  EXPECT_NE(std::find(plan.NeueVereine.begin(), plan.NeueVereine.end(), "ANTONY"), plan.NeueVereine.end());
  ASSERT_EQ(ImportAusfuehren(z, plan), "");

  TZustand neu = Neu();
  ASSERT_EQ(neu.TeilnListe.size(), 157u);
  EXPECT_EQ(neu.VereinKatalog.Anzahl(), vereine + plan.NeueVereine.size());
  EXPECT_EQ(neu.NationKatalog.Anzahl(), nationen);
  const TTeiln& erster = *neu.TeilnListe.front();
  EXPECT_EQ(erster.ID, "1");
  EXPECT_EQ(erster.Name, "ANASTASSIOU");
  EXPECT_EQ(erster.Vorname, "Leo");
  EXPECT_EQ(neu.NationText(erster.Nation), "FRA");
  EXPECT_EQ(neu.VereinText(erster.Verein), "ANTONY");
  EXPECT_EQ(erster.RLPlatz, 141);
  EXPECT_EQ(erster.Anwesend, 0);
  // Fencers of one club share its key.
  EXPECT_EQ(neu.TeilnListe[2]->Verein, erster.Verein);
  TZusatzListe zusatz = ZusatzLaden(neu).value();
  const TZusatz* zs = ZusatzVon(zusatz, "1", "ANASTASSIOU", "Leo");
  ASSERT_NE(zs, nullptr);
  EXPECT_EQ(zs->Lizenz, "280921380396");
  EXPECT_EQ(zs->FIEID, "37");
  EXPECT_EQ(zs->Geburtsdatum, "12.03.1991");
  EXPECT_EQ(zs->Geschlecht, "M");

  // The same file again adds nobody and no catalogue entry.
  TImportPlan nochmal = ImportPlanen(neu, ImportDateiLesen(Melun).Zeilen);
  EXPECT_TRUE(nochmal.Neu.empty());
  EXPECT_EQ(nochmal.Doppelt.size(), 157u);
  EXPECT_TRUE(nochmal.NeueVereine.empty());
  ASSERT_EQ(ImportAusfuehren(neu, nochmal), "");
  EXPECT_EQ(Neu().TeilnListe.size(), 157u);
}

// A skipped fencer is named as everywhere: no comma dangles after a missing first name.
TEST_F(ImportTest, ASkippedFencerIsNamedInTheProgramsShape) {
  Importieren("Name;Vorname;Nation\nMeyer;;GER\nSchon;Da;GER\n");
  TImportPlan plan = Planen("Name;Vorname;Nation\nmeyer;;ger\nschon;da;ger\n");
  EXPECT_EQ(plan.Doppelt, (std::vector<std::string>{"Zeile 2: Meyer (GER) – schon gemeldet",
                                                    "Zeile 3: Schon, Da (GER) – schon gemeldet"}));
}

TEST_F(ImportTest, ThePreviewCountsAddedSkippedRefusedNewCataloguesAndTransliterations) {
  Importieren("Name;Vorname;Nation;Verein;Lizenz\nSchon;Da;GER;Fechtclub Nord;L-7\n");
  TImportPlan plan = Planen(
      "Name;Vorname;Nation;Verein;RL;Lizenz\n"
      "schon;da;ger;;;\n"                                               // same person, other letter case
      "Anders;Jemand;AUT;;;L-7\n"                                       // same licence
      "\xC5\x81uczak;\xC5\x81ukasz;tls;ks warszawa, sekcja;0;\n"        // new nation and club, Ł
      "Neu;Zwei;TLS;KS Warszawa;9999;\n"                                // club matched without regard to case
      ";Ohne;GER;;;\n"                                                  // no surname
      "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD\xD0\xBE\xD0\xB2;Ivan;RUS;;;\n"  // Cyrillic
      "neu;zwei;TLS;;;\n");                                             // twice in the same file
  ASSERT_EQ(plan.Neu.size(), 2u);
  EXPECT_EQ(plan.Neu[0].Teiln.Name, "Luczak");
  EXPECT_EQ(plan.Neu[0].NationText, "TLS");
  EXPECT_EQ(plan.Neu[0].VereinText, "ks warszawa");  // as the file has it
  EXPECT_EQ(plan.Neu[1].Teiln.RLPlatz, 0);  // 9999 is unranked
  EXPECT_EQ(plan.Doppelt.size(), 3u);
  EXPECT_NE(plan.Doppelt[1].find("Lizenz"), std::string::npos);
  EXPECT_EQ(plan.NeueNationen, std::vector<std::string>{"TLS"});
  EXPECT_EQ(plan.NeueVereine, std::vector<std::string>{"ks warszawa"});
  EXPECT_EQ(plan.Umschrieben, (std::vector<std::string>{"\xC5\x81uczak → Luczak", "\xC5\x81ukasz → Lukasz"}));
  ASSERT_EQ(plan.Abgelehnt.size(), 2u);
  EXPECT_EQ(plan.Abgelehnt[0], "Zeile 6: Name fehlt");
  EXPECT_NE(plan.Abgelehnt[1].find("Zeile 7: Name"), std::string::npos);
  EXPECT_NE(plan.Abgelehnt[1].find("nicht darstellbar"), std::string::npos);

  std::string text = VorschauText(plan);
  EXPECT_NE(text.find("2 Teilnehmer werden hinzugefügt, 3 schon gemeldete übersprungen, 2 Zeilen abgelehnt."),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("1 neue Nationen, 1 neue Vereine, 1 Angaben verworfen."), std::string::npos) << text;
  EXPECT_NE(text.find("\xC5\x81ukasz → Lukasz"), std::string::npos);
  // Every entry of each list, the participants to be added last.
  for (const char* zeile : {"Zeile 6: Name fehlt", "Zeile 5: Neu, Zwei – Ranglistenplatz „9999“",
                            "Zeile 3: Anders, Jemand (AUT) – Lizenz schon gemeldet",
                            "Werden hinzugefügt:\n  Zeile 4: Luczak, Lukasz (TLS, ks warszawa)\n"
                            "  Zeile 5: Neu, Zwei (TLS, ks warszawa)\n"})
    EXPECT_NE(text.find(zeile), std::string::npos) << zeile << "\n" << text;

  ASSERT_EQ(ImportAusfuehren(z, plan), "");
  TZustand neu = Neu();
  ASSERT_EQ(neu.TeilnListe.size(), 3u);
  // Keys are the next free numbers of the catalogues, the files hold them.
  EXPECT_EQ(neu.NationText(neu.TeilnListe[1]->Nation), "TLS");
  EXPECT_EQ(neu.TeilnListe[1]->Verein, neu.TeilnListe[2]->Verein);
  EXPECT_EQ(neu.VereinText(neu.TeilnListe[1]->Verein), "ks warszawa");
  EXPECT_EQ(neu.TeilnListe[2]->ID, "3");
}

// What the program cannot keep is dropped, and the preview names the
// participant and the value; a missing place or 0 is simply unranked.
TEST_F(ImportTest, DroppedValuesAreNamedWithTheParticipant) {
  const struct {
    const char* Rl;
    const char* Geschlecht;
    int32_t Platz;
    const char* Verworfen;  // nullptr: nothing dropped
  } faelle[] = {
      {"1", "M", 1, nullptr},
      {" 999 ", "w", 999, nullptr},
      {"", "", 0, nullptr},
      {"0", "F", 0, nullptr},
      {"1200", "M", 0, "Ranglistenplatz „1200“ (erlaubt 1 bis 999) verworfen"},
      {"-3", "M", 0, "Ranglistenplatz „-3“ (erlaubt 1 bis 999) verworfen"},
      {"zwölf", "M", 0, "Ranglistenplatz „zwölf“ (erlaubt 1 bis 999) verworfen"},
      {"7", "X", 7, "Geschlecht „X“ verworfen"},
  };
  std::string csv = "Nachname;Vorname;Rangliste;Geschlecht\n";
  for (size_t i = 0; i < std::size(faelle); ++i)
    csv += "Fall" + std::to_string(i) + ";Eva;" + faelle[i].Rl + ";" + faelle[i].Geschlecht + "\n";
  const TImportPlan plan = Planen(csv);
  ASSERT_EQ(plan.Neu.size(), std::size(faelle)) << "a dropped value keeps the participant";
  std::vector<std::string> erwartet;
  for (size_t i = 0; i < std::size(faelle); ++i) {
    SCOPED_TRACE(faelle[i].Rl);
    EXPECT_EQ(plan.Neu[i].Teiln.RLPlatz, faelle[i].Platz);
    if (faelle[i].Verworfen)
      erwartet.push_back("Zeile " + std::to_string(i + 2) + ": Fall" + std::to_string(i) + ", Eva – " +
                         faelle[i].Verworfen);
  }
  EXPECT_EQ(plan.Verworfen, erwartet);
  const std::string text = VorschauText(plan);
  EXPECT_NE(text.find(", 4 Angaben verworfen."), std::string::npos) << text;
  EXPECT_NE(text.find("  Zeile 6: Fall4, Eva – Ranglistenplatz „1200“"), std::string::npos) << text;
}

TEST_F(ImportTest, ControlCharactersNeverReachTheLineFiles) {
  Importieren("Name;Vorname;Verein\n\"Zwei\nZeilen\";\"Tab\there\";\"Club\r\nNeu\"\n");
  TZustand neu = Neu();
  ASSERT_EQ(neu.TeilnListe.size(), 1u);
  EXPECT_EQ(neu.TeilnListe[0]->Name, "Zwei Zeilen");
  EXPECT_EQ(neu.TeilnListe[0]->Vorname, "Tab Here");
  EXPECT_EQ(neu.VereinText(neu.TeilnListe[0]->Verein), "Club  Neu");
}

// A nation code with a comma would be cut by the catalogue on reading: it is
// cleaned and the preview says so, and a second import finds the fencer.
TEST_F(ImportTest, ANationCodeWithACommaReadsBackAsThePreviewPromised) {
  const std::string csv = "Name;Vorname;Nation\nAbel;Eva;\"AB,CD\"\n";
  const TImportPlan plan = Planen(csv);
  EXPECT_NE(std::find(plan.Umschrieben.begin(), plan.Umschrieben.end(), "Nation AB,CD → ABCD"), plan.Umschrieben.end());
  EXPECT_EQ(plan.NeueNationen, std::vector<std::string>{"ABCD"});
  Importieren(csv);
  TZustand neu = Neu();
  ASSERT_EQ(neu.TeilnListe.size(), 1u);
  EXPECT_EQ(neu.NationText(neu.TeilnListe[0]->Nation), "ABCD");
  EXPECT_EQ(Planen(csv).Doppelt.size(), 1u);
}

TEST_F(ImportTest, OnlyInRegistration) {
  z.WettPara.Status = 100;
  TImportPlan plan = Planen("Name\nA\n");
  EXPECT_EQ(ImportAusfuehren(z, plan),
            "Meldungen können nur importiert werden, solange der Wettbewerb in der Anmeldung ist.");
  EXPECT_TRUE(z.TeilnListe.empty());
  EXPECT_FALSE(ordner.Existiert("Turnier/Wettbewerb1/Teilnehmer.txt"));
}

TEST_F(ImportTest, SideDataOfADeletedParticipantDoesNotPassToTheNextWithHisID) {
  Importieren("Name;Vorname;Lizenz\nAlt;Anna;L-1\n");
  z.TeilnListe.clear();
  // Typed by hand, the next registration gets the freed ID 1.
  z.TeilnPuffer = TTeiln{};
  z.TeilnPuffer.Name = "Neu";
  z.TeilnPuffer.Vorname = "Nora";
  PufferAnmelden(z);
  ASSERT_TRUE(z.TeilnehmerSpeichern());
  TZustand neu = Neu();
  ASSERT_EQ(neu.TeilnListe[0]->ID, "1");
  EXPECT_EQ(ZusatzVon(ZusatzLaden(neu).value(), "1", "Neu", "Nora"), nullptr);
  // And the old licence no longer counts as entered.
  EXPECT_EQ(ImportPlanen(neu, CsvImportLesen("Name;Lizenz\nAnders;L-1\n").Zeilen).Neu.size(), 1u);
}

TEST_F(ImportTest, AFailedWriteLeavesTheListAsItWas) {
  fs::create_directory(z.WettbewerbPfad() / "Teilnehmer.txt");  // a folder cannot be replaced by the file
  EXPECT_NE(ImportAusfuehren(z, Planen("Name\nA\n")), "");
  EXPECT_TRUE(z.TeilnListe.empty());
}

}  // namespace

// An import is one line of the competition's journal; the catalogue entries
// it makes are lines of the tournament's.
TEST_F(ImportTest, AnImportIsJournaledWithItsFiguresAndNewCatalogueEntries) {
  Importieren("Name;Vorname;Nation;Verein\nEins;A;GER;Fechtclub Nord\nEins;a;ger;\nZwei;B;TLS;Fechtclub S\xfc" "d\n");
  ASSERT_EQ(ProtokollLesen(z.WettbewerbPfad()).size(), 1u);
  EXPECT_EQ(ProtokollLesen(z.WettbewerbPfad())[0].Text,
            "Import: 2 Teilnehmer angemeldet, 1 schon gemeldete \xfc" "bersprungen, 0 Zeilen abgelehnt");
  std::vector<std::string> turnier;
  for (const auto& zeile : ProtokollLesen(z.TurnierPfad())) turnier.push_back(zeile.Text);
  EXPECT_EQ(turnier, (std::vector<std::string>{"Nation in den Katalog aufgenommen: TLS",
                                               "Vereine in den Katalog aufgenommen: Fechtclub Nord; Fechtclub S\xfc" "d"}));
}

namespace {

// The side file holds the licences of earlier imports; when it is there but
// cannot be read, an import would replace it by its own lines only.
TEST_F(ImportTest, AnUnreadableSideFileStopsTheImport) {
  Importieren("Name;Vorname;Lizenz\nErst;Anna;L-1\n");
  fs::remove(z.WettbewerbPfad() / "Zusatz.txt");
  fs::create_directory(z.WettbewerbPfad() / "Zusatz.txt");
  const auto vorher = ordner.Inhalt();
  const std::string fehler = ImportAusfuehren(z, Planen("Name;Vorname;Lizenz\nZweit;Berta;L-2\n"));
  EXPECT_NE(fehler.find("Zusatz.txt"), std::string::npos) << fehler;
  EXPECT_EQ(ordner.Inhalt(), vorher);
  EXPECT_EQ(z.TeilnListe.size(), 1u);
}

}  // namespace
