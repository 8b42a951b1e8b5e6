/*
 * Runs the command-line entry point KommandoAusfuehren against a temporary tournament folder whose
 * catalogues are copied in SetUp, and captures its standard and error output into Aus and Fehler
 * on every call. The tests check four things: argument lists without a command return no status,
 * an import fills only the chosen competition and a repeated import adds nobody, every refusal
 * returns 1 with a prefixed German message, and a held folder lock blocks both commands until it
 * is released.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "model/exchange/Kommando.h"
#include "model/state/Ordnersperre.h"
#include "support/TempOrdner.h"

namespace {

namespace fs = std::filesystem;

const fs::path Melun = fs::path(TIRELO_FIXTURES) / "austausch" / "melun_2009.xml";

struct KommandoTest : ::testing::Test {
  TTempOrdner ordner;
  std::string Aus, Fehler;

  void SetUp() override { ordner.KatalogeKopieren(); }
  // Each call overwrites Aus and Fehler with that run's output, so a test must inspect them before
  // the next call.
  std::optional<int> Ausfuehren(std::vector<std::string> argumente) {
    std::ostringstream aus, fehler;
    auto status = KommandoAusfuehren(ordner.Pfad(), argumente, aus, fehler);
    Aus = aus.str();
    Fehler = fehler.str();
    return status;
  }
};

TEST_F(KommandoTest, OtherArgumentsStartTheWindows) {
  EXPECT_EQ(Ausfuehren({}), std::nullopt);
  EXPECT_EQ(Ausfuehren({"-platform", "offscreen"}), std::nullopt);
}

TEST_F(KommandoTest, ImportsIntoTheChosenCompetitionAndASecondRunAddsNobody) {
  EXPECT_EQ(Ausfuehren({"import", Melun.string(), "--wettbewerb", "3"}), 0);
  EXPECT_NE(Aus.find("157 Teilnehmer werden hinzugefügt"), std::string::npos) << Aus;
  EXPECT_EQ(Fehler, "");
  EXPECT_TRUE(ordner.Existiert("Turnier/Wettbewerb3/Teilnehmer.txt"));
  EXPECT_FALSE(ordner.Existiert("Turnier/Wettbewerb1/Teilnehmer.txt"));
  EXPECT_EQ(Ausfuehren({"import", Melun.string(), "--wettbewerb", "3"}), 0);
  // The second identical run finds all 157 already registered and only reports them as skipped.
  EXPECT_NE(Aus.find("0 Teilnehmer werden hinzugefügt, 157 schon gemeldete übersprungen"), std::string::npos) << Aus;
}

TEST_F(KommandoTest, RefusalsEndWithStatusOneAndAGermanMessage) {
  ordner.Schreiben("kaputt.xml", "<BaseCompetitionIndividuelle>\n<Tireurs>\n</BaseCompetitionIndividuelle>");
  ordner.Schreiben("Turnier/Wettbewerb2/Wettbewerb.txt", "Status=100\r\nARunden=1\r\n");
  const fs::path kaputt = ordner.Pfad() / "kaputt.xml";
  struct TFall {
    std::vector<std::string> Argumente;
    const char* Meldung;
  } faelle[] = {
      {{"import"}, "Die Datei fehlt."},
      {{"export", "x.xml", "--wettbewerb", "10"}, "Ungültige Wettbewerbsnummer „10“"},
      {{"export", "x.xml", "--wettbewerb"}, "Nach --wettbewerb fehlt die Nummer."},
      {{"import", "a.xml", "b.xml"}, "Unbekanntes Argument „b.xml“"},
      {{"import", kaputt.string()}, "Die XML-Datei ist fehlerhaft (Zeile 3, Spalte"},
      {{"import", Melun.string(), "--wettbewerb", "2"},
       "nur importiert werden, solange der Wettbewerb in der Anmeldung"},
      {{"import", (ordner.Pfad() / "fehlt.csv").string()}, "kann nicht gelesen werden"},
      {{"export", (ordner.Pfad() / "x.xml").string()}, "noch in der Anmeldung"},
      {{"export", (ordner.Pfad() / "x.txt").string()}, "erwartet wird .xml oder .csv"},
  };
  // rfind with start position 0 only matches at the very beginning, so this checks that the error
  // text begins with the program prefix rather than merely containing it.
  for (const auto& f : faelle) {
    EXPECT_EQ(Ausfuehren(f.Argumente), 1) << f.Meldung;
    EXPECT_EQ(Fehler.rfind("tirelo: ", 0), 0u) << Fehler;
    EXPECT_NE(Fehler.find(f.Meldung), std::string::npos) << Fehler;
  }
  // None of the refused commands may have left a participant file or an export file behind.
  EXPECT_FALSE(ordner.Existiert("Turnier/Wettbewerb1/Teilnehmer.txt"));
  EXPECT_FALSE(ordner.Existiert("x.xml"));
}

TEST_F(KommandoTest, RefusesWhileTheFolderIsOpenInARunningProgram) {
  {
    TOrdnerSperre programm(ordner.Pfad());
    ASSERT_TRUE(programm.Gehalten());
    for (const char* befehl : {"import", "export"}) {
      // While another holder keeps the lock, both commands are refused before anything is written.
      EXPECT_EQ(Ausfuehren({befehl, (ordner.Pfad() / "liste.xml").string()}), 1);
      EXPECT_NE(Fehler.find("Der Turnierordner wird bereits von Tirelo"), std::string::npos) << Fehler;
    }
    EXPECT_FALSE(ordner.Existiert("Turnier/Wettbewerb1/Teilnehmer.txt"));
  }
  // Once the lock's scope has ended, the same import succeeds, so the refusal came from the lock
  // alone.
  EXPECT_EQ(Ausfuehren({"import", Melun.string()}), 0);
}

}  // namespace
