/*
 * Tests AnmeldungOK, which checks the registration form fields and, when accepted, writes the
 * normalised values into the participant buffer TeilnPuffer. The fixture fills the nation and club
 * catalogues in memory only, so a catalogue file appears only after an entry is added. Questions
 * are answered from the scripted operator, which records every question asked and every message
 * shown. Names are capitalised, nation and club texts are mapped to catalogue keys, unknown ones
 * are offered for adding, and numbers and licences are validated; the refusals shown here leave
 * the buffer unchanged.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "model/participants/Anmeldung.h"
#include "model/state/Zusatz.h"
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
  // Name and first name are given in lower case so that the capitalisation is visible; only
  // nation, club and ranking position vary between tests.
  TAnmeldeFelder Felder(std::string nation, std::string verein, std::string rl = "0") {
    return {"hans-peter", "van der berg", std::move(nation), std::move(verein), std::move(rl), "0", "a@b.de", ""};
  }
};

}  // namespace

TEST_F(Anmeldung, UntouchedFormLeavesTheBufferAlone) {
  z.TeilnPuffer.Name = "Alt";
  TAnmeldeFelder f = Felder("ger", "neuer verein");
  // With false as the third argument the result is Unveraendert even though the club is unknown:
  // no question is asked and no catalogue file is written.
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
  // A blank start number is accepted and stored as 0, as checked below.
  f.SNR = " ";
  ASSERT_EQ(AnmeldungOK(z, f, true).Art, TAnmeldeErgebnis::Ok);
  const TTeiln& t = z.TeilnPuffer;
  EXPECT_EQ(t.Name, "Hans-Peter");
  EXPECT_EQ(t.Vorname, "Van Der Berg");
  // The nation text is matched to its catalogue key regardless of letter case, so aut becomes key
  // 2.
  EXPECT_EQ(t.Nation, "2");
  // A club differing from an entry only in letter case is that entry, without a question.
  EXPECT_EQ(f.Verein, "fc bonn");
  EXPECT_EQ(t.Verein, "2");
  EXPECT_EQ(t.RLPlatz, 12);
  EXPECT_EQ(t.SNR, 0);
  EXPECT_EQ(t.EMail, "a@b.de");
  // Fields the form does not carry, such as ID, presence and final place, survive from the buffer.
  EXPECT_EQ(t.ID, "17");
  EXPECT_EQ(t.Anwesend, 1);
  EXPECT_EQ(t.EndPlatz, 3);
  EXPECT_TRUE(bediener.Fragen.empty());
}

TEST_F(Anmeldung, NumbersAndTheSurnameAreCheckedAndEveryRefusalIsSaid) {
  const std::string rl = "Die Ranglistenposition muss eine Zahl von 0 bis 999 sein.";
  const std::string snr = "Die Startnummer muss eine Zahl ab 0 sein.";
  struct Fall {
    const char* name;
    const char* rl;
    const char* snr;
    TAnmeldeErgebnis::TArt art;
    int32_t gespeichertRL;
    std::string meldung;
  } faelle[] = {{"Abel", "999", "0", TAnmeldeErgebnis::Ok, 999, ""},
                {"Abel", " 12", "0", TAnmeldeErgebnis::Ok, 12, ""},
                {"Abel", "12 ", " 7 ", TAnmeldeErgebnis::Ok, 12, ""},
                {"Abel", "", "", TAnmeldeErgebnis::Ok, 0, ""},
                {"Abel", "1000", "0", TAnmeldeErgebnis::RLUngueltig, -1, "Maximum für RL ist 999"},
                {"Abel", "-5", "0", TAnmeldeErgebnis::RLUngueltig, -1, rl},
                {"Abel", "12a", "0", TAnmeldeErgebnis::RLUngueltig, -1, rl},
                {"Abel", "abc", "0", TAnmeldeErgebnis::RLUngueltig, -1, rl},
                {"Abel", "1 2", "0", TAnmeldeErgebnis::RLUngueltig, -1, rl},
                {"Abel", "3", "x", TAnmeldeErgebnis::SNRUngueltig, -1, snr},
                {"Abel", "3", "-1", TAnmeldeErgebnis::SNRUngueltig, -1, snr},
                {"", "3", "0", TAnmeldeErgebnis::NameFehlt, -1, "Bitte den Namen des Teilnehmers eingeben."},
                {"   ", "3", "0", TAnmeldeErgebnis::NameFehlt, -1, "Bitte den Namen des Teilnehmers eingeben."}};
  for (const auto& fall : faelle) {
    // Resetting RLPlatz to -1 before each case shows which cases were refused: a refusal leaves
    // -1, an acceptance stores the parsed value. Outer blanks are trimmed and empty input gives 0,
    // while inner blanks, signs and letters are refused; 1000 gets its own message naming the
    // maximum.
    z.TeilnPuffer.RLPlatz = -1;
    bediener.Meldungen.clear();
    TAnmeldeFelder f = Felder("GER", "", fall.rl);
    f.Name = fall.name;
    f.SNR = fall.snr;
    EXPECT_EQ(AnmeldungOK(z, f, true).Art, fall.art) << fall.name << "|" << fall.rl << "|" << fall.snr;
    EXPECT_EQ(z.TeilnPuffer.RLPlatz, fall.gespeichertRL) << fall.rl;
    EXPECT_EQ(bediener.Meldungen,
              fall.meldung.empty() ? std::vector<std::string>{} : std::vector<std::string>{fall.meldung})
        << fall.name << "|" << fall.rl << "|" << fall.snr;
  }
  // A refused entry adds nothing to a catalogue.
  TAnmeldeFelder f = Felder("XYZ", "Neu");
  f.Name = "";
  // An empty name together with an unknown nation and club is refused before any question about
  // adding to a catalogue.
  AnmeldungOK(z, f, true);
  EXPECT_TRUE(bediener.Fragen.empty());
}

TEST_F(Anmeldung, UnknownNationIsAddedUnderTheNextFreeKeyAndStoredAtOnce) {
  bediener.Antworten = {A::Ja};
  TAnmeldeFelder f = Felder("ger-x", "");
  TAnmeldeErgebnis e = AnmeldungOK(z, f, true);
  ASSERT_EQ(e.Art, TAnmeldeErgebnis::Ok);
  EXPECT_EQ(bediener.Fragen, std::vector<std::string>{"Nation unbekannt. Neu aufnehmen?"});
  // The typed nation text is written back to the form in upper case.
  EXPECT_EQ(f.Nation, "GER-X");
  EXPECT_EQ(e.NeueNation, "GER-X");
  // Keys 1, 2 and 4 are taken, so the new nation gets 3. Its line is appended to the file at once,
  // after the existing lines in their original order.
  EXPECT_EQ(z.TeilnPuffer.Nation, "3");
  EXPECT_EQ(ordner.Lesen("Nationen.txt"),
            "1=GER,Deutschland\r\n2=AUT,\xD6sterreich\r\n4=FRA,Frankreich\r\n3=GER-X\r\n");
  EXPECT_EQ(z.TeilnPuffer.Verein, "");
}

TEST_F(Anmeldung, RefusedClubKeepsTheDialogOpenAndWritesNothing) {
  bediener.Antworten = {A::Nein};
  TAnmeldeFelder f = Felder("fra", "sc berlin-west");
  // Answering no gives VereinAbgelehnt. The nation has already been upper-cased into the form, but
  // neither the catalogue nor the buffer has changed.
  EXPECT_EQ(AnmeldungOK(z, f, true).Art, TAnmeldeErgebnis::VereinAbgelehnt);
  EXPECT_EQ(bediener.Fragen, std::vector<std::string>{"Verein unbekannt. Neu aufnehmen?"});
  EXPECT_EQ(f.Nation, "FRA");
  EXPECT_EQ(f.Verein, "sc berlin-west");
  EXPECT_EQ(z.VereinKatalog.Anzahl(), 2u);
  EXPECT_FALSE(ordner.Existiert("Vereine.txt"));
  EXPECT_EQ(z.TeilnPuffer.Name, "");
}

TEST_F(Anmeldung, NewClubWithACommaKeepsItsKey) {
  bediener.Antworten = {A::Ja};
  TAnmeldeFelder f = Felder("", "ASC Bonn, Abteilung Fechten");
  TAnmeldeErgebnis e = AnmeldungOK(z, f, true);
  ASSERT_EQ(e.Art, TAnmeldeErgebnis::Ok);
  // The catalogue keeps the full text including the comma, while the display text and NeuerVerein
  // stop before the comma.
  EXPECT_EQ(z.VereinKatalog.Lesen("3"), "ASC Bonn, Abteilung Fechten");
  EXPECT_EQ(e.NeuerVerein, "ASC Bonn");
  EXPECT_EQ(z.TeilnPuffer.Verein, "3");
  EXPECT_EQ(z.VereinText(z.TeilnPuffer.Verein), "ASC Bonn");
  EXPECT_EQ(z.TeilnPuffer.Nation, "");
}

TEST_F(Anmeldung, ANewClubKeepsTheCaseItWasTypedIn) {
  bediener.Antworten = {A::Ja};
  TAnmeldeFelder f = Felder("", "Cercle d'Escrime de Strasbourg");
  ASSERT_EQ(AnmeldungOK(z, f, true).Art, TAnmeldeErgebnis::Ok);
  // Unlike names, a new club text is not capitalised.
  EXPECT_EQ(z.VereinText(z.TeilnPuffer.Verein), "Cercle d'Escrime de Strasbourg");
}

TEST_F(Anmeldung, CatalogueThatCannotBeWrittenGetsNoEntry) {
  // A directory in place of the catalogue file makes writing fail, so the club is refused and the
  // in-memory catalogue keeps its two lines.
  std::filesystem::create_directory(ordner.Pfad() / "Vereine.txt");
  bediener.Antworten = {A::Ja};
  TAnmeldeFelder f = Felder("GER", "Neuer Verein");
  EXPECT_EQ(AnmeldungOK(z, f, true).Art, TAnmeldeErgebnis::VereinAbgelehnt);
  EXPECT_EQ(z.VereinKatalog.Zeilen, (std::vector<std::string>{"1=TSV M\xFCnchen", "2=FC Bonn"}));
  EXPECT_EQ(bediener.Meldungen.size(), 1u);  // the platform's error text
}

// A licence belongs to one participant of the competition, as the import
// holds it: typed again for somebody else it is refused, naming the holder.
TEST_F(Anmeldung, ALicenceAnotherParticipantCarriesIsRefusedNamingHim) {
  z.TurnierOeffnen("Turnier");
  z.WettbewerbOeffnen(1);
  auto& meyer = *z.TeilnListe.emplace_back(std::make_unique<TTeiln>());
  meyer.ID = "4";
  meyer.Nation = "1";
  meyer.Name = "Meyer";
  meyer.Vorname = "Anna";
  TZusatz zusatz;
  zusatz.Name = "Meyer";
  zusatz.Vorname = "Anna";
  zusatz.Lizenz = "GER-7";
  ASSERT_TRUE(ZusatzSpeichern(z, {{"4", zusatz}}));

  TAnmeldeFelder f = Felder("GER", "");
  // The blanks around the typed licence do not stop it from matching the stored one.
  f.Lizenz = "  GER-7 ";
  EXPECT_EQ(AnmeldungOK(z, f, true).Art, TAnmeldeErgebnis::LizenzDoppelt);
  ASSERT_EQ(bediener.Meldungen.size(), 1u);
  EXPECT_NE(bediener.Meldungen[0].find("Lizenz „GER-7“ ist schon für Meyer, Anna (GER) gemeldet"), std::string::npos)
      << bediener.Meldungen[0];
  EXPECT_EQ(z.TeilnPuffer.Name, "") << "nothing taken over";

  // His own licence, shown when he is edited, and another one are fine; the blanks go.
  z.TeilnPuffer = meyer;
  // With the holder himself in the buffer, his stored licence is shown in the form and accepted,
  // and the trimmed text is written back.
  EXPECT_EQ(AnmeldeFelder(z).Lizenz, "GER-7");
  f = Felder("GER", "");
  f.Lizenz = "GER-7 ";
  EXPECT_EQ(AnmeldungOK(z, f, true).Art, TAnmeldeErgebnis::Ok);
  EXPECT_EQ(f.Lizenz, "GER-7");
  z.TeilnPuffer = TTeiln{};
  f.Lizenz = "GER-8";
  EXPECT_EQ(AnmeldungOK(z, f, true).Art, TAnmeldeErgebnis::Ok);
  // No message has been added since the single refusal above.
  EXPECT_EQ(bediener.Meldungen.size(), 1u);
}
