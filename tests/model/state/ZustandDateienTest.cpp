/*
 * Checks how the tournament state loads and stores its files in a temporary folder. A scripted
 * operator records messages and questions and hands out prepared answers. The fixture opens the
 * tournament before the competition, as every test here does, and adds participants straight into
 * the list. Tests cover defaults, the stored form of participants, settings and pool files,
 * fallback for impossible values, damaged participant lines, a vanished competition folder, and
 * the removal of write leftovers on opening.
 */
#include <gtest/gtest.h>

#include "model/state/Transaktion.h"
#include "model/state/Zustand.h"
#include "support/BedienerSkript.h"
#include "support/PoolBeispiel.h"
#include "support/TempOrdner.h"

namespace fs = std::filesystem;

namespace {

struct ZustandDateien : ::testing::Test {
  TTempOrdner ordner;
  TBedienerSkript bediener;
  // Declared after ordner and bediener, so both already exist when the state is built from them.
  TZustand z{ordner.Pfad(), bediener};
  void Oeffnen(int n = 1) {
    z.TurnierOeffnen("Turnier");
    z.WettbewerbOeffnen(n);
  }
  TTeiln& Neu(const std::string& id) {
    // The list owns each participant through unique_ptr, so the returned reference stays valid
    // when the list grows and only the pointers move.
    z.TeilnListe.push_back(std::make_unique<TTeiln>());
    z.TeilnListe.back()->ID = id;
    return *z.TeilnListe.back();
  }
};

}  // namespace

TEST_F(ZustandDateien, TournamentDefaultsOnlyWhenTheFileIsMissing) {
  Oeffnen();
  EXPECT_EQ(z.TurnPara.Name1, "Turnierbezeichnung");
  EXPECT_EQ(z.TurnPara.Name2, "Zusatz");
  EXPECT_EQ(z.TurnPara.Ort, "Ort, Datum");
  EXPECT_FALSE(ordner.Existiert("Turnier/Turnier.txt"));
  // The defaults were filled in memory without writing a file. An emptied Ort is left out of the
  // file and reads back empty rather than defaulted, because defaults apply only when the file is
  // missing.
  z.TurnPara.Ort = "";
  ASSERT_TRUE(z.TurnierSpeichern());
  EXPECT_EQ(ordner.Lesen("Turnier/Turnier.txt"), "Name1=Turnierbezeichnung\r\nName2=Zusatz\r\n");
  z.TurnierOeffnen("Turnier");
  EXPECT_EQ(z.TurnPara.Ort, "");
}

TEST_F(ZustandDateien, CompetitionDefaultsAndLowerCaseStatusKey) {
  ordner.Schreiben("Turnier/Wettbewerb4/Wettbewerb.txt", "status=112\nARunden=2\nDirektA=2\nHLauf=1\n");
  z.TurnierOeffnen("Turnier");
  z.WettbewerbOeffnen(4);
  EXPECT_EQ(z.WettPara.Status, 112);
  EXPECT_EQ(z.WettListe.Lesen("Tab"), "Wettbewerb4");
  EXPECT_EQ(z.WettListe.Lesen("Name3"), "Wettbewerbsbezeichnung");
  // DirektA 2 with HLauf 1 gives variant 5, a 32 bracket with repechage. Tab and Name3 are
  // defaulted from the competition number and a fixed text.
  EXPECT_EQ(z.WettPara.DAArt, 5);
  EXPECT_EQ(z.WettPara.DAGroesse, 32);
  EXPECT_EQ(z.WettPara.Systemtext, "32-er DA mit Hoffnungslauf");
  EXPECT_EQ(z.DurchPara.Titel, "1.Durchgang");
  // Saving keeps the existing lines in their order, rewrites the lower-case status key as Status,
  // and appends the defaulted keys after them with CRLF.
  ASSERT_TRUE(z.WettbewerbSpeichern());
  EXPECT_EQ(ordner.Lesen("Turnier/Wettbewerb4/Wettbewerb.txt"),
            "Status=112\r\nARunden=2\r\nDirektA=2\r\nHLauf=1\r\nName3=Wettbewerbsbezeichnung\r\nTab=Wettbewerb4\r\n");
}

// Every size and repechage the settings can store, and those they cannot:
// a repechage the size does not offer counts as none.
TEST_F(ZustandDateien, SizeAndRepechageGiveTheBracketVariant) {
  struct Fall {
    const char* zeilen;
    int32_t daArt, groesse;
    const char* text;
  } faelle[] = {
      {"DirektA=1\r\n", 2, 16, "16-er DA ohne Hoffnungslauf"},
      {"DirektA=1\r\nHLauf=1 \r\n", 2, 16, "16-er DA ohne Hoffnungslauf"},
      {"DirektA=1\r\nHLauf=1\r\n", 3, 16, "16-er DA mit Hoffnungslauf"},
      {"DirektA=1\r\nHLauf=2\r\n", 2, 16, "16-er DA ohne Hoffnungslauf"},
      {"DirektA=2\r\nHLauf=1\r\n", 5, 32, "32-er DA mit Hoffnungslauf"},
      {"DirektA=3\r\n", 6, 64, "64-er DA ohne Hoffnungslauf"},
      {"DirektA=3\r\nHLauf=1\r\n", 7, 64, "64-er DA mit Hoffnungslauf"},
      {"DirektA=3\r\nHLauf=2\r\n", 8, 64, "64-er DA mit Hoffnungslauf bis 32"},
      {"DirektA=3\r\nHLauf=3\r\n", 6, 64, "64-er DA ohne Hoffnungslauf"},
      {"DirektA=4\r\nHLauf=1\r\n", 9, 128, "128-er DA ohne Hoffnungslauf"},
      {"DirektA=5\r\n", 10, 256, "256-er DA ohne Hoffnungslauf"},
      {"DirektA=6\r\n", 0, 0, "Rundensystem bis zum Ende"},
  };
  // DirektA picks the size: 1 gives 16, 2 gives 32, 3 gives 64, 4 gives 128 and 5 gives 256, while
  // 6 means a round system without a bracket. A repechage value that is not exactly a number the
  // size offers, such as "1 " or 3 for 64, gives none.
  for (const Fall& f : faelle) {
    ordner.Schreiben("Turnier/Wettbewerb1/Wettbewerb.txt", f.zeilen);
    Oeffnen();
    EXPECT_EQ(z.WettPara.DAArt, f.daArt) << f.zeilen;
    EXPECT_EQ(z.WettPara.DAGroesse, f.groesse) << f.zeilen;
    EXPECT_EQ(z.WettPara.Systemtext, f.text) << f.zeilen;
  }
}

TEST_F(ZustandDateien, ImpossibleStoredValuesFallBackToRegistration) {
  struct Fall {
    const char* inhalt;
    int32_t status, aRunden, daArt;
  } faelle[] = {
      {"Status=99999\r\nARunden=2\r\n", 0, 2, 0}, {"Status=-4\r\nARunden=2\r\n", 0, 2, 0},
      {"Status=4000\r\nARunden=40\r\n", 0, 0, 0}, {"Status=300\r\nARunden=2\r\nDirektA=7\r\n", 300, 2, 0},
      {"Status=400\r\nARunden=2\r\n", 0, 2, 0},   {"Status=218\r\nARunden=2\r\n", 0, 2, 0},
  };
  // Each case pairs stored status, round count and DirektA with the values the state keeps;
  // refused values become 0. For example, Status 300 is kept while DirektA 7 gives variant 0, and
  // ARunden 40 is refused. Messages are cleared for each case so earlier cases leave nothing
  // behind.
  for (const auto& f : faelle) {
    ordner.Schreiben("Turnier/Wettbewerb2/Wettbewerb.txt", f.inhalt);
    bediener.Meldungen.clear();
    z.TurnierOeffnen("Turnier");
    z.WettbewerbOeffnen(2);
    EXPECT_EQ(z.WettPara.Status, f.status) << f.inhalt;
    EXPECT_EQ(z.WettPara.ARunden, f.aRunden) << f.inhalt;
    EXPECT_EQ(z.WettPara.DAArt, f.daArt) << f.inhalt;
  }
}

TEST_F(ZustandDateien, ParticipantsRoundTripWithBlanksQuotesAndEmptyKeys) {
  Oeffnen();
  TTeiln& a = Neu("1");
  a.SNR = 12;
  a.Name = "von Berg";
  a.Vorname = "Hans \"Hansi\"";
  a.Nation = "1";
  a.Verein = "7";
  a.RLPlatz = 3;
  a.EMail = "h@b.de";
  a.Anwesend = 1;
  a.EndRunde = 'B';
  a.EndPlatz = 9;
  Neu("2");
  ASSERT_TRUE(z.TeilnehmerSpeichern());
  // Fields with blanks or quotes are quoted, and inner quotes are doubled. Empty text fields of
  // the second participant are written as a quoted single blank, while Nation and Verein stay
  // empty. Reading turns that blank back into an empty field and EndRunde into ' '.
  EXPECT_EQ(ordner.Lesen("Turnier/Wettbewerb1/Teilnehmer.txt"),
            "1,12,\"von Berg\",\"Hans \"\"Hansi\"\"\",1,7,3,h@b.de,1,B,9\r\n"
            "2,0,\" \",\" \",,,0,\" \",0,\" \",0\r\n");
  z.TeilnehmerLaden();
  ASSERT_EQ(z.TeilnListe.size(), 2u);
  const TTeiln& b = *z.TeilnListe[0];
  EXPECT_EQ(b.Name, "von Berg");
  EXPECT_EQ(b.Vorname, "Hans \"Hansi\"");
  EXPECT_EQ(b.EndRunde, 'B');
  EXPECT_EQ(b.EndPlatz, 9);
  const TTeiln& leer = *z.TeilnListe[1];
  EXPECT_EQ(leer.Name, "");
  EXPECT_EQ(leer.Vorname, "");
  EXPECT_EQ(leer.EMail, "");
  EXPECT_EQ(leer.Nation, "");
  EXPECT_EQ(leer.Verein, "");
  EXPECT_EQ(leer.EndRunde, ' ');
  EXPECT_TRUE(bediener.Meldungen.empty());
}

TEST_F(ZustandDateien, BadParticipantLinesAreReportedOnceAndKeptAsFarAsRead) {
  Oeffnen();
  ordner.Schreiben("Turnier/Wettbewerb1/Teilnehmer.txt",
                   "1,5,A,B,,,0,\" \",1,\" \",0\n"
                   "2,x,C,D,,,0,\" \",1,\" \",0\n"
                   "3,7,E\n"
                   "4,8,F,G,,,0,\" \",1,\" \",kein\n");
  z.TeilnehmerLaden();
  ASSERT_EQ(z.TeilnListe.size(), 4u);
  EXPECT_EQ(z.TeilnListe[1]->ID, "2");
  EXPECT_EQ(z.TeilnListe[1]->Name, "");
  EXPECT_EQ(z.TeilnListe[2]->Name, "E");
  EXPECT_EQ(z.TeilnListe[3]->EndPlatz, 0);
  ASSERT_EQ(bediener.Meldungen.size(), 1u);
  EXPECT_EQ(bediener.Meldungen[0].rfind("Fehler beim Lesen der Teilnehmerdaten", 0), 0u);
  EXPECT_NE(bediener.Meldungen[0].find("2, 3"), std::string::npos);

  // The damaged file is kept as a copy before it is first overwritten.
  bediener.Meldungen.clear();
  // The first save after a damaged load copies the old file aside under a name starting with
  // Teilnehmer.txt.beschaedigt- and reports it once. A second save makes no further copy or
  // message.
  ASSERT_TRUE(z.TeilnehmerSpeichern());
  ASSERT_EQ(bediener.Meldungen.size(), 1u);
  int kopien = 0;
  for (auto& e : std::filesystem::directory_iterator(ordner.Pfad() / "Turnier/Wettbewerb1"))
    if (e.path().filename().string().rfind("Teilnehmer.txt.beschaedigt-", 0) == 0) {
      ++kopien;
      EXPECT_NE(ordner.Lesen(std::filesystem::relative(e.path(), ordner.Pfad())).find("2,x,C"), std::string::npos);
    }
  EXPECT_EQ(kopien, 1);
  ASSERT_TRUE(z.TeilnehmerSpeichern());
  EXPECT_EQ(bediener.Meldungen.size(), 1u);
}

TEST_F(ZustandDateien, UnixLineEndsAreReadAndRewrittenWithCrLf) {
  Oeffnen();
  ordner.Schreiben("Turnier/Wettbewerb1/Teilnehmer.txt", "1,5,A,B,,,0,\" \",1,\" \",0\n");
  z.TeilnehmerLaden();
  ASSERT_TRUE(z.TeilnehmerSpeichern());
  EXPECT_EQ(ordner.Lesen("Turnier/Wettbewerb1/Teilnehmer.txt"), "1,5,A,B,,,0,\" \",1,\" \",0\r\n");
}

TEST_F(ZustandDateien, CataloguesReportMissingFiles) {
  z.NationenLaden();
  z.VereineLaden();
  EXPECT_EQ(bediener.Meldungen, (std::vector<std::string>{"Nationen.txt konnte nicht gelesen werden",
                                                          "Vereine.txt konnte nicht gelesen werden"}));
  // The catalogues are read from the base folder. Once the shipped ones are copied there, both
  // load without a message.
  ordner.KatalogeKopieren();
  bediener.Meldungen.clear();
  z.NationenLaden();
  z.VereineLaden();
  EXPECT_TRUE(bediener.Meldungen.empty());
  EXPECT_EQ(z.NationText("1"), "GER");
}

TEST_F(ZustandDateien, PoolFileNumberRule) {
  ordner.Schreiben("Turnier/Wettbewerb1/Wettbewerb.txt", "ARunden=2\r\n");
  Oeffnen();
  // With ARunden=2 each stage has its own pool file up to number 3, and stage 4 shares
  // Runden3.txt.
  EXPECT_EQ(z.RundenDateiNummer(1), 1);
  EXPECT_EQ(z.RundenDateiNummer(2), 2);
  EXPECT_EQ(z.RundenDateiNummer(3), 3);
  EXPECT_EQ(z.RundenDateiNummer(4), 3);
  z.TableauListe = {Pool({"1=", "2="}), Pool({"3=  V5D2V5|3|2|12|12|0|667|/2"}), {}};
  ASSERT_TRUE(z.TableausSpeichern(4));
  // Each pool is one comma-separated line in which an entry with blanks is quoted. The empty third
  // pool gives an empty line.
  EXPECT_EQ(ordner.Lesen("Turnier/Wettbewerb1/Runden3.txt"), "1=,2=\r\n\"3=  V5D2V5|3|2|12|12|0|667|/2\"\r\n\r\n");
  auto gespeichert = z.TableauListe;
  z.DurchPara.AnzStarter = 0;
  z.TableausLaden(3);
  EXPECT_EQ(z.TableauListe, gespeichert);
  // Loading sets the starter count from the entries, three here. Loading a stage that has no file
  // empties the list but leaves the count as it was.
  EXPECT_EQ(z.DurchPara.AnzStarter, 3);
  z.DurchPara.AnzStarter = 77;
  z.TableausLaden(1);
  EXPECT_TRUE(z.TableauListe.empty());
  EXPECT_EQ(z.DurchPara.AnzStarter, 77);
}

TEST_F(ZustandDateien, AVanishedCompetitionFolderIsMadeAnewOnlyWhenTheOperatorSaysSo) {
  ordner.Schreiben("Turnier/Wettbewerb1/Wettbewerb.txt", "Status=4\r\nName3=Florett Damen\r\n");
  Oeffnen();
  // A competition whose folder did not exist at opening is simply made.
  EXPECT_TRUE(z.WettbewerbOeffnen(2));
  EXPECT_TRUE(ordner.Existiert("Turnier/Wettbewerb2"));
  EXPECT_EQ(bediener.Fragen, std::vector<std::string>{});

  for (int n : {1, 2}) {
    std::string name = "Turnier/Wettbewerb" + std::to_string(n);
    std::filesystem::rename(ordner.Pfad() / name, ordner.Pfad() / (name + "-umbenannt"));
    bediener.Fragen.clear();
    bediener.Antworten = {TBediener::Antwort::Nein};
    // A folder that existed and is now gone makes the state ask the operator. No leaves it
    // missing, and saving then fails instead of creating it. Yes makes it anew.
    EXPECT_FALSE(z.WettbewerbOeffnen(n));
    EXPECT_FALSE(ordner.Existiert(name));
    ASSERT_EQ(bediener.Fragen.size(), 1u);
    EXPECT_EQ(bediener.Fragen[0].rfind("Der Ordner von Wettbewerb " + std::to_string(n) + " ist verschwunden.", 0), 0u);
    // Nothing can be written into the missing folder, so nothing appears there either.
    EXPECT_FALSE(z.WettbewerbSpeichern());
    EXPECT_FALSE(ordner.Existiert(name));

    bediener.Antworten = {TBediener::Antwort::Ja};
    EXPECT_TRUE(z.WettbewerbOeffnen(n));
    EXPECT_TRUE(ordner.Existiert(name));
  }
}

// Opening removes what killed writes left, but not what an unfinished change
// still needs: an import's catalogue waits beside the program folder for the
// record in its competition's folder until that competition is opened.
TEST_F(ZustandDateien, OpeningRemovesLeftoversButKeepsTheFilesOfAPendingChange) {
  ordner.Schreiben("Nationen.txt", "1=GER\r\n");
  ordner.Schreiben("Turnier/Wettbewerb1/Teilnehmer.txt", "");
  const fs::path wett1 = ordner.Pfad() / "Turnier" / "Wettbewerb1";
  // The ready catalogue is named in the change record stored in Wettbewerb1. The three other .neu-
  // files belong to no record and count as leftovers.
  const fs::path bereit = ordner.Pfad() / "Nationen.txt.neu-4711-1-1";
  ordner.Schreiben(bereit.filename(), "1=GER\r\n2=FRA\r\n");
  TTransaktionsVermerk vermerk;
  vermerk.Dateien.push_back({ordner.Pfad() / "Nationen.txt", bereit, {}});
  ASSERT_FALSE(VermerkSchreiben(wett1, vermerk, {}));
  const std::vector<fs::path> reste = {"Vereine.txt.neu-4711-2-1", "Turnier/Turnier.txt.neu-4711-2-2",
                                       "Turnier/Wettbewerb1/Teilnehmer.txt.neu-4711-2-3"};
  for (const fs::path& rest : reste) ordner.Schreiben(rest, "halb");

  // Opening the tournament removes the unlisted leftovers at the top and tournament levels but
  // keeps the recorded file. Opening the competition then completes the change, replacing
  // Nationen.txt, and removes the ready file, the record and the leftover in its folder.
  z.TurnierOeffnen("Turnier");
  EXPECT_FALSE(ordner.Existiert(reste[0]));
  EXPECT_FALSE(ordner.Existiert(reste[1]));
  EXPECT_TRUE(fs::exists(bereit));
  z.WettbewerbOeffnen(1);
  EXPECT_FALSE(ordner.Existiert(reste[2]));
  EXPECT_EQ(ordner.Lesen("Nationen.txt"), "1=GER\r\n2=FRA\r\n");
  EXPECT_FALSE(fs::exists(bereit));
  EXPECT_FALSE(fs::exists(wett1 / TransaktionDateiName));
}
