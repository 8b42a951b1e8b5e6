#include <gtest/gtest.h>

#include <functional>

#include "AblaufFixture.h"
#include "model/ablauf/Einstellen.h"
#include "model/state/Ansi.h"
#include "model/state/Einstellungen.h"
#include "model/state/Protokoll.h"

namespace {

// The competition as the settings find it, without the opening's repairs:
// the stages here need no pool or DA files.
struct TEinstellenTest : TAblaufFixture {
  void Laden(const std::string& wettbewerb) {
    Anlegen(wettbewerb);
    z.TurnierOeffnen("Turnier");
    z.WettNr = 1;
    z.WettbewerbOeffnen(1);
    z.TeilnehmerLaden();
  }
  TEinstellungen Gelesen() const {
    TEinstellungen e;
    e.Lesen(z);
    return e;
  }
  std::vector<std::string> Journal() const {
    std::vector<std::string> texte;
    for (const TProtokollZeile& zeile : ProtokollLesen(z.WettbewerbPfad())) texte.push_back(zeile.Text);
    return texte;
  }
};

const std::string PassZweiLaeuft = "ARunden=2\r\nDurchg1=4|4\r\nDurchg2=4|2\r\nStatus=200\r\n";
const std::string DALaeuft =
    "Waffe=0\r\nTidR=5\r\nDurchg1=4|4\r\nDurchg2=4|4\r\nARunden=2\r\nDirektA=1\r\nTiDA=10\r\nStatus=300\r\n";
// Pool passes only, the ranking of the last one final.
const std::string Beendet = "Waffe=0\r\nTidR=5\r\nDurchg1=4|2\r\nARunden=1\r\nStatus=117\r\n";

}  // namespace

// Whatever asks, a change the stage forbids is refused with its reason and
// changes no byte on disk and nothing in memory.
TEST_F(TEinstellenTest, WhatTheStageFixesIsRefusedAndChangesNothing) {
  struct TFall {
    const char* was;
    const std::string& wettbewerb;
    std::function<void(TEinstellungen&)> aendern;
  } faelle[] = {
      {"a pass added to a finished competition", Beendet, [](TEinstellungen& e) { e.PassWaehlen(e.PassTabs); }},
      {"a pass added while the DA runs", DALaeuft, [](TEinstellungen& e) { e.PassWaehlen(e.PassTabs); }},
      {"repechage of a running DA", DALaeuft, [](TEinstellungen& e) { e.Hoffnungslauf = true; }},
      {"size of a running DA", DALaeuft, [](TEinstellungen& e) { e.DAGroesse = 1; }},
      {"size of a running DA grown to 256", DALaeuft, [](TEinstellungen& e) { e.DAGroesse = 4; }},
      {"touches of a running DA", DALaeuft, [](TEinstellungen& e) { e.TrefferDA = 15; }},
      {"third place of a running DA", DALaeuft, [](TEinstellungen& e) { e.Platz3 = true; }},
      {"pool passes only while the DA runs", DALaeuft, [](TEinstellungen& e) { e.SystemWaehlen(1); }},
      {"pool touches once pass 1 began", PassZweiLaeuft, [](TEinstellungen& e) { e.TrefferRunden = 4; }},
      {"the promoted of a pass that is over", PassZweiLaeuft, [](TEinstellungen& e) { e.Paesse[0].Auf = 3; }},
      {"the running pass removed", PassZweiLaeuft, [](TEinstellungen& e) { e.PassTabs = 1; }},
  };
  for (const TFall& fall : faelle) {
    SCOPED_TRACE(fall.was);
    Laden(fall.wettbewerb);
    const auto dateien = ordner.Inhalt();
    const std::vector<std::string> zeilen = z.WettListe.Zeilen;
    const int32_t status = z.WettPara.Status;
    TEinstellungen e = Gelesen();
    fall.aendern(e);
    const TSchritt schritt = EinstellungenAendern(z, e);
    EXPECT_EQ(schritt.Ausgang, TAusgang::Gescheitert);
    EXPECT_NE(schritt.Meldung.find("nicht änderbar"), std::string::npos) << schritt.Meldung;
    EXPECT_EQ(ordner.Inhalt(), dateien);
    EXPECT_EQ(z.WettListe.Zeilen, zeilen);
    EXPECT_EQ(z.WettPara.Status, status);
    // The same stage says so before anyone asks; the view shows these texts as UTF-8.
    const std::vector<std::string> gruende = EinstellSperre(z).Gruende;
    EXPECT_FALSE(gruende.empty());
    for (const std::string& text : gruende) EXPECT_TRUE(Utf8NachAnsi(text)) << text;
    EXPECT_TRUE(Utf8NachAnsi(schritt.Meldung)) << schritt.Meldung;
  }
}

// The weapon stays free; a save rewrites only the keys the settings own,
// in place, and keeps the stored lines of what the stage fixes byte for byte.
TEST_F(TEinstellenTest, ASaveKeepsEveryKeyItDoesNotOwn) {
  Laden("Geschlecht=F\r\nDurchg1=4|4\r\nARunden=2\r\nDurchg2=4|2\r\nStatus=108\r\nFristEnde=1800000301\r\n");
  TEinstellungen e = Gelesen();
  e.Waffe = 1;
  e.Paesse[1].Auf = 3;
  ASSERT_TRUE(EinstellungenAendern(z, e));
  // Pass 1 runs, its deadline too: the pool touches stay as stored, here absent.
  EXPECT_EQ(Datei("Wettbewerb.txt"),
            "Name3=Florett\r\nGeschlecht=F\r\nWaffe=1\r\nDurchg1=4|4\r\nDurchg2=4|3\r\nARunden=2\r\nStatus=108\r\n"
            "FristEnde=1800000301\r\nTab=Wettbewerb1\r\n");
  EXPECT_EQ(Journal(), std::vector<std::string>{"Einstellungen ge\xe4ndert: Waffe=1 (vorher ), Durchg2=4|3 (vorher 4|2)"});
  EXPECT_EQ(z.DurchPara.AnzAuf, 4);

  // Saving what is stored changes nothing, in every stage.
  for (const std::string& wettbewerb : {DALaeuft, Beendet}) {
    Laden(wettbewerb);
    const auto dateien = ordner.Inhalt();
    EXPECT_EQ(EinstellungenAendern(z, Gelesen()).Ausgang, TAusgang::NichtAnwendbar);
    EXPECT_EQ(ordner.Inhalt(), dateien);
    TEinstellungen waffe = Gelesen();
    waffe.Waffe = 2;
    EXPECT_TRUE(EinstellungenAendern(z, waffe));
    EXPECT_NE(Datei("Wettbewerb.txt").find("Waffe=2\r\n"), std::string::npos);
  }
}

// A pass that has not begun can still be added and changed; the competition
// takes the new pass count at once.
TEST_F(TEinstellenTest, PassesNotBegunStayOpen) {
  Laden("Waffe=0\r\nTidR=5\r\nDurchg1=4|4\r\nARunden=1\r\nDirektA=1\r\nTiDA=10\r\nStatus=100\r\n");
  TEinstellungen e = Gelesen();
  e.PassWaehlen(e.PassTabs);
  ASSERT_EQ(e.PassTabs, 2);
  e.AufsteigerSetzen(2);
  e.AufsteigerUebernehmen();
  ASSERT_TRUE(EinstellungenAendern(z, e));
  EXPECT_EQ(z.WettPara.ARunden, 2);
  EXPECT_NE(Datei("Wettbewerb.txt").find("Durchg2=4|2\r\nARunden=2\r\n"), std::string::npos);
  EXPECT_EQ(EinstellSperre(z).FestePaesse, 0);
  EXPECT_TRUE(EinstellSperre(z).TrefferRunden);
}
