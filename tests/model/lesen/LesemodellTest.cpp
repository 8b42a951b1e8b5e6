#include <gtest/gtest.h>

#include "model/ablauf/Aenderung.h"
#include "model/lesen/Lesemodell.h"
#include "model/state/Zustand.h"
#include "support/BedienerSkript.h"
#include "support/TempOrdner.h"

namespace {

// Competition 1 with catalogues and a participant file in Windows-1252.
struct Lesemodell_ : ::testing::Test {
  TTempOrdner ordner;
  TBedienerSkript bediener;
  TZustand z{ordner.Pfad(), bediener};

  void Laden(const std::string& teilnehmer) {
    ordner.Schreiben("Nationen.txt", "1=GER,Deutschland\r\n2=AUT,\xD6sterreich\r\n");
    ordner.Schreiben("Vereine.txt", "3=FC Tauber\r\n4=Fechtclub \xDC" "berlingen\r\n");
    ordner.Schreiben("Turnier/Wettbewerb1/Teilnehmer.txt", teilnehmer);
    z.NationenLaden();
    z.VereineLaden();
    z.TurnierOeffnen("Turnier");
    z.WettNr = 1;
    z.WettbewerbOeffnen(1);
    z.TeilnehmerLaden();
  }

  static std::vector<std::string> IDs(const std::vector<const TLeseZeile*>& zeilen) {
    std::vector<std::string> ids;
    for (const TLeseZeile* r : zeilen) ids.push_back(r->ID);
    return ids;
  }
};

// ID, SNR, Name, Vorname, Nation, Verein, RL, EMail, Anwesend, EndRunde, EndPlatz
const std::string Fuenf =
    "1,4,Zimmermann,Jan,1,3,0,\" \",1,H,3\r\n"
    "2,0,\xD6zt\xFCrk,Emre,99,77,5,\" \",0,H,3\r\n"
    "3,2,Meyer,\" \",,3,0,\" \",1,\" \",0\r\n"
    "4,0,\xC4rger,Uwe,2,,0,\" \",1,K,1\r\n"
    "5,0,abel,Ida,,4,0,\" \",0,\" \",0\r\n"
    "1,9,Doppelt,Zweiter,2,4,0,\" \",1,\" \",0\r\n";

}  // namespace

TEST_F(Lesemodell_, RowsCarryEveryTextAReaderShows) {
  Laden(Fuenf);
  const TLesemodell& m = Lesemodell(z);
  ASSERT_EQ(m.Zeilen().size(), 6u);
  struct TFall {
    const char* ID;
    const char* Liste;
    const char* Gross;
    const char* VornameZuerst;
    const char* Nation;
    const char* Verein;
    const char* Herkunft;
  } faelle[] = {
      {"1", "Zimmermann, Jan", "ZIMMERMANN, Jan", "Jan Zimmermann", "GER", "FC Tauber", "GER FC Tauber"},
      // Keys the catalogues do not know show nothing.
      {"2", "\xD6zt\xFCrk, Emre", "\xD6ZT\xDCRK, Emre", "Emre \xD6zt\xFCrk", "", "", ""},
      {"3", "Meyer", "MEYER", "Meyer", "", "FC Tauber", "FC Tauber"},
      {"4", "\xC4rger, Uwe", "\xC4RGER, Uwe", "Uwe \xC4rger", "AUT", "", "AUT"},
      {"5", "abel, Ida", "ABEL, Ida", "Ida abel", "", "Fechtclub \xDC" "berlingen", "Fechtclub \xDC" "berlingen"},
      {"x", "unbekannt", "unbekannt", "unbekannt", "", "", "unbekannt"},
  };
  for (const auto& f : faelle) {
    const TLeseZeile& r = m.Zeile(f.ID);
    EXPECT_EQ(r.Name(), f.Liste) << f.ID;
    EXPECT_EQ(r.Name(TNamenForm::NameGross), f.Gross) << f.ID;
    EXPECT_EQ(r.Name(TNamenForm::VornameZuerst), f.VornameZuerst) << f.ID;
    EXPECT_EQ(r.Nation, f.Nation) << f.ID;
    EXPECT_EQ(r.Verein, f.Verein) << f.ID;
    EXPECT_EQ(r.Herkunft, f.Herkunft) << f.ID;
  }
  // The first participant with an ID wins, as everywhere.
  EXPECT_EQ(m.Zeile("1").SNR, 4);
  EXPECT_EQ(m.Suche("x"), nullptr);
  EXPECT_EQ(m.Zeilen()[5].Name(), "Doppelt, Zweiter");
}

TEST_F(Lesemodell_, GermanOrderAndFinalPlaces) {
  Laden(Fuenf);
  const TLesemodell& m = Lesemodell(z);
  // Umlauts as their base letter, case aside: Ärger after abel, Öztürk before Zimmermann.
  EXPECT_EQ(IDs(m.Alphabetisch()), (std::vector<std::string>{"5", "4", "1", "3", "2", "1"}));
  EXPECT_EQ(m.Alphabetisch()[0]->Name(), "abel, Ida");
  // Best first; the shared third place by name, though the list holds Zimmermann first.
  EXPECT_EQ(IDs(m.Endstand()), (std::vector<std::string>{"4", "2", "1"}));
}

TEST_F(Lesemodell_, ReadingNeverMovesTheParticipantCursor) {
  Laden(Fuenf);
  TTeiln* gewaehlt = z.SucheTeiln("3");
  const TLesemodell& m = Lesemodell(z);
  (void)m.Zeile("1");
  (void)m.Suche("2");
  (void)m.Zeile("fehlt");
  EXPECT_EQ(z.AktTeiln, gewaehlt);
}

// Built once per Fassung: the same model until a load or a change, and a
// change that is given back leaves no model of its memory behind.
TEST_F(Lesemodell_, KeptUntilTheStateChanges) {
  Laden(Fuenf);
  const TLesemodell* erstes = &Lesemodell(z);
  EXPECT_EQ(&Lesemodell(z), erstes);

  ASSERT_TRUE(Aendern(z, [&] {
    z.FindeTeiln("3")->Vorname = "Anna";
    return TSchritt{};
  }));
  EXPECT_EQ(Lesemodell(z).Zeile("3").Name(), "Meyer, Anna");

  TSchritt zurueck = Aendern(z, [&] {
    z.FindeTeiln("3")->Name = "Neu";
    EXPECT_EQ(Lesemodell(z).Zeile("3").Name(), "Neu, Anna");  // read while the change runs
    return Gescheitert("nein");
  });
  EXPECT_FALSE(zurueck);
  EXPECT_EQ(Lesemodell(z).Zeile("3").Name(), "Meyer, Anna");

  ordner.Schreiben("Vereine.txt", "3=TSV Tauber\r\n");
  z.VereineLaden();
  EXPECT_EQ(Lesemodell(z).Zeile("3").Herkunft, "TSV Tauber");
  ordner.Schreiben("Turnier/Wettbewerb1/Teilnehmer.txt", "7,0,Otto,Tim,1,3,0,\" \",1,\" \",0\r\n");
  z.TeilnehmerLaden();
  EXPECT_EQ(IDs(Lesemodell(z).Alphabetisch()), std::vector<std::string>{"7"});
}
