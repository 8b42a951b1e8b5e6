#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/elimination/DABaum.h"
#include "model/state/DAGefecht.h"
#include "model/state/DAListe.h"
#include "model/state/Zustand.h"
#include "support/BedienerSkript.h"
#include "support/TempOrdner.h"

// A competition in a fresh program folder whose last pool pass has just been
// ranked: the fencer of rank r has the ID 100 + r. Two more fencers ranked
// below the DA entrants carry their pool place and must never be touched.
struct TDAFixture : ::testing::Test {
  TTempOrdner ordner;
  TBedienerSkript bediener;
  TZustand z{ordner.Pfad(), bediener};
  TDABaum baum{z};
  int entrants = 0;
  int gespielt = 0;  // the bout Spielen asks its rule about

  static std::string Id(int rang) { return std::to_string(100 + rang); }

  // Settings, participants and the ranked pools of the last pass (Stufe = aRunden).
  void Einrichten(int daArt, int anzahl, bool platz3 = false, int aRunden = 1);
  // The settings alone: competition 1 with that bracket and bouts to `treffer`,
  // opened in its last pass.
  void WettbewerbEinrichten(int daArt, bool platz3, int aRunden, int treffer = 10);
  // What the promotion does: DAErstellen on the first `entrants` rows, then
  // the DA stage's status and its pool file.
  void Erstellen();
  // What the DA view does when it opens.
  void DASichtOeffnen();
  // What the final view does when it opens.
  void FinalSichtOeffnen();
  void Anlegen(int daArt, int anzahl, bool platz3 = false) {
    Einrichten(daArt, anzahl, platz3);
    Erstellen();
    DASichtOeffnen();
  }

  static constexpr TDAErgebnis V10{'V', 10}, D04{'D', 4};

  // The value of bout n as "DA.txt" holds it; empty without a line.
  std::string Wert(int n) const;
  TDAGefecht Gefecht(int n) const { return z.DAListe.Gefecht(n); }
  TTeiln& Teiln(const std::string& id);
  // Writes a result into bout n, keeping its fencers.
  void Ergebnis(int n, bool fechter1Gewinnt);
  // Enters every bout of position k (a bye always loses to a fencer; the
  // rule decides the rest) and hands the tableau over as the view does.
  void Spielen(int k, TDASicht sicht, const std::function<bool(const TDAGefecht&)>& fechter1Gewinnt);
  void Spielen(int k, TDASicht sicht = TDASicht::DA);
  // Plays the DA view's tableaux until only "H" is left, which belongs to the final view.
  void DASpielen(const std::function<bool(const TDAGefecht&)>& fechter1Gewinnt);
  // Stores "DA.txt", opens the final view and plays "H" to "K".
  void FinaleSpielen(const std::function<bool(const TDAGefecht&)>& fechter1Gewinnt);
  std::vector<std::string> Paar(int n) const;
};
