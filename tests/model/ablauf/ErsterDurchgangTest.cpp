/*
 * Drives ErsterDurchgang, which starts the first pass from registration. The competition file is
 * written directly, and participants are pushed into z.TeilnListe by hand instead of being read
 * from disk. TNavProtokoll records every navigation code requested, and the scripted operator
 * supplies answers and collects questions and messages. Starten hands over a seeding dialog that
 * counts its calls and checks state at the moment it opens. It then seeds through TSetzen and
 * succeeds only when dialogOk and Setzen(-1) both do.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "model/ablauf/ErsterDurchgang.h"
#include "model/passes/Setzen.h"
#include "model/state/Navigation.h"
#include "model/state/Zustand.h"
#include "support/BedienerSkript.h"
#include "support/TempOrdner.h"

namespace {

using A = TBediener::Antwort;

// Both deferred and immediate requests land in one list; the second argument is ignored.
struct TNavProtokoll : TNavigation {
  std::vector<int> Codes;
  void Anfordern(int code, int) override { Codes.push_back(code); }
  void SofortAnfordern(int code, int) override { Codes.push_back(code); }
};

struct ErsterDurchgangTest : ::testing::Test {
  TTempOrdner ordner;
  TBedienerSkript bediener;
  TZustand z{ordner.Pfad(), bediener};
  TNavProtokoll nav;
  // Bound to z, which is declared before it.
  TSetzen setzen{z};
  int dialoge = 0;

  void Oeffnen(const std::string& wettbewerb) {
    ordner.Schreiben("Turnier/Wettbewerb1/Wettbewerb.txt", wettbewerb);
    z.TurnierOeffnen("Turnier");
    z.WettbewerbOeffnen(1);
  }
  // Appends IDs 1 to anzahl, marking the first anwesend present; Teilnehmer(5, 3) gives 1 to 3
  // present and 4 and 5 absent.
  void Teilnehmer(int anzahl, int anwesend) {
    for (int i = 1; i <= anzahl; ++i) {
      z.TeilnListe.push_back(std::make_unique<TTeiln>());
      z.TeilnListe.back()->ID = std::to_string(i);
      z.TeilnListe.back()->Anwesend = i <= anwesend ? 1 : 0;
    }
  }
  TStartErgebnis Starten(bool dialogOk) {
    return ErsterDurchgang(z, nav, [&] {
      ++dialoge;
      EXPECT_EQ(z.WettPara.Status, 100);
      // A program killed in the dialog opens again in registration.
      EXPECT_EQ(Datei("Wettbewerb.txt").find("Status=100"), std::string::npos);
      EXPECT_FALSE(std::filesystem::is_regular_file(ordner.Pfad() / "Turnier/Wettbewerb1/Runden1.txt"));
      setzen.AusTeilnehmern();
      // When dialogOk is false, short-circuiting skips Setzen, so the dialog only gathers
      // participants.
      return dialogOk && setzen.Setzen(-1);
    });
  }
  std::string Datei(const std::string& name) { return ordner.Lesen("Turnier/Wettbewerb1/" + name); }
};

}  // namespace

TEST_F(ErsterDurchgangTest, AbsentRegistrationsNeedASecondRequest) {
  Oeffnen("ARunden=2\r\n");
  Teilnehmer(5, 3);
  // Refusing the deletion question gives Abgelehnt and leaves all five entries.
  bediener.Antworten = {A::Nein};
  EXPECT_EQ(Starten(true), TStartErgebnis::Abgelehnt);
  EXPECT_EQ(z.TeilnListe.size(), 5u);

  bediener.Antworten = {A::Ja};
  // Ja deletes the two absent entries, leaving three, but the dialog stays closed and status stays
  // 0 until a second request.
  EXPECT_EQ(Starten(true), TStartErgebnis::AbwesendeEntfernt);
  EXPECT_EQ(bediener.Fragen.back(), "Alle nicht anwesend markierten Meldungen werden gelöscht.\nFortsetzen?");
  EXPECT_EQ(bediener.Meldungen,
            std::vector<std::string>{"Bitte Teilnehmerliste kontrollieren, dann erneute Setzaufforderung."});
  EXPECT_EQ(z.TeilnListe.size(), 3u);
  EXPECT_EQ(Datei("Teilnehmer.txt"),
            "1,0,\" \",\" \",,,0,\" \",1,\" \",0\r\n2,0,\" \",\" \",,,0,\" \",1,\" \",0\r\n"
            "3,0,\" \",\" \",,,0,\" \",1,\" \",0\r\n");
  EXPECT_EQ(dialoge, 0);
  EXPECT_EQ(z.WettPara.Status, 0);

  // With no absentees left, no question comes and the dialog opens directly.
  EXPECT_EQ(Starten(true), TStartErgebnis::Gesetzt);
  EXPECT_EQ(dialoge, 1);
  EXPECT_EQ(bediener.Meldungen.back(), "Aufsteigerzahlen sollten jetzt festgelegt werden!");
  EXPECT_EQ(z.WettPara.Status, 100);
  EXPECT_EQ(z.DurchPara.Titel, "1.Durchgang");
  EXPECT_EQ(z.DurchPara.AnzStarter, 3);
  // Each of the three IDs is written with an empty value.
  EXPECT_EQ(Datei("Runden1.txt"), "1=,2=,3=\r\n");
  EXPECT_NE(Datei("Wettbewerb.txt").find("Status=100\r\n"), std::string::npos);
  EXPECT_EQ(nav.Codes, std::vector<int>{NavNeu});
  EXPECT_TRUE(z.SetzListe.empty());
}

TEST_F(ErsterDurchgangTest, FewerThanTwo) {
  Oeffnen("ARunden=2\r\n");
  // Teilnehmer appends, so the second round holds one participant in total.
  for (int anzahl : {0, 1}) {
    Teilnehmer(anzahl, anzahl);
    bediener.Meldungen.clear();
    EXPECT_EQ(Starten(true), TStartErgebnis::ZuWenige);
    EXPECT_EQ(bediener.Meldungen, std::vector<std::string>{"Minimal 2 Teilnehmer müssten es schon sein."});
  }
  EXPECT_EQ(dialoge, 0);
  EXPECT_TRUE(nav.Codes.empty());
}

TEST_F(ErsterDurchgangTest, WithoutPoolPassesOnToTheSettings) {
  // Without an ARunden key the file stays byte for byte as written, and no pool file is created.
  Oeffnen("Tab=Herren\r\n");
  Teilnehmer(4, 4);
  EXPECT_EQ(Starten(true), TStartErgebnis::OhneRunden);
  EXPECT_EQ(dialoge, 0);
  EXPECT_EQ(z.WettPara.Status, 0);
  EXPECT_EQ(Datei("Wettbewerb.txt"), "Tab=Herren\r\n");
  EXPECT_FALSE(ordner.Existiert("Turnier/Wettbewerb1/Runden1.txt"));
  EXPECT_EQ(nav.Codes, std::vector<int>{NavNeu});
}

TEST_F(ErsterDurchgangTest, LeavingTheSeedingDialogReturnsToRegistration) {
  // An earlier pass 1 had got as far as its deadline: it is started afresh.
  Oeffnen("ARunden=2\r\nStatus=0\r\n");
  // Simulates an earlier pass 1 that had reached its deadline.
  z.Stand = TStand::FristLaeuft;
  Teilnehmer(4, 4);
  EXPECT_EQ(Starten(false), TStartErgebnis::NichtGesetzt);
  EXPECT_EQ(dialoge, 1);
  EXPECT_EQ(z.WettPara.Status, 0);
  EXPECT_EQ(z.Stufe, 0);  // so registration commands work again at once
  EXPECT_NE(Datei("Wettbewerb.txt").find("Status=0\r\n"), std::string::npos);
  EXPECT_FALSE(ordner.Existiert("Turnier/Wettbewerb1/Runden1.txt"));
  EXPECT_TRUE(nav.Codes.empty());
  EXPECT_TRUE(z.SetzListe.empty());
}

TEST_F(ErsterDurchgangTest, PoolFileThatCannotBeWrittenKeepsRegistration) {
  Oeffnen("ARunden=2\r\n");
  // A directory in place of Runden1.txt makes writing the pool file fail.
  std::filesystem::create_directories(ordner.Pfad() / "Turnier/Wettbewerb1/Runden1.txt");
  Teilnehmer(4, 4);
  EXPECT_EQ(Starten(true), TStartErgebnis::Abgelehnt);
  EXPECT_EQ(z.WettPara.Status, 0);
  EXPECT_EQ(Datei("Wettbewerb.txt"), "ARunden=2\r\n");
  EXPECT_TRUE(nav.Codes.empty());
}
