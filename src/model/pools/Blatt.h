#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "model/state/Pool.h"

class TZustand;

// The seeding offers pools of ten for size nine with a remainder, so the
// sheet holds ten; larger pools are refused rather than cut.
inline constexpr int MaxPoolGroesse = 10;

// Sheet geometry in pixels, shared by the drawing and the mouse.
inline constexpr int ZeilenHoehe = 26;
inline constexpr int SpaltenBreite = 26;
inline constexpr int NamenBreite = 180;
constexpr int BlattBreite(int n) { return SpaltenBreite * (n + 1) + NamenBreite; }
constexpr int BlattHoehe(int n) { return ZeilenHoehe * (n + 1); }

// The result matrix of the pool on show: row i holds fencer i's cells against
// every position of the pool, each "V" or "D" followed by his touches, two
// blanks on the diagonal, empty while the bout is not entered.
class TBlatt {
 public:
  TBlatt();

  // False (and an empty sheet) for a pool larger than the sheet.
  bool LadeBlatt(const TTableau& pool);
  // The evaluated entry of row i from the cells as they stand, without a place.
  TPoolEintrag Auswertung(int i) const;
  // Removes fencer p's row and column; the others close up.
  void StarterEntfernen(int p);
  // Fencers p and q change seats, each taking his results along.
  void Vertauschen(int p, int q);

  int n() const { return n_; }
  const std::string& Schluessel(int i) const { return schluessel_[size_t(i - 1)]; }
  const std::string& Zelle(int i, int j) const { return zellen_[size_t(i)][size_t(j)]; }
  void ZelleSetzen(int i, int j, std::string inhalt) { zellen_[size_t(i)][size_t(j)] = std::move(inhalt); }
  // The result cell (row, column) under a point of the whole-sheet layout.
  std::optional<std::pair<int, int>> ZelleBei(int x, int y) const;

 private:
  void Leeren();
  // Rows and columns 1..MaxPoolGroesse; index 0 stays unused.
  std::array<std::array<std::string, MaxPoolGroesse + 1>, MaxPoolGroesse + 1> zellen_;
  std::vector<std::string> schluessel_;
  int n_ = 0;
};

// A cell of the sheet as a pool entry keeps it, see TPoolZelle.
TPoolZelle PoolZelle(const std::string& zelle);
bool ZelleKomplett(const std::string& zelle);
int ZellenTreffer(const std::string& zelle);
// V x 1000 / G, rounded to the nearest, halves to the even neighbour; 0 without bouts.
int32_t SiegIndex(int32_t v, int32_t g);

// A pool is evaluated when every entry carries figures; an empty pool has
// nothing left to fence.
bool TableauAusgewertet(const TZustand& zustand, int k);
bool AlleAusgewertet(const TZustand& zustand);
