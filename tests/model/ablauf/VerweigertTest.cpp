/*
 * Runs each command in the table against each stage in the table, rebuilding the tournament folder
 * before every pair, and checks that a command whose step comes back false left both the folder
 * contents and the competition status as they were. Each stage is given as competition text plus
 * pool files. Each command is a lambda that takes the opened state and returns its step. Two
 * helpers wrap commands that need settings read from the state or a loaded pool sheet.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "AblaufFixture.h"
#include "model/ablauf/Anmelden.h"
#include "model/ablauf/Bezeichnungen.h"
#include "model/ablauf/Durchgang.h"
#include "model/ablauf/Einstellen.h"
#include "model/ablauf/PoolBesetzung.h"
#include "model/ablauf/Verwerfen.h"
#include "model/pools/Blatt.h"
#include "model/state/Einstellungen.h"

namespace {

struct TStufe {
  const char* name;
  // Competition text written before opening; Status and ARunden are what tell the stages apart.
  std::string wettbewerb;
  // Further files for the stage, as file name and content.
  std::map<std::string, std::string> dateien;
};

struct TBefehl {
  const char* name;
  std::function<TSchritt(TZustand&)> ausfuehren;
};

// Reads the current settings from the state and applies the change to that copy, so the copy given
// to EinstellungenAendern differs only in the field `aendern` sets.
TSchritt MitEinstellung(TZustand& z, const std::function<void(TEinstellungen&)>& aendern) {
  TEinstellungen e;
  e.Lesen(z);
  aendern(e);
  return EinstellungenAendern(z, e);
}

// A pool sheet command needs the first tableau; with none, or one that does not load, the pair
// counts as not applicable rather than failing.
TSchritt MitBlatt(TZustand& z, const std::function<TSchritt(TBlatt&)>& befehl) {
  if (z.TableauListe.empty()) return NichtAnwendbar();
  TBlatt blatt;
  if (!blatt.LadeBlatt(z.TableauListe[0])) return NichtAnwendbar();
  return befehl(blatt);
}

using TVerweigertTest = TAblaufFixture;

}  // namespace

// Every command in every stage: one the stage does not allow is refused or
// not applicable, and then it changed no byte on disk and not the stage.
TEST_F(TVerweigertTest, ACommandNotDoneChangesNoByte) {
  const std::string offen = Pools({"17=", "23=", "31=", "40="});
  const std::string komplett = Pools(BeispielPool);
  const TStufe stufen[] = {
      {"registration", "Waffe=0\r\nTidR=5\r\nDurchg1=4|2\r\nARunden=2\r\nStatus=0\r\n", {}},
      {"pass 1 open", "Waffe=0\r\nTidR=5\r\nDurchg1=4|2\r\nARunden=2\r\nStatus=100\r\n", {{"Runden1.txt", offen}}},
      {"pass 1 complete", "Waffe=0\r\nTidR=5\r\nDurchg1=4|2\r\nARunden=2\r\nStatus=104\r\n", {{"Runden1.txt", komplett}}},
      {"deadline running", "Waffe=0\r\nTidR=5\r\nDurchg1=4|2\r\nARunden=2\r\nStatus=108\r\nFristEnde=4000000000\r\n",
       {{"Runden1.txt", komplett}}},
      {"ranking final", "Waffe=0\r\nTidR=5\r\nDurchg1=4|2\r\nARunden=2\r\nStatus=117\r\n", {{"Runden1.txt", komplett}}},
      {"finished", "Waffe=0\r\nTidR=5\r\nDurchg1=4|2\r\nARunden=1\r\nStatus=117\r\n", {{"Runden1.txt", komplett}}},
  };
  // Taken once, so every stage's deadline command uses the same instant.
  const auto jetzt = std::chrono::system_clock::now();
  const TBefehl befehle[] = {
      {"register", [](TZustand& z) { z.TeilnPuffer = TTeiln{}; z.TeilnPuffer.Name = "NEU"; return Anmelden(z); }},
      {"remove", [](TZustand& z) { return Abmelden(z, "17"); }},
      {"start numbers", [](TZustand& z) { return StartnummernSetzen(z, "1"); }},
      {"deadline start", [&](TZustand& z) { return FristStarten(z, 5, jetzt); }},
      {"to the ranking", [](TZustand& z) { return PhaseWechseln(z, TPhase::AufAb); }},
      {"pool touches", [](TZustand& z) { return MitEinstellung(z, [](TEinstellungen& e) { e.TrefferRunden = 4; }); }},
      {"promoted of pass 1", [](TZustand& z) { return MitEinstellung(z, [](TEinstellungen& e) { e.Paesse[0].Auf = 3; }); }},
      {"a third pass", [](TZustand& z) { return MitEinstellung(z, [](TEinstellungen& e) { e.PassWaehlen(e.PassTabs); }); }},
      {"name unchanged", [](TZustand& z) { return WettTextSetzen(z, "Name3", z.WettListe.Lesen("Name3")); }},
      {"pool starter moved past the end",
       [](TZustand& z) { return MitBlatt(z, [&](TBlatt& b) { return PoolStarterVerschieben(z, b, 1, 4, +1); }); }},
      {"pool starter of no pool",
       [](TZustand& z) { return MitBlatt(z, [&](TBlatt& b) { return PoolStarterLoeschen(z, b, 9, 1); }); }},
      {"discard in registration", [](TZustand& z) { return z.Stufe < 1 ? StufeVerwerfen(z) : NichtAnwendbar(); }},
  };
  int verweigert = 0, erledigt = 0;
  for (const TStufe& stufe : stufen) {
    for (const TBefehl& befehl : befehle) {
      SCOPED_TRACE(std::string(stufe.name) + ": " + befehl.name);
      // A fresh folder for each pair, so what a command did in one pair cannot reach the next.
      std::filesystem::remove_all(ordner.Pfad() / "Turnier");
      Anlegen(stufe.wettbewerb, stufe.dateien);
      TZustand zustand(ordner.Pfad(), bediener);
      Oeffnen(zustand);
      // Snapshot taken after opening, so only what the command itself writes is compared.
      const auto vorher = ordner.Inhalt();
      const int32_t status = zustand.WettPara.Status;
      const TSchritt schritt = befehl.ausfuehren(zustand);
      // A done step may change files and status; only refused ones are checked.
      if (schritt) {
        ++erledigt;
        continue;
      }
      ++verweigert;
      EXPECT_EQ(ordner.Inhalt(), vorher);
      EXPECT_EQ(zustand.WettPara.Status, status);
    }
  }
  // The table holds both: what each stage allows and what it refuses.
  EXPECT_GT(erledigt, 5);
  // Six stages times twelve commands make 72 pairs; both bounds only require that each outcome
  // occurs several times.
  EXPECT_GT(verweigert, 30);
}
