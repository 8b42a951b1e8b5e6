/*
 * Tests the backups that stage steps take before changing a competition, together with the undo
 * and restore that bring them back and the way the files survive a killed process. Each stage step
 * in StufenSchritte is prepared through SicherungTest, taken once and then undone; afterwards the
 * folder must equal its earlier bytes, and the operator's question may name only the journal lines
 * since the backup. Further tests cover the NUL bytes of a power cut, the shortened question, kept
 * copies of damaged files, restoring the backup that a restore made, a failing backup and a backup
 * killed midway. The last test takes every change of the stage machine in a child process, kills
 * it at a spread of moments and checks what a reopening finds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <regex>

#include <unistd.h>

#include "model/ablauf/Anmelden.h"
#include "model/ablauf/Aufsteigen.h"
#include "model/ablauf/Direktausscheid.h"
#include "model/ablauf/Durchgang.h"
#include "model/ablauf/Einstellen.h"
#include "model/ablauf/ErsterDurchgang.h"
#include "model/ablauf/Frist.h"
#include "model/ablauf/Oeffnen.h"
#include "model/ablauf/PoolBesetzung.h"
#include "model/ablauf/Rueckgaengig.h"
#include "model/ablauf/Verwerfen.h"
#include "model/elimination/DAFixture.h"
#include "model/elimination/DAVarianten.h"
#include "model/exchange/Import.h"
#include "model/passes/Rangliste.h"
#include "model/passes/Setzen.h"
#include "model/pools/Blatt.h"
#include "model/state/Dateiablage.h"
#include "model/state/Einstellungen.h"
#include "model/state/KommaZeile.h"
#include "model/state/Navigation.h"
#include "model/state/Protokoll.h"
#include "model/state/TextDatei.h"
#include "model/state/Transaktion.h"
#include "support/Abschuss.h"
#include "support/PoolBeispiel.h"

namespace fs = std::filesystem;

namespace {

using A = TBediener::Antwort;
using TDateien = std::map<std::string, std::string>;

// Navigation that ignores every request, so steps that ask for another view can run without one.
struct TOhneNavigation : TNavigation {
  void Anfordern(int, int) override {}
  void SofortAnfordern(int, int) override {}
};

// A competition folder by file name and bytes, without its journal and backups.
TDateien DateienVon(const fs::path& ordner) {
  // Only regular files count, so the backup folder and any other subfolder are left out;
  // DateiLesen gives a false value when the read works, so a failed read becomes a test failure.
  TDateien dateien;
  for (const auto& e : fs::directory_iterator(ordner)) {
    if (!e.is_regular_file() || e.path().filename() == ProtokollDateiName) continue;
    std::string bytes;
    EXPECT_FALSE(DateiLesen(e.path(), bytes));
    dateien[e.path().filename().string()] = bytes;
  }
  return dateien;
}

// Writes status 100 + 4 * 4 + 1 = 117, the status that the write-failure cases expect once the
// pass-1 ranking has been made final, followed by the given ARunden and two pass lines.
std::string Stufe1Gewertet(int aRunden) {
  return "Status=" + std::to_string(100 + 4 * 4 + 1) + "\r\nARunden=" + std::to_string(aRunden) +
         "\r\nDurchg1=1|4|\r\nDurchg2=1|2|\r\n";
}

// Adds to the DA fixture a navigation that ignores requests, plus helpers that build a competition
// through the same opening steps the program uses.
struct SicherungTest : TDAFixture {
  TOhneNavigation nav;

  fs::path Wett() const { return z.WettbewerbPfad(); }
  // Files written as they are, then the competition opened as the program opens it.
  void Anlegen(const std::string& wettbewerb, const TDateien& dateien) {
    ordner.Schreiben("Turnier/Wettbewerb1/Wettbewerb.txt", wettbewerb);
    for (const auto& [name, inhalt] : dateien) ordner.Schreiben("Turnier/Wettbewerb1/" + name, inhalt);
    // The status is checked against the files before the participants, the pass and the tableaus
    // of the resulting stage are loaded.
    z.TurnierOeffnen("Turnier");
    z.WettNr = 1;
    ASSERT_TRUE(WettbewerbAufnehmen(z, 1, false));
    z.TeilnehmerLaden();
    z.DurchgangBestimmen();
    z.TableausLaden(z.Stufe);
  }
  // Writes anzahl participant lines numbered from 1; each line with i > anzahl - abwesend gets 0
  // where the others have 1. For example, anzahl 7 and abwesend 2 give participants 6 and 7 the 0.
  static std::string Teilnehmer(int anzahl, int abwesend = 0) {
    std::string text;
    for (int i = 1; i <= anzahl; ++i)
      text += std::to_string(i) + ",0,NAME" + std::to_string(i) + ",Vorname,,,0,\" \"," +
              (i > anzahl - abwesend ? "0" : "1") + ",\" \",0\r\n";
    return text;
  }
  // The ranked pass of the fixture, stored, ready for the promotion to the DA.
  void RanglisteFuerDA() {
    // After Einrichten(2, 8) the participants and the pass-1 tableaus are stored, so the files
    // hold what memory holds; the counts of starters and of those going up are then set directly.
    Einrichten(2, 8);
    ASSERT_TRUE(z.TeilnehmerSpeichern());
    ASSERT_TRUE(z.TableausSpeichern(1));
    z.WettNr = 1;
    z.DurchPara.AnzStarter = 10;
    z.DurchPara.AnzAuf = 8;
  }
  void ZumDA() {
    // The promotion's callback accepts, and the DA view is opened so that bouts can be played on
    // the tree.
    ASSERT_EQ(Aufsteigen(z, baum, [](int) { return true; }), TAufstieg::Aufgestiegen);
    DASichtOeffnen();
  }
};

// One parameter of the undo and kill tests: how to prepare the competition, and the change to make
// on it.
struct TStufenSchritt {
  const char* Name;
  std::function<void(SicherungTest&)> Vorbereiten;
  std::function<void(SicherungTest&)> Schritt;
  // The program takes the step again when the stage is shown: "Rückgängig"
  // passes over it, the list of backups restores it.
  bool Selbsttaetig = false;
  const char* Verlust = nullptr;  // a line the question must show
};

// The stage steps that take a backup; the undo test requires each of them to change the files and
// to add exactly one backup.
const TStufenSchritt StufenSchritte[] = {
    {"Setzen1",
     [](SicherungTest& t) {
       t.Anlegen("ARunden=1\r\n", {{"Teilnehmer.txt", SicherungTest::Teilnehmer(7)}});
     },
     [](SicherungTest& t) {
       TSetzen setzen{t.z};
       // The first pass must end in Gesetzt, with seeding done by the callback from the
       // participants.
       EXPECT_EQ(ErsterDurchgang(t.z, t.nav,
                                 [&] {
                                   setzen.AusTeilnehmern();
                                   return setzen.Setzen(-1);
                                 }),
                 TStartErgebnis::Gesetzt);
     }},
    {"AbwesendeLoeschen",
     [](SicherungTest& t) {
       t.Anlegen("ARunden=1\r\n", {{"Teilnehmer.txt", SicherungTest::Teilnehmer(7, 2)}});
     },
     [](SicherungTest& t) {
       // The scripted yes answers the question before the absent participants are removed; since
       // the callback returns false, the result expected is AbwesendeEntfernt.
       t.bediener.Antworten.push_back(A::Ja);
       EXPECT_EQ(ErsterDurchgang(t.z, t.nav, [] { return false; }), TStartErgebnis::AbwesendeEntfernt);
     }},
    {"Aufsteigen2",
     [](SicherungTest& t) {
       t.Anlegen(Stufe1Gewertet(2), {{"Teilnehmer.txt", SicherungTest::Teilnehmer(40)},
                                     {"Runden1.txt", KommaZeileSchreiben(BeispielPool) + "\r\n"}});
       // Up and down are computed from the loaded pools before the starter count is set to 4 for
       // the promotion.
       AufAbAusTableaus(t.z);
       t.z.DurchPara.AnzStarter = 4;
     },
     [](SicherungTest& t) {
       EXPECT_EQ(Aufsteigen(t.z, t.baum,
                            [&](int) {
                              t.z.TableauListe = {Pool({"17=", "23=", "31=", "40="})};
                              return true;
                            }),
                 TAufstieg::Aufgestiegen);
     }},
    {"AufsteigenDA", [](SicherungTest& t) { t.RanglisteFuerDA(); }, [](SicherungTest& t) { t.ZumDA(); }},
    {"RanglisteEndgueltig",
     [](SicherungTest& t) {
       // Status 112 with the example pool: the move into the ranking view makes the ranking final,
       // and the true after the step marks its backup as Selbsttaetig.
       t.Anlegen("Status=112\r\nARunden=1\r\n", {{"Teilnehmer.txt", SicherungTest::Teilnehmer(40)},
                                                 {"Runden1.txt", KommaZeileSchreiben(BeispielPool) + "\r\n"}});
     },
     // On the way to the ranking, with the deadline over, it becomes final.
     [](SicherungTest& t) { EXPECT_TRUE(PhaseWechseln(t.z, TPhase::AufAb)); }, true},
    {"VerwerfenDurchgang",
     [](SicherungTest& t) {
       t.Anlegen("Status=100\r\nARunden=1\r\n", {{"Teilnehmer.txt", SicherungTest::Teilnehmer(40)},
                                                 {"Runden1.txt", KommaZeileSchreiben(BeispielPool) + "\r\n"}});
     },
     [](SicherungTest& t) { EXPECT_TRUE(StufeVerwerfen(t.z)); }},
    {"VerwerfenDA",
     [](SicherungTest& t) {
       t.RanglisteFuerDA();
       t.ZumDA();
       t.Spielen(1);
       ASSERT_TRUE(t.baum.DASpeichern());
     },
     [](SicherungTest& t) { EXPECT_TRUE(StufeVerwerfen(t.z)); }},
    {"Loeschen",
     [](SicherungTest& t) {
       t.RanglisteFuerDA();
       t.ZumDA();
       // A file that no stage step writes, so deleting the competition has to bring back one more
       // file on undo.
       t.ordner.Schreiben("Turnier/Wettbewerb1/Zusatz.txt", "1=Lizenz\r\n");
     },
     [](SicherungTest& t) { EXPECT_TRUE(WettbewerbLoeschen(t.z)); }},
    {"Import",
     [](SicherungTest& t) {
       t.Anlegen("ARunden=1\r\n", {{"Teilnehmer.txt", SicherungTest::Teilnehmer(3)}});
     },
     [](SicherungTest& t) {
       // Two imported entrants; undoing the import drops them again, so the undo question must say
       // that two participants are removed, and ImportAusfuehren returns an empty text when it
       // works.
       std::vector<TImportZeile> zeilen(2);
       zeilen[0].Name = "Meyer";
       zeilen[0].Vorname = "Anna";
       zeilen[0].Nation = "GER";
       zeilen[1].Name = "Dupont";
       zeilen[1].Vorname = "Luc";
       zeilen[1].Nation = "FRA";
       EXPECT_EQ(ImportAusfuehren(t.z, ImportPlanen(t.z, zeilen)), "");
     },
     false, "\n2 Teilnehmer werden entfernt.\n"},
};

struct StufenSchrittTest : SicherungTest, ::testing::WithParamInterface<TStufenSchritt> {};

}  // namespace

TEST_P(StufenSchrittTest, UndoGivesBackTheFilesOfBeforeTheStepByteForByte) {
  GetParam().Vorbereiten(*this);
  ASSERT_FALSE(HasFatalFailure());
  const int32_t status = z.WettPara.Status;
  const TDateien vorher = DateienVon(Wett());
  // A line written before the step, which the question must leave out because it is older than the
  // backup.
  ProtokollEintragen(Wett(), "Eintrag vor dem Schritt");

  // The step must add exactly one backup, however many existed before.
  const size_t sicherungenVorher = SicherungenLesen(Wett()).size();

  GetParam().Schritt(*this);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_NE(DateienVon(Wett()), vorher) << "der Schritt hat nichts geändert";
  ProtokollEintragen(Wett(), "Eintrag nach dem Schritt");
  const std::vector<TSicherung> sicherungen = SicherungenLesen(Wett());
  ASSERT_EQ(sicherungen.size(), sicherungenVorher + 1);
  EXPECT_EQ(sicherungen.back().Selbsttaetig, GetParam().Selbsttaetig);

  bediener.Antworten = {A::Ja};
  // Rueckgaengig passes over automatic steps, so those are taken back through their own backup;
  // all other steps go through the plain undo.
  TSchritt zurueck = GetParam().Selbsttaetig ? SicherungWiederherstellen(z, sicherungen.back()) : Rueckgaengig(z);
  ASSERT_TRUE(zurueck) << zurueck.Meldung;
  // Every regular file except the journal must be byte for byte as before the step.
  EXPECT_EQ(DateienVon(Wett()), vorher);
  EXPECT_EQ(z.WettPara.Status, status);
  // The question names the journal lines since the backup, not those before it.
  ASSERT_FALSE(bediener.Fragen.empty());
  EXPECT_NE(bediener.Fragen.back().find("Eintrag nach dem Schritt"), std::string::npos) << bediener.Fragen.back();
  EXPECT_EQ(bediener.Fragen.back().find("Eintrag vor dem Schritt"), std::string::npos) << bediener.Fragen.back();
  if (GetParam().Verlust) {
    EXPECT_NE(bediener.Fragen.back().find(GetParam().Verlust), std::string::npos) << bediener.Fragen.back();
  }
  // The journal is never taken back; the restore adds its own line.
  std::vector<TProtokollZeile> protokoll = ProtokollLesen(Wett());
  // rfind at position 0 checks that the last journal line starts with "Sicherung <number> (vor ".
  EXPECT_EQ(protokoll.back().Text.rfind("Sicherung " + std::to_string(sicherungen.back().Nummer) + " (vor ", 0), 0u)
      << protokoll.back().Text;
  // The restore takes a backup of its own first, so the count grows by two in all.
  EXPECT_EQ(SicherungenLesen(Wett()).size(), sicherungenVorher + 2);
}

// In the output each case is named by its Name field.
INSTANTIATE_TEST_SUITE_P(Sicherung, StufenSchrittTest, ::testing::ValuesIn(StufenSchritte),
                         [](const auto& info) { return std::string(info.param.Name); });

// The NUL bytes of a power cut in the journal hide none of the lines after
// them: the backup counts them, and the question before the undo shows the
// lines since the step, not those before it.
TEST_F(SicherungTest, UndoCountsTheJournalLinesAfterTheNulBytesOfAPowerCut) {
  Anlegen("Status=100\r\nARunden=1\r\n",
          {{"Teilnehmer.txt", Teilnehmer(40)}, {"Runden1.txt", KommaZeileSchreiben(BeispielPool) + "\r\n"}});
  const TDateien vorher = DateienVon(Wett());
  ASSERT_FALSE(ProtokollEintragen(Wett(), "Eintrag vor dem Stromausfall"));
  // 512 NUL bytes are appended after the first journal line, like the zero run that a power cut
  // can leave in the file.
  ordner.Schreiben("Turnier/Wettbewerb1/Protokoll.txt",
                   ordner.Lesen("Turnier/Wettbewerb1/Protokoll.txt") + std::string(512, '\0'));
  ASSERT_FALSE(ProtokollEintragen(Wett(), "Eintrag vor dem Schritt"));
  ASSERT_TRUE(StufeVerwerfen(z));
  ASSERT_FALSE(ProtokollEintragen(Wett(), "Eintrag nach dem Schritt"));
  ASSERT_EQ(SicherungenLesen(Wett()).size(), 1u);
  // The discard's backup counts two journal lines before it, the entries on both sides of the NUL
  // run, so the padding neither hides a line nor adds one.
  EXPECT_EQ(SicherungenLesen(Wett())[0].ProtokollZeilen, 2u);

  bediener.Antworten = {A::Ja};
  TSchritt zurueck = Rueckgaengig(z);
  ASSERT_TRUE(zurueck) << zurueck.Meldung;
  EXPECT_EQ(DateienVon(Wett()), vorher);
  const std::string& frage = bediener.Fragen.back();
  EXPECT_NE(frage.find("1. Durchgang verworfen\n"), std::string::npos) << frage;
  EXPECT_NE(frage.find("Eintrag nach dem Schritt\n"), std::string::npos) << frage;
  EXPECT_EQ(frage.find("Eintrag vor dem"), std::string::npos) << frage;
  const std::vector<TProtokollZeile> protokoll = ProtokollLesen(Wett());
  // Five lines remain: the two entries before the step, the discard's own line, the entry after
  // it, and the line of the restore.
  ASSERT_EQ(protokoll.size(), 5u);
  EXPECT_EQ(protokoll.back().Text.rfind("Sicherung 1 (vor ", 0), 0u) << protokoll.back().Text;
}

// A whole pass of entries since the step: the question shows the newest six,
// each cut to one line, and counts the rest, so its box fits a small screen.
TEST_F(SicherungTest, TheQuestionShowsTheNewestJournalLinesShortAndCountsTheRest) {
  Anlegen("Status=100\r\nARunden=1\r\n",
          {{"Teilnehmer.txt", Teilnehmer(40)}, {"Runden1.txt", KommaZeileSchreiben(BeispielPool) + "\r\n"}});
  ASSERT_TRUE(StufeVerwerfen(z));
  const std::string lang = "Tableau 9: M\xfcller-L\xfc" "denscheid " + std::string(80, 'x');
  // Twenty entries follow the discard, the last of them long; with the discard's own line that
  // makes 21.
  for (int i = 1; i <= 20; ++i) ASSERT_FALSE(ProtokollEintragen(Wett(), i == 20 ? lang : "Eintrag " + std::to_string(i)));
  const std::string frage = WiederherstellenFrage(z, SicherungenLesen(Wett())[0]);
  // The step itself is the first line since the backup: 21 in all, 6 shown.
  EXPECT_NE(frage.find("\n… und 15 frühere Einträge (alle zeigt „Protokoll…“ unter „Allgemein“)\n"), std::string::npos)
      << frage;
  // Only the newest six are shown, which are entries 15 to 19 and the long 20th; entry 14 and
  // everything older are only counted.
  EXPECT_EQ(frage.find("Eintrag 14\n"), std::string::npos) << frage;
  for (int i = 15; i <= 19; ++i) EXPECT_NE(frage.find("  Eintrag " + std::to_string(i) + "\n"), std::string::npos) << i;
  // The long line keeps 63 characters, the 30 of "Tableau 9: Müller-Lüdenscheid " plus 33 x, and
  // then an ellipsis; the two leading spaces are the question's indent.
  const std::string gekuerzt = "  Tableau 9: Müller-Lüdenscheid " + std::string(63 - 30, 'x') + "…\n";
  EXPECT_NE(frage.find(gekuerzt), std::string::npos) << frage;
  // At most 16 line breaks keep the box small.
  EXPECT_LE(std::count(frage.begin(), frage.end(), '\n'), 16) << frage;
}

// A damaged file's kept copy stays where the operator was told it is, also
// when an undo takes the competition back to before it was made; neither it
// nor what a killed write left is ever copied into a backup.
TEST_F(SicherungTest, AKeptCopyOfADamagedFileOutlivesTheUndoAndNoBackupHoldsLeftovers) {
  // A participants file with a trailing line that does not parse, so the first pass keeps a copy
  // of the damaged file and tells the operator where it is.
  Anlegen("ARunden=1\r\n", {{"Teilnehmer.txt", Teilnehmer(7, 2) + "kaputt\r\n"}});
  const std::string beschaedigt = ordner.Lesen("Turnier/Wettbewerb1/Teilnehmer.txt");
  const TDateien vorher = DateienVon(Wett());
  // A leftover named like an interrupted write of Runden1.txt; it must not reach a backup and must
  // be gone once the undo has reopened the competition.
  const fs::path rest = Wett() / "Runden1.txt.neu-4711-12-3";
  ordner.Schreiben(fs::relative(rest, ordner.Pfad()), "halb");

  bediener.Meldungen.clear();
  bediener.Antworten = {A::Ja};
  ASSERT_EQ(ErsterDurchgang(z, nav, [] { return false; }), TStartErgebnis::AbwesendeEntfernt);
  fs::path kopie;
  // The message ends with the copy's path after "gesichert als:\n", whose 15 characters are
  // skipped.
  for (const std::string& m : bediener.Meldungen)
    if (const size_t als = m.find("gesichert als:\n"); als != std::string::npos) kopie = m.substr(als + 15);
  ASSERT_FALSE(kopie.empty()) << ::testing::PrintToString(bediener.Meldungen);
  ASSERT_TRUE(IstBeschaedigtKopie(kopie)) << kopie;

  bediener.Antworten = {A::Ja};
  TSchritt zurueck = Rueckgaengig(z);
  ASSERT_TRUE(zurueck) << zurueck.Meldung;
  TDateien danach = DateienVon(Wett());
  // After the undo the folder equals the earlier one except for the kept copy, which must still be
  // there with the damaged bytes.
  ASSERT_EQ(danach.erase(kopie.filename().string()), 1u) << "die Kopie ist fort";
  EXPECT_EQ(danach, vorher);
  std::string bytes;
  ASSERT_FALSE(DateiLesen(kopie, bytes));
  EXPECT_EQ(bytes, beschaedigt);
  // Opening the competition again removed the leftover.
  EXPECT_FALSE(fs::exists(rest));
  const std::vector<TSicherung> sicherungen = SicherungenLesen(Wett());
  // Two backups exist: the one before the first pass and the one the undo takes.
  ASSERT_EQ(sicherungen.size(), 2u);
  for (const TSicherung& s : sicherungen)
    for (const auto& [name, inhalt] : DateienVon(s.Ordner))
      EXPECT_FALSE(IstTempName(name) || IstBeschaedigtKopie(name)) << s.Ordner / name;
}

TEST_F(SicherungTest, RestoringAnyBackupAndThenTheOneItMadeGivesBackTheStateBefore) {
  RanglisteFuerDA();
  ZumDA();
  Spielen(1);
  ASSERT_TRUE(baum.DASpeichern());
  ASSERT_TRUE(StufeVerwerfen(z));
  ASSERT_TRUE(WettbewerbLoeschen(z));
  const std::vector<TSicherung> schritte = SicherungenLesen(Wett());
  // Three steps take backups: the promotion to the DA, discarding the DA and deleting the
  // competition; playing and storing the DA takes none.
  ASSERT_EQ(schritte.size(), 3u);

  for (const TSicherung& s : schritte) {
    const TDateien vorher = DateienVon(Wett());
    TDateien gesichert = DateienVon(s.Ordner);
    // The info file describes the backup and is not one of the competition's files.
    gesichert.erase(SicherungInfoName);
    bediener.Antworten = {A::Ja};
    ASSERT_TRUE(SicherungWiederherstellen(z, s));
    EXPECT_EQ(DateienVon(Wett()), gesichert) << s.Schritt;

    // The newest backup is the one this restore made, and it records which backup was restored;
    // restoring it in turn must give back the folder from before.
    const TSicherung davor = SicherungenLesen(Wett()).back();
    EXPECT_EQ(davor.Wiederhergestellt, s.Nummer);
    bediener.Antworten = {A::Ja};
    ASSERT_TRUE(SicherungWiederherstellen(z, davor));
    EXPECT_EQ(DateienVon(Wett()), vorher) << s.Schritt;
  }
}

TEST_F(SicherungTest, TheQuestionSaysWhatIsLostAndNoKeepsEverything) {
  RanglisteFuerDA();
  ZumDA();
  Spielen(1);
  ASSERT_TRUE(baum.DASpeichern());
  const TDateien vorher = DateienVon(Wett());

  // Answering no must leave both the files and the backup list untouched.
  bediener.Antworten = {A::Nein};
  EXPECT_FALSE(Rueckgaengig(z));
  EXPECT_EQ(DateienVon(Wett()), vorher);
  ASSERT_EQ(SicherungenLesen(Wett()).size(), 1u);
  // The backup folder name is a three-digit number and the step, then four digits shaped like a
  // clock time.
  EXPECT_TRUE(std::regex_match(SicherungenLesen(Wett())[0].Ordner.filename().string(),
                               std::regex("001-vor-Aufsteigen-Direktausscheid-[0-2][0-9][0-5][0-9]")))
      << SicherungenLesen(Wett())[0].Ordner;
  const std::string& frage = bediener.Fragen.back();
  EXPECT_NE(frage.find("Sicherung 1 (vor Aufsteigen Direktausscheid, "), std::string::npos) << frage;
  EXPECT_NE(frage.find("Der Wettbewerb kehrt zurück zu: 1. Durchgang, Rangliste."), std::string::npos) << frage;
  // The 16-tableau "B" of eight fencers and eight byes: eight decided bouts.
  EXPECT_NE(frage.find("8 Ergebnisse in Tableau B (Runde der letzten 16) gehen verloren."), std::string::npos) << frage;
}

// RueckgaengigZiel walks the backups: one that restored backup k marks step k as taken back,
// restoring such an undo puts its step in force again, and automatic backups are passed over.
// Example: 1, 2 and 3 restoring 2 give 1; adding 4 restoring 3 undoes that undo, so 2 is the
// target again.
TEST(Rueckgaengig, TakesBackTheLastStepNotYetTakenBack) {
  auto s = [](int nummer, int wiederhergestellt = 0, bool selbsttaetig = false) {
    TSicherung sicherung;
    sicherung.Nummer = nummer;
    sicherung.Wiederhergestellt = wiederhergestellt;
    sicherung.Selbsttaetig = selbsttaetig;
    return sicherung;
  };
  struct TFall {
    std::vector<TSicherung> Sicherungen;
    int Ziel;  // 0: nothing to take back
  } faelle[] = {
      {{}, 0},
      {{s(1)}, 1},
      {{s(1), s(2)}, 2},
      {{s(1), s(2), s(3, 2)}, 1},           // step 2 taken back: next comes step 1
      {{s(1), s(2), s(3, 2), s(4, 1)}, 0},  // both taken back
      {{s(1), s(2), s(3, 2), s(4)}, 4},     // a new step after the undo
      {{s(1), s(2), s(3, 2), s(4), s(5, 4)}, 1},
      {{s(1), s(2), s(3, 2), s(4, 3)}, 2},  // the undo itself undone: step 2 stands again
      {{s(1), s(2, 0, true), s(3)}, 3},
      {{s(1), s(2, 0, true), s(3), s(4, 3)}, 1},  // final places come back by themselves
  };
  for (size_t i = 0; i < std::size(faelle); ++i) {
    std::optional<TSicherung> ziel = RueckgaengigZiel(faelle[i].Sicherungen);
    EXPECT_EQ(ziel ? ziel->Nummer : 0, faelle[i].Ziel) << "Fall " << i;
  }
}

TEST(DAGefechtBuchstabe, FollowsTheRowsOfTheVariantThenTheFinal) {
  // 32 with repechage: A 16 bouts, D 8, B 8, E 8, C 4, F 4, G 4, H 4, then I 2, J 1, K 1.
  EXPECT_EQ(DAGefechtBuchstabe(5, 1), 'A');
  EXPECT_EQ(DAGefechtBuchstabe(5, 16), 'A');
  EXPECT_EQ(DAGefechtBuchstabe(5, 17), 'D');
  EXPECT_EQ(DAGefechtBuchstabe(5, 56), 'H');
  EXPECT_EQ(DAGefechtBuchstabe(5, 57), 'I');
  EXPECT_EQ(DAGefechtBuchstabe(5, 59), 'J');
  EXPECT_EQ(DAGefechtBuchstabe(5, 60), 'K');
  // Variant 5 has 61 bouts in its rows and final, so bout 61 and any later one give 0.
  EXPECT_EQ(DAGefechtBuchstabe(5, 61), 0);
  EXPECT_EQ(DAGefechtBuchstabe(2, 9), 'H');
  // Variant 0 gives 0 even for bout 1.
  EXPECT_EQ(DAGefechtBuchstabe(0, 1), 0);
}

// A step whose backup cannot be written is not done, whichever file call fails.
TEST_F(SicherungTest, AFailedBackupStopsTheStepWithAMessage) {
  // Each kind of file call fails in turn, and only for paths inside the backup folder, so the
  // competition's own files could still be written.
  for (TDateiSchritt kaputt : {TDateiSchritt::Anlegen, TDateiSchritt::Schreiben, TDateiSchritt::Sync,
                               TDateiSchritt::OrdnerSync, TDateiSchritt::Umbenennen}) {
    Anlegen("Status=100\r\nARunden=1\r\n",
            {{"Teilnehmer.txt", Teilnehmer(4)}, {"Runden1.txt", KommaZeileSchreiben(BeispielPool) + "\r\n"}});
    const TDateien vorher = DateienVon(Wett());
    z.Ablage.StoerungSetzen([&](TDateiSchritt schritt, const fs::path& pfad) {
      bool inSicherung = pfad.string().find("/Sicherung/") != std::string::npos;
      return schritt == kaputt && inSicherung ? std::make_error_code(std::errc::no_space_on_device) : std::error_code();
    });
    TSchritt schritt = StufeVerwerfen(z);
    z.Ablage.StoerungSetzen({});
    // The step is refused before any change: the status stays 100, the files stay equal, and no
    // backup is listed.
    EXPECT_FALSE(schritt) << int(kaputt);
    EXPECT_NE(schritt.Meldung.find("Die Sicherung vor Verwerfen 1. Durchgang kann nicht geschrieben werden:\n"
                                   "Kein Platz mehr auf dem Datenträger"),
              std::string::npos)
        << schritt.Meldung;
    EXPECT_EQ(z.WettPara.Status, 100);
    EXPECT_EQ(DateienVon(Wett()), vorher);
    EXPECT_TRUE(SicherungenLesen(Wett()).empty()) << int(kaputt);
    // Nothing half written is left beside the backups.
    if (fs::exists(Wett() / SicherungOrdnerName)) {
      EXPECT_TRUE(fs::is_empty(Wett() / SicherungOrdnerName)) << int(kaputt);
    }
  }
}

TEST(SicherungAbsturz, AKilledBackupNeverLeavesAPartialBackupVisible) {
  TTempOrdner ordner;
  const fs::path wett = ordner.Pfad() / "Wettbewerb1";
  std::string gross;
  // Five files of about 1500 participant lines each, so that a single backup takes long enough to
  // be killed partway through.
  for (int i = 0; i < 1500; ++i) gross += std::to_string(i) + ",0,NAME,Vorname,,,0,\" \",1,\" \",0\r\n";
  for (const char* name : {"Wettbewerb.txt", "Teilnehmer.txt", "Runden1.txt", "Runden2.txt", "DA.txt"})
    ordner.Schreiben(fs::path("Wettbewerb1") / name, std::string(name) + "\r\n" + gross);
  const TDateien quelle = DateienVon(wett);

  // A fixed seed makes the kill moments repeat from one run to the next.
  std::mt19937 zufall(20261216);
  for (int lauf = 0; lauf < 40; ++lauf) {
    // The loop never ends by itself; only killing the process that runs it stops it while it is
    // taking backups.
    ZufaelligAbschiessen(zufall, 10000, [&](const std::function<void()>& bereit) {
      for (;;) {
        TSicherung s;
        s.Schritt = "vor Aufsteigen 2. Durchgang";
        SicherungAnlegen(wett, s, std::chrono::system_clock::now(), {});
        bereit();
      }
    });
    ASSERT_FALSE(HasFatalFailure());

    // Every backup that has a number is whole; whatever else is there is hidden.
    for (const auto& e : fs::directory_iterator(wett / SicherungOrdnerName)) {
      const std::string name = e.path().filename().string();
      // Names starting with a dot are hidden and skipped; every other entry must be a full copy of
      // the source plus its info file.
      if (name[0] == '.') continue;
      TDateien gesichert = DateienVon(e.path());
      ASSERT_EQ(gesichert.erase(SicherungInfoName), 1u) << name;
      ASSERT_EQ(gesichert, quelle) << "Lauf " << lauf << ": " << name;
    }
  }
  // Over 40 runs, at least 40 backups must have been completed.
  EXPECT_GE(SicherungenLesen(wett).size(), 40u);
}

namespace {

// Every kind of change of the stage machine: the stage steps above and the
// changes that take no backup.
std::vector<TStufenSchritt> AlleAenderungen() {
  // Starts from the stage steps and adds the changes that take no backup; the kill test runs every
  // entry.
  std::vector<TStufenSchritt> alle(std::begin(StufenSchritte), std::end(StufenSchritte));
  // Prepares a competition at the given status with 40 participants and the example pool.
  auto gewertet = [](SicherungTest& t, const char* status) {
    t.Anlegen(std::string("Status=") + status + "\r\nARunden=1\r\n",
              {{"Teilnehmer.txt", SicherungTest::Teilnehmer(40)},
               {"Runden1.txt", KommaZeileSchreiben(BeispielPool) + "\r\n"}});
  };
  alle.push_back({"PoolBestaetigen", [=](SicherungTest& t) { gewertet(t, "101"); },
                  [](SicherungTest& t) {
                    TBlatt blatt;
                    ASSERT_TRUE(blatt.LadeBlatt(t.z.TableauListe[0]));
                    blatt.ZelleSetzen(1, 2, "D4");
                    blatt.ZelleSetzen(2, 1, "V5");
                    EXPECT_TRUE(PoolBestaetigen(t.z, blatt, 1));
                  }});
  alle.push_back({"FristStarten", [=](SicherungTest& t) { gewertet(t, "104"); },
                  [](SicherungTest& t) { EXPECT_TRUE(FristStarten(t.z, 5, std::chrono::system_clock::now())); }});
  alle.push_back({"DATableau",
                  [](SicherungTest& t) {
                    t.RanglisteFuerDA();
                    t.ZumDA();
                  },
                  [](SicherungTest& t) {
                    // Every bout of tableau 1 between two fencers gets V10 and D7; bouts without
                    // two fencers are left out.
                    const TDATableau& a = t.baum.Tableau(1);
                    std::vector<TDABestaetigung> gefechte;
                    for (int n = a.ErstesGefecht; n <= a.LetztesGefecht(); ++n) {
                      TDAGefecht g = t.Gefecht(n);
                      if (IstFechter(g.Fechter1) && IstFechter(g.Fechter2))
                        gefechte.push_back({n, g.Fechter1, g.Fechter2, "V10", "D7"});
                    }
                    EXPECT_TRUE(DATableauBestaetigen(t.z, t.baum, 1, TDASicht::DA, gefechte));
                  }});
  alle.push_back({"Einstellungen",
                  [](SicherungTest& t) {
                    t.Anlegen("Status=0\r\nWaffe=0\r\nTidR=5\r\nDurchg1=40|30\r\nARunden=1\r\n",
                              {{"Teilnehmer.txt", SicherungTest::Teilnehmer(40)}});
                  },
                  [](SicherungTest& t) {
                    // The settings are read from the competition, the weapon is changed to 2 and
                    // the pass tabs are chosen before the change is applied.
                    TEinstellungen e;
                    e.Lesen(t.z);
                    e.Waffe = 2;
                    e.PassWaehlen(e.PassTabs);
                    EXPECT_TRUE(EinstellungenAendern(t.z, e));
                  }});
  alle.push_back({"Anmelden",
                  [](SicherungTest& t) {
                    t.Anlegen("Status=0\r\nARunden=1\r\n", {{"Teilnehmer.txt", SicherungTest::Teilnehmer(40)}});
                  },
                  [](SicherungTest& t) {
                    // A fresh participant buffer named NEU is registered.
                    t.z.TeilnPuffer = TTeiln{};
                    t.z.TeilnPuffer.Name = "NEU";
                    EXPECT_TRUE(Anmelden(t.z));
                  }});
  alle.push_back({"PoolStarterLoeschen", [=](SicherungTest& t) { gewertet(t, "101"); },
                  [](SicherungTest& t) {
                    TBlatt blatt;
                    ASSERT_TRUE(blatt.LadeBlatt(t.z.TableauListe[0]));
                    EXPECT_TRUE(PoolStarterLoeschen(t.z, blatt, 1, 1));
                  }});
  alle.push_back({"Rueckgaengig",
                  [](SicherungTest& t) {
                    t.RanglisteFuerDA();
                    t.ZumDA();
                  },
                  [](SicherungTest& t) {
                    // The undo of the DA promotion, answered yes.
                    t.bediener.Antworten = {A::Ja};
                    EXPECT_TRUE(Rueckgaengig(t.z));
                  }});
  return alle;
}

// What the competition's files hold, without the deadline's end (a time) and
// the backups; and how many journal lines stand.
struct TOrdnerStand {
  TDateien Dateien;
  size_t Zeilen = 0;
  bool operator==(const TOrdnerStand&) const = default;
};

// The deadline's end is dropped from Wettbewerb.txt by its key prefix, since it holds a time and
// differs from one run to the next.
TOrdnerStand StandVon(const fs::path& wett) {
  TOrdnerStand stand{DateienVon(wett), ProtokollLesen(wett).size()};
  if (auto w = stand.Dateien.find("Wettbewerb.txt"); w != stand.Dateien.end()) {
    std::vector<std::string> zeilen = ZeilenTrennen(w->second);
    std::erase_if(zeilen, [](const std::string& z) { return z.rfind(FristEndeKey, 0) == 0; });
    w->second = ZeilenVerbinden(zeilen);
  }
  return stand;
}

// Short text for a failure: the journal line count and each file with its size in bytes.
std::string Beschreibung(const TOrdnerStand& s) {
  std::string text = std::to_string(s.Zeilen) + " Protokollzeilen;";
  for (const auto& [name, bytes] : s.Dateien) text += " " + name + " (" + std::to_string(bytes.size()) + ")";
  return text;
}

struct AenderungAbschussTest : SicherungTest, ::testing::WithParamInterface<TStufenSchritt> {};

}  // namespace

// Killed at any moment of a change, the program leaves its files as they were
// before the change or as they are after it, with the journal lines of just
// that: opening finishes what the kill interrupted and removes what it left.
TEST_P(AenderungAbschussTest, AKillAtAnyMomentLeavesFilesStatusAndJournalAgreeing) {
  const fs::path turnier = ordner.Pfad() / "Turnier";
  const fs::path wett = turnier / "Wettbewerb1";
  // Removes the tournament and the catalogues beside it, so each run starts from nothing.
  auto leeren = [&] {
    fs::remove_all(turnier);
    for (const char* katalog : {"Nationen.txt", "Vereine.txt"}) fs::remove(ordner.Pfad() / katalog);
  };
  leeren();
  // A measured run in a child gives the time in microseconds over which the kill moments are
  // spread.
  const unsigned dauer = MikrosekundenImKind([&] { GetParam().Vorbereiten(*this); }, [&] { GetParam().Schritt(*this); });
  ASSERT_GT(dauer, 0u);
  constexpr int Laeufe = 24;
  std::vector<TOrdnerStand> gefunden;
  std::vector<std::string> meldungen;
  auto lauf = [&](unsigned mikrosekunden) {
    leeren();
    // The child prepares and changes; this process never touches its own state until the end.
    Abschiessen(mikrosekunden, [&](const std::function<void()>& bereit) {
      GetParam().Vorbereiten(*this);
      bereit();
      GetParam().Schritt(*this);
      // After the change the child only waits, so the kill is what ends it.
      for (;;) pause();
    });
    TBedienerSkript leser;
    // A new state opens the folder the way a restart would; its messages are collected and checked
    // at the end.
    TZustand l(ordner.Pfad(), leser);
    l.TurnierOeffnen("Turnier");
    l.WettbewerbOeffnen(1);
    for (const std::string& m : leser.Meldungen) meldungen.push_back(m);
    gefunden.push_back(StandVon(wett));
    // Nothing of an unfinished write is left beside the files.
    for (const auto& e : fs::directory_iterator(wett))
      EXPECT_FALSE(IstTempName(e.path()) || e.path().filename() == TransaktionDateiName) << e.path();
  };
  // Spread over the change and a little beyond.
  for (int k = 0; k < Laeufe; ++k) lauf(dauer * 5 / 4 * unsigned(k) / (Laeufe - 1));
  // A busy machine runs the child slower than measured: later kills until one sees the change made.
  auto nurEinStand = [&] {
    return std::all_of(gefunden.begin(), gefunden.end(), [&](const TOrdnerStand& s) { return s == gefunden[0]; });
  };
  // While every run has found the same state, the test kills later, doubling from 2 * dauer but
  // staying below 4'000'000 microseconds.
  for (unsigned spaeter = dauer * 2; nurEinStand() && spaeter < 4'000'000; spaeter *= 2) lauf(spaeter);

  leeren();
  // The same change, made in this process, gives the states before and after to compare each run
  // with.
  GetParam().Vorbereiten(*this);
  ASSERT_FALSE(HasFatalFailure());
  const TOrdnerStand vorher = StandVon(wett);
  GetParam().Schritt(*this);
  ASSERT_FALSE(HasFatalFailure());
  const TOrdnerStand nachher = StandVon(wett);
  // The change must alter something, or a kill on either side could not be told apart.
  ASSERT_NE(vorher, nachher);
  int davor = 0, danach = 0;
  for (const TOrdnerStand& s : gefunden) {
    if (s == vorher)
      ++davor;
    else if (s == nachher)
      ++danach;
    else
      ADD_FAILURE() << "weder vorher noch nachher: " << Beschreibung(s) << "\nvorher: " << Beschreibung(vorher)
                    << "\nnachher: " << Beschreibung(nachher);
  }
  // The kills hit both sides of the change.
  EXPECT_GT(davor, 0);
  EXPECT_GT(danach, 0);
  // Any message at reopening must be the one saying that an interrupted change was completed now.
  for (const std::string& m : meldungen)
    EXPECT_NE(m.find("wurde jetzt abgeschlossen"), std::string::npos) << m;
}

INSTANTIATE_TEST_SUITE_P(Aenderung, AenderungAbschussTest, ::testing::ValuesIn(AlleAenderungen()),
                         [](const auto& info) { return std::string(info.param.Name); });
