#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

class TBediener;
class TBlatt;

// A uniform random integer from 0 to the given bound.
using TZufall = std::function<int(int bis)>;
// A fresh generator seeded from the clock.
TZufall UhrZufall();

// Typing the results of one pool into the sheet, without the window: the
// current cell, the chosen letter, the walk over the cells and the check of
// every bout pair.
class TErgebnisEingabe {
 public:
  enum class Faerbung { Offen, Stimmig, Falsch };
  struct TPruefung {
    bool Stimmig = true;                            // no complete pair contradicts itself
    bool OkErlaubt = true;                          // every pair complete and consistent
    std::vector<std::pair<int, int>> FalschePaare;  // (i, j) with i < j
  };

  TErgebnisEingabe(TBlatt& blatt, TBediener& bediener);

  int Treffer = 5;

  // A fresh start on the loaded sheet: first cell of row 1, OK not yet allowed.
  void Beginnen();
  void NeueEingabe(int zeile, int spalte);
  // Checks all pairs, then steps. A contradiction beeps and takes the cursor
  // to the other cell of its pair instead: either cell mends it.
  void Next(int dz, int ds);
  void BuchstabeWaehlen(char buchstabe);
  void TasteClick(char ziffer);
  TPruefung CheckAlle();
  // A simulation gives every pair a random result, one pair per step, so
  // that the view can let the sheet fill visibly.
  void SimulationBeginnen();
  // Sets the next pair; with none left it checks the sheet, starts at the
  // first cell and returns false.
  bool SimulationsSchritt(const TZufall& zufall);

  int AktZeile() const { return aktZeile_; }
  int AktSpalte() const { return aktSpalte_; }
  bool HatAktZelle() const { return aktZeile_ > 0; }
  char Buchstabe() const { return buchstabe_; }
  bool OkErlaubt() const { return okErlaubt_; }
  Faerbung Farbe(int i, int j) const;
  // What the current-cell marker shows: a chosen letter alone, else the cell.
  std::string MarkerText() const;
  // Why the pair of the current cell, else the first pair, contradicts
  // itself and how to mend it; empty while no complete pair does.
  std::string Widerspruch() const;
  // The cells that differ from the sheet as it was at the start.
  int Geaendert() const;

 private:
  // What is wrong with a complete pair; empty when it is consistent.
  std::string PaarFehler(const std::string& a, const std::string& b) const;
  void FarbenLeeren();
  void FarbeSetzen(int i, int j, Faerbung farbe);

  TBlatt& blatt_;
  TBediener& bediener_;
  int aktZeile_ = 0;  // 0: no cell (a pool without bouts)
  int aktSpalte_ = 0;
  char buchstabe_ = 0;
  bool okErlaubt_ = false;
  std::vector<std::vector<Faerbung>> farben_;
  std::vector<std::string> anfang_;  // the cells at the start, row by row
  int simZeile_ = 0;  // the pair the next simulation step sets, 0: none
  int simSpalte_ = 0;
};
