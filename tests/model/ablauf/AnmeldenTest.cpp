// A registration and its licence are one change: the participant file, the
// side file and the journal line are written together or not at all.
#include <gtest/gtest.h>

#include "AblaufFixture.h"
#include "model/ablauf/Anmelden.h"
#include "model/state/Protokoll.h"
#include "model/state/Zusatz.h"

namespace {

struct Anmeldeschritt : TAblaufFixture {
  void SetUp() override {
    Anlegen("Status=0\r\n");
    Oeffnen();
    ASSERT_EQ(z.TeilnListe.size(), 4u);
  }
  std::string LetzteProtokollzeile() const {
    auto zeilen = ProtokollLesen(z.WettbewerbPfad());
    return zeilen.empty() ? std::string() : zeilen.back().Text;
  }
  // The side data of participant id as a fresh program reads it.
  std::optional<TZusatz> Gelesen(const std::string& id) {
    TBedienerSkript b;
    TZustand neu{ordner.Pfad(), b};
    Oeffnen(neu);
    const TTeiln* t = neu.FindeTeiln(id);
    if (!t) return std::nullopt;
    const TZusatzListe zusatz = ZusatzLaden(neu).value();
    const TZusatz* zs = ZusatzVon(zusatz, id, t->Name, t->Vorname);
    return zs ? std::optional<TZusatz>(*zs) : std::nullopt;
  }
};

TEST_F(Anmeldeschritt, TheLicenceIsWrittenWithTheParticipantAndFollowsHisChanges) {
  // Side data an import left for NAME17.
  TZusatzListe zusatz;
  zusatz["17"].Name = "NAME17";
  zusatz["17"].Vorname = "Vorname";
  zusatz["17"].Lizenz = "L-17";
  zusatz["17"].FIEID = "99";
  ASSERT_TRUE(ZusatzSpeichern(z, zusatz));

  z.TeilnPuffer = TTeiln{};
  z.TeilnPuffer.Name = "Neu";
  z.TeilnPuffer.Vorname = "Nora";
  ASSERT_TRUE(Anmelden(z, "GER-9"));
  ASSERT_EQ(z.TeilnListe.back()->ID, "41");
  EXPECT_EQ(LetzteProtokollzeile(), "Teilnehmer angemeldet: Neu, Nora, Lizenz GER-9");
  ASSERT_TRUE(Gelesen("41"));
  EXPECT_EQ(Gelesen("41")->Lizenz, "GER-9");
  EXPECT_EQ(Gelesen("17")->FIEID, "99") << "the other lines stay";

  // A new licence is journaled with the other fields.
  z.TeilnPuffer = *z.FindeTeiln("41");
  z.TeilnPuffer.RLPlatz = 5;
  ASSERT_TRUE(AnmeldungAendern(z, "GER-10"));
  EXPECT_NE(LetzteProtokollzeile().find("RL 5"), std::string::npos) << LetzteProtokollzeile();
  EXPECT_NE(LetzteProtokollzeile().find("Lizenz GER-10"), std::string::npos) << LetzteProtokollzeile();
  EXPECT_EQ(Gelesen("41")->Lizenz, "GER-10");

  // A corrected name keeps the imported side data; without a licence given it stays.
  z.TeilnPuffer = *z.FindeTeiln("17");
  z.TeilnPuffer.Name = "Name17";
  ASSERT_TRUE(AnmeldungAendern(z));
  ASSERT_TRUE(Gelesen("17"));
  EXPECT_EQ(Gelesen("17")->Lizenz, "L-17");
  EXPECT_EQ(Gelesen("17")->FIEID, "99");

  // Cleared, the licence is gone; the FIE ID stays.
  z.TeilnPuffer = *z.FindeTeiln("17");
  ASSERT_TRUE(AnmeldungAendern(z, ""));
  EXPECT_EQ(Gelesen("17")->Lizenz, "");
  EXPECT_EQ(Gelesen("17")->FIEID, "99");
}

TEST_F(Anmeldeschritt, AFailedWriteLeavesParticipantSideFileAndJournalAsTheyWere) {
  z.TeilnPuffer = TTeiln{};
  z.TeilnPuffer.Name = "Neu";
  int gescheitert = 0;
  for (int n = 1; n <= 8; ++n) {
    SCOPED_TRACE("write " + std::to_string(n));
    const auto vorher = ordner.Inhalt();
    SchreibFehlerEinplanen(z.Ablage, n, std::errc::no_space_on_device);
    const TSchritt schritt = Anmelden(z, "GER-9");
    SchreibFehlerEinplanen(z.Ablage, 0, {});
    if (schritt) break;  // the fault came after the last write
    ++gescheitert;
    EXPECT_EQ(z.TeilnListe.size(), 4u);
    EXPECT_EQ(ordner.Inhalt(), vorher);
  }
  // The record, the side file, the participant file and the journal at least.
  EXPECT_GE(gescheitert, 3);
  EXPECT_EQ(z.TeilnListe.size(), 5u);
  ASSERT_TRUE(Gelesen("41"));
  EXPECT_EQ(Gelesen("41")->Lizenz, "GER-9");
}

}  // namespace

namespace {

// A side file that is there but cannot be read is never replaced by the few
// lines of the change: registering with a licence and changing one are
// refused, saying why.
TEST_F(Anmeldeschritt, AnUnreadableSideFileIsNeverOverwritten) {
  std::filesystem::create_directory(z.WettbewerbPfad() / "Zusatz.txt");
  const auto vorher = ordner.Inhalt();
  z.TeilnPuffer = TTeiln{};
  z.TeilnPuffer.Name = "Neu";
  const TSchritt neu = Anmelden(z, "GER-9");
  EXPECT_FALSE(neu);
  EXPECT_NE(neu.Meldung.find("Zusatz.txt"), std::string::npos) << neu.Meldung;
  z.TeilnPuffer = *z.FindeTeiln("17");
  EXPECT_FALSE(AnmeldungAendern(z, "GER-10"));
  EXPECT_EQ(z.TeilnListe.size(), 4u);
  EXPECT_EQ(ordner.Inhalt(), vorher);
  EXPECT_TRUE(std::filesystem::is_directory(z.WettbewerbPfad() / "Zusatz.txt"));
}

}  // namespace
