/*
 * Exports a finished competition to the XML exchange format and to CSV and checks what the files
 * hold. SetUp fences a variant 5 bracket of 32 plus two fencers left out after pools of seven that
 * Pools builds so that every fencer beats those after him, and each elimination bout goes to the
 * upper fencer. The XML tests validate against the schema with xmllint through SchemaFehler and
 * walk the tree with pugixml; other tests reset the status to earlier stages, refuse bad requests,
 * import an export into an empty competition, and check the export details (sex, category, date),
 * the date read from the tournament header and the proposed file name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <pugixml.hpp>
#include <string>

#include "model/ablauf/Einstellen.h"
#include "model/ablauf/Schritt.h"
#include "model/elimination/DAFixture.h"
#include "model/exchange/Export.h"
#include "model/exchange/ExportAngaben.h"
#include "model/exchange/Import.h"
#include "model/state/Zusatz.h"
#include "model/state/Einstellungen.h"
#include "model/state/Zustand.h"
#include "support/TempOrdner.h"
#include "support/BedienerSkript.h"

namespace {

namespace fs = std::filesystem;

// TIRELO_FIXTURES is a build-time directory; the schema file lives under its exchange folder.
const fs::path Schema = fs::path(TIRELO_FIXTURES) / "austausch" / "competitionSchema-v20.xsd";

// What the schema validator says about a file; empty when it is valid.
std::string SchemaFehler(const fs::path& datei) {
  // The validator's output goes to a log beside the file, read back only when validation fails.
  const fs::path protokoll = datei.string() + ".xmllint";
  // --nonet keeps xmllint from fetching anything, and --noout prints only errors, so a valid file
  // leaves the log empty.
  const std::string befehl = "xmllint --noout --nonet --schema '" + Schema.string() + "' '" + datei.string() + "' > '" +
                             protokoll.string() + "' 2>&1";
  // Exit status 0 means valid; any other, including a shell that cannot start xmllint, returns the
  // log so the failing test shows why.
  if (std::system(befehl.c_str()) == 0) return {};
  std::ifstream ein(protokoll);
  return std::string((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
}

// Binary mode keeps CR LF pairs and the byte-order mark exactly as written, which the CSV tests
// compare.
std::string Lesen(const fs::path& datei) {
  std::ifstream ein(datei, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
}

// Pools of seven in rank order where every fencer beats those seated after him.
std::vector<TTableau> Pools(int fechter) {
  std::vector<TTableau> pools;
  for (int erster = 1; erster <= fechter; erster += 7) {
    const int n = std::min(7, fechter - erster + 1);
    // The winner always scores 5 and the loser (i + j) mod 5, which stays from 0 to 4; for i = 3,
    // j = 1 that is 4.
    auto treffer = [](int i, int j) { return i < j ? 5 : (i + j) % 5; };  // i's touches against j
    TTableau pool;
    for (int i = 1; i <= n; ++i) {
      std::string zellen;
      int tg = 0, te = 0;
      for (int j = 1; j <= n; ++j) {
        if (i == j) {
          zellen += "  ";
          continue;
        }
        // A cell is V or D followed by the fencer's own touches in that bout.
        zellen += (i < j ? "V" : "D") + std::to_string(treffer(i, j));
        tg += treffer(i, j);
        te += treffer(j, i);
      }
      // Fencer i of n wins against the n - i after him, so the first of seven wins 6 with 30
      // touches given; the index is wins × 1000 / bouts, 1000 for him.
      const int v = n - i, rang = erster + i - 1;
      // The entry reads id=cells|bouts|wins|given|received|difference|index|/rank, as
      // PoolEintragLesen takes it.
      pool.push_back(PoolEintragLesen(TDAFixture::Id(rang) + "=" + zellen + "|" + std::to_string(n - 1) + "|" +
                                      std::to_string(v) + "|" + std::to_string(tg) + "|" + std::to_string(te) + "|" +
                                      std::to_string(tg - te) + "|" + std::to_string(v * 1000 / (n - 1)) + "|/" +
                                      std::to_string(rang)));
    }
    pools.push_back(pool);
  }
  return pools;
}

// A finished competition: one pass of 34 in five pools, a DA of 32 with
// repechage and bout for third place, fencer 1 of each bout winning.
struct ExportTest : TDAFixture {
  void SetUp() override {
    // The catalogues are copied so that nation 1 can be loaded and shown as GER.
    ordner.KatalogeKopieren();
    z.NationenLaden();
    Einrichten(5, 32, true, 1);
    z.WettListe.Schreiben("Waffe", "1");
    z.WettListe.Schreiben("Name3", "Herrenflorett");
    // Sex, category and date of the exchange; the XML test expects the year of this date.
    ASSERT_TRUE(ExportAngabenAendern(z, {"M", "S", "05.04.2026"}));
    z.VereinKatalog.Schreiben("1", "Fechtclub Nord");
    ASSERT_TRUE(z.KatalogSpeichern("Vereine"));
    for (auto& t : z.TeilnListe) {
      t->Nation = "1";  // GER
      t->Verein = "1";
      t->RLPlatz = t->EndPlatz;
    }
    z.TeilnListe[0]->Name = "M\xFCller";  // Windows-1252, as the files hold it
    z.TeilnListe[1]->Name = "Von Berg";
    // Side data of fencer 1 carries the licence and the laterality that the XML export must show.
    ASSERT_TRUE(ZusatzSpeichern(z, {{Id(1), {"M\xFCller", "Vorname", "GER-123", "9", "01.01.2000", "M", "G"}}}));
    Durchspielen();
  }
  // The pass in pools of seven, then the bracket fenced to the end.
  void Durchspielen() {
    // Two fencers more than the bracket holds, so the pools have 34 and two stay unpromoted.
    z.TableauListe = Pools(entrants + 2);
    ASSERT_TRUE(z.TableausSpeichern(1));
    ASSERT_TRUE(z.TeilnehmerSpeichern());
    Erstellen();
    DASichtOeffnen();
    // Always true: the upper fencer wins every bout, so seed 1 finishes first.
    DASpielen([](const TDAGefecht&) { return true; });
    FinaleSpielen([](const TDAGefecht&) { return true; });
    ASSERT_TRUE(baum.DASpeichern());
    // ARunden + 2 saves the stage past the pool rounds whose export holds the final's tableaux;
    // the stage test saves 1 for the pass and 2 for the DA view.
    ASSERT_TRUE(StatusSpeichern(z, {z.WettPara.ARunden + 2, z.Stand, z.Phase}));
    ASSERT_TRUE(z.TeilnehmerSpeichern());
  }
  fs::path Exportieren(const std::string& name) {
    fs::path ziel = ordner.Pfad() / name;
    // An empty string from ErgebnisseExportieren means the file was written.
    EXPECT_EQ(ErgebnisseExportieren(ordner.Pfad(), 1, ziel), "");
    return ziel;
  }
};

TEST_F(ExportTest, TheXmlOfAFinishedCompetitionIsValidAndHoldsEveryStage) {
  fs::path ziel = Exportieren("ergebnis.xml");
  EXPECT_EQ(SchemaFehler(ziel), "");
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_file(ziel.c_str()));
  pugi::xml_node w = doc.child("CompetitionIndividuelle");
  EXPECT_STREQ(w.attribute("Version").value(), "3.3");
  EXPECT_STREQ(w.attribute("Arme").value(), "F");
  EXPECT_STREQ(w.attribute("Sexe").value(), "M");
  EXPECT_STREQ(w.attribute("Annee").value(), "2026");
  EXPECT_STREQ(w.attribute("TitreCourt").value(), "Herrenflorett");

  pugi::xml_node sieger = w.child("Tireurs").find_child_by_attribute("Tireur", "ID", Id(1).c_str());
  EXPECT_STREQ(sieger.attribute("Nom").value(), "Müller");
  EXPECT_STREQ(sieger.attribute("Nation").value(), "GER");
  EXPECT_STREQ(sieger.attribute("Club").value(), "Fechtclub Nord");
  EXPECT_STREQ(sieger.attribute("Licence").value(), "GER-123");
  EXPECT_STREQ(sieger.attribute("Lateralite").value(), "G");
  EXPECT_EQ(sieger.attribute("Classement").as_int(), 1);

  pugi::xml_node tour = w.child("Phases").child("TourDePoules");
  // 34 fencers in pools of seven give five pools, the last of six.
  EXPECT_EQ(tour.attribute("NbDePoules").as_int(), 5);
  EXPECT_EQ(tour.attribute("NbQualifiesParIndice").as_int(), 32);
  EXPECT_STREQ(tour.attribute("PhaseSuivanteDesQualifies").value(), "PhaseTableaux1");
  int tireurs = 0, q = 0, matches = 0;
  for (pugi::xml_node t : tour.children("Tireur")) {
    ++tireurs;
    q += std::string(t.attribute("Statut").value()) == "Q";
  }
  EXPECT_EQ(tireurs, 34);
  EXPECT_EQ(q, 32);
  pugi::xml_node poule = tour.child("Poule");
  pugi::xml_node erster = poule.child("Tireur");
  EXPECT_EQ(erster.attribute("NoDansLaPoule").as_int(), 1);
  // The first of a pool of seven beats all six others, 5 touches each: 6 wins, 30 given.
  EXPECT_EQ(erster.attribute("NbVictoires").as_int(), 6);
  EXPECT_EQ(erster.attribute("NbMatches").as_int(), 6);
  EXPECT_EQ(erster.attribute("TD").as_int(), 30);
  EXPECT_STREQ(erster.attribute("RangPoule").value(), "1");
  for (pugi::xml_node p : tour.children("Poule"))
    for (pugi::xml_node m : p.children("Match")) {
      ++matches;
      EXPECT_STRNE(m.first_child().attribute("Statut").value(), m.last_child().attribute("Statut").value());
    }
  // Four pools of seven fence 21 bouts each and the pool of six 15, 99 in all.
  EXPECT_EQ(matches, 4 * 21 + 15);
  pugi::xml_node m = poule.child("Match");
  EXPECT_STREQ(m.first_child().attribute("Score").value(), "5");
  EXPECT_STREQ(m.first_child().attribute("Statut").value(), "V");
  EXPECT_STREQ(m.last_child().attribute("Statut").value(), "D");

  pugi::xml_node da = w.child("Phases").child("PhaseDeTableaux");
  ASSERT_TRUE(da);
  std::string haupt, hoffnung;
  for (pugi::xml_node t : da.find_child_by_attribute("SuiteDeTableaux", "ID", "A").children("Tableau"))
    haupt += t.attribute("ID").value();
  for (pugi::xml_node t : da.find_child_by_attribute("SuiteDeTableaux", "ID", "B").children("Tableau"))
    hoffnung += t.attribute("ID").value();
  // Variant 5 puts A, B, C and the final tableaux in the main line and D to G in the repechage
  // line.
  EXPECT_EQ(haupt, "ABCHIJK");
  EXPECT_EQ(hoffnung, "DEFG");
  // The last tableau of the main line is the final, which the upper fencer, rank 1, won.
  pugi::xml_node finale = da.find_child_by_attribute("SuiteDeTableaux", "ID", "A").last_child().child("Match");
  EXPECT_STREQ(finale.find_child_by_attribute("Tireur", "Statut", "V").attribute("REF").value(), Id(1).c_str());
}

// The large brackets fenced to the end: every tableau in its line with its
// size, a match for every bout with a winner and a loser, the file valid.
TEST_F(ExportTest, TheLargeBracketsExportEveryTableauWithItsBouts) {
  struct TFall {
    int DAArt, Anzahl;
    std::string Haupt, Hoffnung;
    std::vector<int> Groessen;  // of the main line
    int Matches;
  };
  // Matches add up each tableau's bouts, e.g. variant 9: 64 + 32 + 16 + 8 + 4 + 2 + 1 + 1 = 128;
  // the bout for third and the final are one bout each yet have size 2.
  const TFall faelle[] = {
      {6, 64, "NABHIJK", "", {64, 32, 16, 8, 4, 2, 2}, 64},
      {7, 64, "NABCHIJK", "OPDEFG", {64, 32, 16, 8, 8, 4, 2, 2}, 124},
      {8, 64, "NAQBHIJK", "OP", {64, 32, 32, 16, 8, 4, 2, 2}, 112},
      {9, 128, "MNABHIJK", "", {128, 64, 32, 16, 8, 4, 2, 2}, 128},
      {10, 256, "LMNABHIJK", "", {256, 128, 64, 32, 16, 8, 4, 2, 2}, 256},
  };
  for (const TFall& f : faelle) {
    SCOPED_TRACE(f.DAArt);
    // Each case sets the competition up anew with its own variant and size before fencing it
    // through.
    Einrichten(f.DAArt, f.Anzahl, true, 1);
    ASSERT_FALSE(HasFatalFailure());
    Durchspielen();
    ASSERT_FALSE(HasFatalFailure());
    const fs::path ziel = Exportieren("gross" + std::to_string(f.DAArt) + ".xml");
    EXPECT_EQ(SchemaFehler(ziel), "");
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(ziel.c_str()));
    pugi::xml_node da = doc.child("CompetitionIndividuelle").child("Phases").child("PhaseDeTableaux");
    ASSERT_TRUE(da);
    std::map<std::string, std::string> linien;
    std::vector<int> groessen;
    int matches = 0;
    for (pugi::xml_node suite : da.children("SuiteDeTableaux")) {
      const std::string id = suite.attribute("ID").value();
      // The count the line declares must match the tableaux it actually holds.
      EXPECT_EQ(suite.attribute("NbDeTableaux").as_int(), int(std::distance(suite.children("Tableau").begin(),
                                                                             suite.children("Tableau").end())));
      for (pugi::xml_node t : suite.children("Tableau")) {
        linien[id] += t.attribute("ID").value();
        if (id == "A") groessen.push_back(t.attribute("Taille").as_int());
        int gefechte = 0;
        for (pugi::xml_node m : t.children("Match")) {
          ++gefechte;
          const std::string a = m.first_child().attribute("Statut").value(), b = m.last_child().attribute("Statut").value();
          EXPECT_TRUE((a == "V" && b == "D") || (a == "D" && b == "V")) << t.attribute("ID").value() << " "
                                                                           << m.attribute("ID").value();
        }
        // Every tableau's size is twice its bouts, including the one-bout third-place and final
        // tableaux.
        EXPECT_EQ(2 * gefechte, t.attribute("Taille").as_int()) << t.attribute("ID").value();
        matches += gefechte;
      }
    }
    EXPECT_EQ(linien["A"], f.Haupt);
    EXPECT_EQ(linien["B"], f.Hoffnung);
    EXPECT_EQ(groessen, f.Groessen);
    EXPECT_EQ(matches, f.Matches);
    // Every entrant and the two not promoted are in the CSV, the head above them.
    const std::string csv = Lesen(Exportieren("gross" + std::to_string(f.DAArt) + ".csv"));
    // Lines are the head, every entrant and the two left out after pools: for 32 that is 35, as
    // the CSV test also finds.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), f.Anzahl + 3);
  }
}

// Exporting reads the participants without moving the operator's cursor.
TEST_F(ExportTest, TheXmlLeavesTheParticipantCursorWhereItWas) {
  // Fencer 20 becomes the operator's current participant; the export must leave this pointer as it
  // is.
  TTeiln* gewaehlt = z.SucheTeiln(Id(20));
  ASSERT_NE(gewaehlt, nullptr);
  const std::string xml = ErgebnisXml(z, ZusatzLaden(z).value(), ExportAngabenLesen(z));
  // A final rank of 1 shows the participants were read for the XML.
  EXPECT_NE(xml.find("RangFinal=\"1\""), std::string::npos);
  EXPECT_EQ(z.AktTeiln, gewaehlt);
}

TEST_F(ExportTest, EveryStageOfTheCompetitionExportsAValidFile) {
  // Back to the first pass, in progress and not yet promoted.
  ASSERT_TRUE(StatusSpeichern(z, {1, TStand::Offen, z.Phase}));
  fs::path ziel = Exportieren("pass1.xml");
  EXPECT_EQ(SchemaFehler(ziel), "");
  EXPECT_EQ(Lesen(ziel).find("PhaseDeTableaux"), std::string::npos);
  EXPECT_EQ(Lesen(ziel).find("Statut=\"Q\""), std::string::npos);
  // The DA view without the final's tableaux.
  ASSERT_TRUE(StatusSpeichern(z, {2, z.Stand, z.Phase}));
  ziel = Exportieren("da.xml");
  EXPECT_EQ(SchemaFehler(ziel), "");
  EXPECT_EQ(Lesen(ziel).find("Finale"), std::string::npos);
}

TEST_F(ExportTest, TheCsvListsTheFinalRankingForAGermanSpreadsheet) {
  std::string csv = Lesen(Exportieren("ergebnis.csv"));
  // The file begins with the UTF-8 byte-order mark.
  EXPECT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF");
  EXPECT_EQ(csv.substr(3, csv.find("\r\n") - 3), "Platz;Name;Vorname;Nation;Verein;Lizenz");
  // The name stored in Windows-1252 comes out in UTF-8, with nation and club text from the
  // catalogues and the licence from the side data.
  EXPECT_NE(csv.find("\r\n1;Müller;Vorname;GER;Fechtclub Nord;GER-123\r\n"), std::string::npos) << csv.substr(0, 300);
  // 34 fencers plus the head line, each ending in a line break.
  EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 35);
}

TEST_F(ExportTest, RefusedBeforeTheStartAndForUnknownFormats) {
  // An unknown extension is refused with a message naming the accepted types.
  EXPECT_NE(ErgebnisseExportieren(ordner.Pfad(), 1, ordner.Pfad() / "x.pdf").find(".xml oder .csv"), std::string::npos);
  // Competition 2 has not started, so the message points to registration.
  EXPECT_NE(ErgebnisseExportieren(ordner.Pfad(), 2, ordner.Pfad() / "x.xml").find("Anmeldung"), std::string::npos);
  // Competition 3 claims a started pool round but has no rounds file, so the refusal names that
  // file.
  ordner.Schreiben("Turnier/Wettbewerb3/Wettbewerb.txt", "Status=100\r\nARunden=1\r\n");
  EXPECT_NE(ErgebnisseExportieren(ordner.Pfad(), 3, ordner.Pfad() / "x.xml").find("Runden1.txt"), std::string::npos);
  // No refusal leaves a file behind.
  EXPECT_FALSE(ordner.Existiert("x.xml"));
  // Side data that cannot be read would give a file without licences that looks complete.
  fs::remove(z.WettbewerbPfad() / "Zusatz.txt");
  fs::create_directory(z.WettbewerbPfad() / "Zusatz.txt");
  EXPECT_NE(ErgebnisseExportieren(ordner.Pfad(), 1, ordner.Pfad() / "x.xml").find("Zusatz.txt"), std::string::npos);
  EXPECT_FALSE(ordner.Existiert("x.xml"));
}

TEST_F(ExportTest, ExportedEntriesImportIntoAnEmptyCompetitionAsTheSameParticipants) {
  // The same round trip for both formats, each into the same empty competition 2.
  for (const char* name : {"runde.xml", "runde.csv"}) {
    fs::path ziel = Exportieren(name);
    TZustand leer(ordner.Pfad(), bediener);
    leer.NationenLaden();
    leer.VereineLaden();
    leer.TurnierOeffnen("Turnier");
    leer.WettbewerbOeffnen(2);
    // The plan maps each row of the exported file to a new participant.
    TImportPlan plan = ImportPlanen(leer, ImportDateiLesen(ziel).Zeilen);
    ASSERT_EQ(ImportAusfuehren(leer, plan), "") << name;
    ASSERT_EQ(leer.TeilnListe.size(), z.TeilnListe.size()) << name;
    TZusatzListe zusatzAlt = ZusatzLaden(z).value(), zusatzNeu = ZusatzLaden(leer).value();
    for (const auto& neu : leer.TeilnListe) {
      // The exported order is the final ranking: find the same fencer by name.
      const TTeiln* alt = nullptr;
      for (const auto& t : z.TeilnListe)
        if (t->Name == neu->Name) alt = t.get();
      ASSERT_NE(alt, nullptr) << name << ": " << neu->Name;
      EXPECT_EQ(neu->Vorname, alt->Vorname);
      EXPECT_EQ(leer.NationText(neu->Nation), z.NationText(alt->Nation));
      EXPECT_EQ(leer.VereinText(neu->Verein), z.VereinText(alt->Verein));
      // The exchange's ranking place is the place reached.
      EXPECT_EQ(neu->RLPlatz, std::string(name) == "runde.xml" ? alt->EndPlatz : 0) << name;
      const TZusatz* a = ZusatzVon(zusatzAlt, alt->ID, alt->Name, alt->Vorname);
      const TZusatz* n = ZusatzVon(zusatzNeu, neu->ID, neu->Name, neu->Vorname);
      ASSERT_NE(n, nullptr);
      // The licence survives the round trip; fencers without side data compare against an empty
      // licence.
      EXPECT_EQ(n->Lizenz, a ? a->Lizenz : "") << name;
    }
    // Removing the imported files empties competition 2 again for the next format.
    fs::remove(leer.WettbewerbPfad() / "Teilnehmer.txt");
    fs::remove(leer.WettbewerbPfad() / "Zusatz.txt");
  }
}

}  // namespace

namespace {

TEST(ExportAngaben, KeptInTheCompetitionFileThroughASettingsSaveAndDefaultedInOlderFiles) {
  TTempOrdner ordner;
  TBedienerSkript bediener;
  // A competition file without export keys, as an older program wrote it.
  ordner.Schreiben("Turnier/Wettbewerb1/Wettbewerb.txt", "Status=0\r\nWaffe=1\r\nTidR=5\r\n");
  TZustand z(ordner.Pfad(), bediener);
  z.TurnierOeffnen("Turnier");
  z.WettbewerbOeffnen(1);
  TExportAngaben alt = ExportAngabenLesen(z);
  // Missing keys default to sex X and category S.
  EXPECT_EQ(alt.Geschlecht, "X");
  EXPECT_EQ(alt.Kategorie, "S");
  EXPECT_EQ(ExportAngabenFehler(alt), "");  // today's date: the header's "Ort, Datum" gives none
  z.TurnPara.Ort = "Bonn, 3.5.2025";
  // Without its own date the competition falls back to the tournament header, here normalized to
  // two-digit day and month.
  EXPECT_EQ(ExportAngabenLesen(z).Datum, "03.05.2025") << "the tournament's";

  ASSERT_TRUE(ExportAngabenAendern(z, {"F", "J", "24.12.2026"}));
  TEinstellungen einstellungen;
  einstellungen.Lesen(z);
  einstellungen.Waffe = 2;
  z.WettNr = 1;
  // Saving the settings must keep the export keys written just before.
  ASSERT_TRUE(EinstellungenAendern(z, einstellungen));
  z.WettbewerbOeffnen(1);
  EXPECT_EQ(bediener.Meldungen, std::vector<std::string>{});  // the new keys are no damage
  TExportAngaben neu = ExportAngabenLesen(z);
  EXPECT_EQ(neu.Geschlecht, "F");
  EXPECT_EQ(neu.Kategorie, "J");
  EXPECT_EQ(neu.Datum, "24.12.2026");  // the competition's own before the tournament's
  // H is no accepted sex, and a date outside day.month.year form is refused.
  EXPECT_NE(ExportAngabenFehler({"H", "S", "24.12.2026"}), "");
  EXPECT_NE(ExportAngabenFehler({"M", "S", "2026-12-24"}), "");
}

}  // namespace

namespace {

TEST(ExportAngaben, TheTournamentsDateAsTheHeaderSpellsIt) {
  const struct {
    const char* Ort;
    const char* Datum;
  } faelle[] = {
      {"Bonn, 03.05.2025", "03.05.2025"},
      {"Bonn, 3.5.2025", "03.05.2025"},
      {"Bonn, 3.5.25", "03.05.2025"},
      {"Tauberbischofsheim, 03.-04.05.2025", "03.05.2025"},
      {"Tauberbischofsheim, 3./4. Mai 2025", "03.05.2025"},
      {"M\xfcnchen, 14. M\xe4rz 2026", "14.03.2026"},
      {"Wien, 2. J\xe4nner 2026", "02.01.2026"},
      {"24.12.2026 in Bonn", "24.12.2026"},
      {"Ort, Datum", ""},
      {"Halle 3, Bonn", ""},
      {"Bonn, 32.13.2025", ""},
      {"", ""},
  };
  // Ranges give their first day, German month names count, two-digit years gain 20, and text
  // without a valid date gives an empty result.
  for (const auto& f : faelle) EXPECT_EQ(TurnierDatum(f.Ort), f.Datum) << f.Ort;
}

// The file the export proposes and the one it writes when the operator typed no extension.
TEST(ExportDatei, ProposedNameAndTheChosenTypesExtension) {
  TTempOrdner ordner;
  TBedienerSkript bediener;
  TZustand z(ordner.Pfad(), bediener);
  z.TurnierOeffnen("Turnier");
  z.WettbewerbOeffnen(1);
  // The tournament and competition names are still placeholders, so the competition number names
  // the file.
  EXPECT_EQ(ExportDateiVorschlag(z, true), "Wettbewerb1.csv") << "placeholders name nothing";
  z.TurnPara.Name1 = "Stadtpokal 2025: Bonn/K\xf6ln ";
  z.WettListe.Schreiben("Name3", "Degen \"Herren\"?");
  // Colon, slash, quotes, question mark and the trailing space do not reach the name, and the
  // Windows-1252 ö comes out in UTF-8.
  EXPECT_EQ(ExportDateiVorschlag(z, false), "Stadtpokal 2025 Bonn K\xc3\xb6ln - Degen Herren.xml");
  z.TurnPara.Name1 = "...";
  z.WettListe.Schreiben("Name3", "con");
  // A name of dots alone falls away, and con, a reserved device name on Windows, gets an
  // underscore.
  EXPECT_EQ(ExportDateiVorschlag(z, true), "con_.csv");

  EXPECT_EQ(MitEndung("/tmp/ergebnis", true), fs::path("/tmp/ergebnis.csv"));
  EXPECT_EQ(MitEndung("/tmp/ergebnis", false), fs::path("/tmp/ergebnis.xml"));
  // A numeric tail is not taken for an extension, so the chosen type's extension is still added.
  EXPECT_EQ(MitEndung("/tmp/ergebnis.2025", true), fs::path("/tmp/ergebnis.2025.csv"));
  EXPECT_EQ(MitEndung("/tmp/ergebnis.XML", true), fs::path("/tmp/ergebnis.XML")) << "a typed extension wins";
}

}  // namespace
