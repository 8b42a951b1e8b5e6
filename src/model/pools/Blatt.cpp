/*
 * Holds one pool's result sheet as a 1-based matrix of cell strings, plus the ID of each row, and
 * turns rows back into pool entries. LadeBlatt fills it from a TTableau, and the editing methods
 * move cells and IDs together. Auswertung counts a row's victories and touches against the
 * mirrored column. The free functions test whether pools are fully evaluated.
 */
#include "model/pools/Blatt.h"

#include "model/state/Records.h"
#include "model/state/Zustand.h"

namespace {

const std::string Diagonale = "  ";

}  // namespace

// A bout not yet fenced (a starter moved in) counts as nothing and keeps its
// two places, so the following cells load in their own columns.
TPoolZelle PoolZelle(const std::string& zelle) {
  return {zelle.empty() ? ' ' : zelle[0], zelle.size() < 2 ? ' ' : zelle[1]};
}

bool ZelleKomplett(const std::string& zelle) { return zelle.size() == 2 && PoolZelle(zelle).Komplett(); }

int ZellenTreffer(const std::string& zelle) { return zelle.size() == 2 ? PoolZelle(zelle).TrefferZahl() : 0; }

int32_t SiegIndex(int32_t v, int32_t g) {
  if (g <= 0) return 0;
  int64_t zaehler = int64_t(v) * 1000;
  int64_t ganz = zaehler / g;
  int64_t rest2 = (zaehler % g) * 2;
  // Example: 1 victory in 16 bouts is 62.5, which stays 62, the even neighbour; 2 in 3 gives 666
  // with remainder 2, and 4 > 3 rounds it to 667.
  if (rest2 > g || (rest2 == g && ganz % 2 != 0)) ++ganz;
  return int32_t(ganz);
}

TBlatt::TBlatt() { Leeren(); }

void TBlatt::Leeren() {
  for (auto& zeile : zellen_)
    for (auto& zelle : zeile) zelle.clear();
  schluessel_.clear();
  n_ = 0;
}

bool TBlatt::LadeBlatt(const TTableau& pool) {
  Leeren();
  // The check follows Leeren, so a refused pool leaves an empty sheet with n 0.
  if (pool.size() > size_t(MaxPoolGroesse)) return false;
  n_ = int(pool.size());
  for (int i = 1; i <= n_; ++i) {
    const TPoolEintrag& eintrag = pool[size_t(i - 1)];
    schluessel_.push_back(eintrag.ID);
    // Evaluation writes a missing bout as two blanks to keep the columns in place.
    for (int j = 1; j <= n_ && size_t(j) <= eintrag.Zellen.size(); ++j)
      zellen_[size_t(i)][size_t(j)] = eintrag.Zellen[size_t(j - 1)].Text();
    // The diagonal is overwritten whatever the entry stored there.
    zellen_[size_t(i)][size_t(i)] = Diagonale;
  }
  return true;
}

TPoolEintrag TBlatt::Auswertung(int i) const {
  TPoolEintrag e;
  if (i < 1 || i > n_) return e;
  e.ID = Schluessel(i);
  e.Ausgewertet = true;
  // G is n minus one whether or not every bout has been fenced.
  e.G = n_ - 1;
  e.Zellen.reserve(size_t(n_));
  for (int j = 1; j <= n_; ++j) {
    const std::string& zelle = Zelle(i, j);
    e.Zellen.push_back(PoolZelle(zelle));
    if (j == i) continue;
    // Only a complete cell starting with V is a victory, while touches count from any
    // two-character cell.
    if (ZelleKomplett(zelle) && zelle[0] == 'V') ++e.V;
    e.TG += ZellenTreffer(zelle);
    // Touches received are read from the opponent's row, cell (j, i).
    e.TE += ZellenTreffer(Zelle(j, i));
  }
  e.Diff = e.TG - e.TE;
  e.Index = SiegIndex(e.V, e.G);
  return e;
}

void TBlatt::StarterEntfernen(int p) {
  if (p < 1 || p > n_) return;
  // Rows below p move up and the freed last row is blanked; then, in every row, the columns right
  // of p shift left the same way.
  for (int i = p; i < n_; ++i) zellen_[size_t(i)] = zellen_[size_t(i + 1)];
  zellen_[size_t(n_)].fill({});
  for (auto& zeile : zellen_) {
    for (int j = p; j < n_; ++j) zeile[size_t(j)] = zeile[size_t(j + 1)];
    zeile[size_t(n_)].clear();
  }
  schluessel_.erase(schluessel_.begin() + (p - 1));
  --n_;
}

void TBlatt::Vertauschen(int p, int q) {
  if (p < 1 || p > n_ || q < 1 || q > n_ || p == q) return;
  std::swap(zellen_[size_t(p)], zellen_[size_t(q)]);
  // Swapping the rows and then the columns keeps each result with its fencer, diagonal included.
  for (auto& zeile : zellen_) std::swap(zeile[size_t(p)], zeile[size_t(q)]);
  std::swap(schluessel_[size_t(p - 1)], schluessel_[size_t(q - 1)]);
}

std::optional<std::pair<int, int>> TBlatt::ZelleBei(int x, int y) const {
  // Example: x 206 and y 30 give column (206 - 180) / 26 = 1 and row 1, the diagonal, so there is
  // no cell; row 0 and column 0 are refused.
  int spalte = (x - NamenBreite) / SpaltenBreite;
  int zeile = y / ZeilenHoehe;
  if (spalte < 1 || spalte > n_ || zeile < 1 || zeile > n_ || zeile == spalte) return std::nullopt;
  return std::make_pair(zeile, spalte);
}

bool TableauAusgewertet(const TZustand& zustand, int k) {
  if (k < 1 || size_t(k) > zustand.TableauListe.size()) return false;
  for (const TPoolEintrag& eintrag : zustand.TableauListe[size_t(k - 1)])
    if (!eintrag.Ausgewertet) return false;
  return true;
}

bool AlleAusgewertet(const TZustand& zustand) {
  // An empty TableauListe counts as all evaluated.
  for (size_t k = 1; k <= zustand.TableauListe.size(); ++k)
    if (!TableauAusgewertet(zustand, int(k))) return false;
  return true;
}
