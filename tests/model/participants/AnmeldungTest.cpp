#include <gtest/gtest.h>

#include <filesystem>

#include "model/participants/Anmeldung.h"
#include "model/state/Zustand.h"
#include "support/BedienerSkript.h"
#include "support/TempOrdner.h"

namespace {

using A = TBediener::Antwort;

struct Anmeldung : ::testing::Test {
  TTempOrdner ordner;
  TBedienerSkript bediener;
  TZustand z{ordner.Pfad(), bediener};

  Anmeldung() {
    z.NationKatalog.Zeilen = {"1=GER,Deutschland", "2=AUT,\xD6sterreich", "4=FRA,Frankreich"};
    z.VereinKatalog.Zeilen = {"1=TSV M\xFCnchen", "2=FC Bonn"};
  }
  TAnmeldeFelder Felder(std::string nation, std::string verein, std::string rl = "0") {
    return {"hans-peter", "van der berg", std::move(nation), std::move(verein), std::move(rl), "0", "a@b.de"};
  }
};

}  // namespace

TEST_F(Anmeldung, UntouchedFormLeavesTheBufferAlone) {
  z.TeilnPuffer.Name = "Alt";
  TAnmeldeFelder f = Felder("ger", "neuer verein");
  EXPECT_EQ(AnmeldungOK(z, f, false).Art, TAnmeldeErgebnis::Unveraendert);
  EXPECT_EQ(z.TeilnPuffer.Name, "Alt");
  EXPECT_TRUE(bediener.Fragen.empty());
  EXPECT_FALSE(ordner.Existiert("Nationen.txt"));
}

TEST_F(Anmeldung, OkWritesTheNormalisedBuffer) {
  z.TeilnPuffer.ID = "17";
  z.TeilnPuffer.Anwesend = 1;
  z.TeilnPuffer.EndPlatz = 3;
  TAnmeldeFelder f = Felder("aut", "fc bonn", "12");
  f.SNR = "x7";
  ASSERT_EQ(AnmeldungOK(z, f, true).Art, TAnmeldeErgebnis::Ok);
  const TTeiln& t = z.TeilnPuffer;
  EXPECT_EQ(t.Name, "Hans-Peter");
  EXPECT_EQ(t.Vorname, "Van Der Berg");
  EXPECT_EQ(t.Nation, "2");
  // A club differing from an entry only in letter case is that entry, without a question.
  EXPECT_EQ(f.Verein, "Fc Bonn");
  EXPECT_EQ(t.Verein, "2");
  EXPECT_EQ(t.RLPlatz, 12);
  EXPECT_EQ(t.SNR, 0);
  EXPECT_EQ(t.EMail, "a@b.de");
  EXPECT_EQ(t.ID, "17");
  EXPECT_EQ(t.Anwesend, 1);
  EXPECT_EQ(t.EndPlatz, 3);
  EXPECT_TRUE(bediener.Fragen.empty());
}

TEST_F(Anmeldung, RankingPlaceBound) {
  struct Fall {
    const char* rl;
    TAnmeldeErgebnis::TArt art;
    int32_t gespeichert;
  } faelle[] = {{"999", TAnmeldeErgebnis::Ok, 999},
                {"1000", TAnmeldeErgebnis::RLZuGross, -1},
                {"-5", TAnmeldeErgebnis::Ok, -5},
                {"abc", TAnmeldeErgebnis::Ok, 0}};
  for (const auto& fall : faelle) {
    z.TeilnPuffer.RLPlatz = -1;
    bediener.Meldungen.clear();
    TAnmeldeFelder f = Felder("GER", "", fall.rl);
    EXPECT_EQ(AnmeldungOK(z, f, true).Art, fall.art) << fall.rl;
    EXPECT_EQ(z.TeilnPuffer.RLPlatz, fall.gespeichert) << fall.rl;
    bool gemeldet = bediener.Meldungen == std::vector<std::string>{"Maximum für RL ist 999"};
    EXPECT_EQ(gemeldet, fall.art == TAnmeldeErgebnis::RLZuGross) << fall.rl;
  }
}

TEST_F(Anmeldung, UnknownNationIsAddedUnderTheNextFreeKeyAndStoredAtOnce) {
  bediener.Antworten = {A::Ja};
  TAnmeldeFelder f = Felder("ger-x", "");
  TAnmeldeErgebnis e = AnmeldungOK(z, f, true);
  ASSERT_EQ(e.Art, TAnmeldeErgebnis::Ok);
  EXPECT_EQ(bediener.Fragen, std::vector<std::string>{"Nation unbekannt. Neu aufnehmen?"});
  EXPECT_EQ(f.Nation, "GER-X");
  EXPECT_EQ(e.NeueNation, "GER-X");
  EXPECT_EQ(z.TeilnPuffer.Nation, "3");
  EXPECT_EQ(ordner.Lesen("Nationen.txt"),
            "1=GER,Deutschland\r\n2=AUT,\xD6sterreich\r\n4=FRA,Frankreich\r\n3=GER-X\r\n");
  EXPECT_EQ(z.TeilnPuffer.Verein, "");
}

TEST_F(Anmeldung, RefusedClubKeepsTheDialogOpenAndWritesNothing) {
  bediener.Antworten = {A::Nein};
  TAnmeldeFelder f = Felder("fra", "sc berlin-west");
  EXPECT_EQ(AnmeldungOK(z, f, true).Art, TAnmeldeErgebnis::VereinAbgelehnt);
  EXPECT_EQ(bediener.Fragen, std::vector<std::string>{"Verein unbekannt. Neu aufnehmen?"});
  EXPECT_EQ(f.Nation, "FRA");
  EXPECT_EQ(f.Verein, "Sc Berlin-West");
  EXPECT_EQ(z.VereinKatalog.Anzahl(), 2u);
  EXPECT_FALSE(ordner.Existiert("Vereine.txt"));
  EXPECT_EQ(z.TeilnPuffer.Name, "");
}

TEST_F(Anmeldung, NewClubWithACommaKeepsItsKey) {
  bediener.Antworten = {A::Ja};
  TAnmeldeFelder f = Felder("", "ASC Bonn, Abteilung Fechten");
  TAnmeldeErgebnis e = AnmeldungOK(z, f, true);
  ASSERT_EQ(e.Art, TAnmeldeErgebnis::Ok);
  EXPECT_EQ(z.VereinKatalog.Lesen("3"), "ASC Bonn, Abteilung Fechten");
  EXPECT_EQ(e.NeuerVerein, "ASC Bonn");
  EXPECT_EQ(z.TeilnPuffer.Verein, "3");
  EXPECT_EQ(z.VereinText(z.TeilnPuffer.Verein), "ASC Bonn");
  EXPECT_EQ(z.TeilnPuffer.Nation, "");
}

TEST_F(Anmeldung, CatalogueThatCannotBeWrittenGetsNoEntry) {
  std::filesystem::create_directory(ordner.Pfad() / "Vereine.txt");
  bediener.Antworten = {A::Ja};
  TAnmeldeFelder f = Felder("GER", "Neuer Verein");
  EXPECT_EQ(AnmeldungOK(z, f, true).Art, TAnmeldeErgebnis::VereinAbgelehnt);
  EXPECT_EQ(z.VereinKatalog.Zeilen, (std::vector<std::string>{"1=TSV M\xFCnchen", "2=FC Bonn"}));
  EXPECT_EQ(bediener.Meldungen.size(), 1u);  // the platform's error text
}
