#include "model/pools/Blatt.h"

#include "model/pools/PoolEintrag.h"
#include "model/state/Records.h"
#include "model/state/Zustand.h"

namespace {

const std::string Diagonale = "  ";

}  // namespace

bool ZelleKomplett(const std::string& zelle) {
  return zelle.size() == 2 && (zelle[0] == 'V' || zelle[0] == 'D') && zelle[1] >= '0' && zelle[1] <= '9';
}

int ZellenTreffer(const std::string& zelle) { return ZelleKomplett(zelle) ? zelle[1] - '0' : 0; }

TBlatt::TBlatt() { Leeren(); }

void TBlatt::Leeren() {
  for (auto& zeile : zellen_)
    for (auto& zelle : zeile) zelle.clear();
  schluessel_.clear();
  n_ = 0;
}

bool TBlatt::LadeBlatt(const std::vector<std::string>& pool) {
  Leeren();
  if (pool.size() > size_t(MaxPoolGroesse)) return false;
  n_ = int(pool.size());
  for (int i = 1; i <= n_; ++i) {
    TPoolEintrag eintrag = PoolEintragLesen(pool[size_t(i - 1)]);
    schluessel_.push_back(eintrag.ID);
    for (int j = 1; j <= n_; ++j) {
      size_t anfang = size_t(2 * j - 2);
      std::string zelle = anfang < eintrag.Zellen.size() ? eintrag.Zellen.substr(anfang, 2) : std::string();
      // Evaluation writes a missing bout as two blanks to keep the columns in place.
      if (zelle == Diagonale) zelle.clear();
      zellen_[size_t(i)][size_t(j)] = zelle;
    }
    zellen_[size_t(i)][size_t(i)] = Diagonale;
  }
  return true;
}

std::string TBlatt::Auswertung(int i) const {
  TPoolEintrag e;
  if (i < 1 || i > n_) return {};
  e.Ausgewertet = true;
  e.G = n_ - 1;
  for (int j = 1; j <= n_; ++j) {
    const std::string& zelle = Zelle(i, j);
    // A bout not yet fenced (a starter moved in) counts as nothing and keeps
    // its two places, so the following cells load in their own columns.
    e.Zellen += j == i || ZelleKomplett(zelle) ? zelle : (zelle + Diagonale).substr(0, 2);
    if (j == i) continue;
    if (ZelleKomplett(zelle) && zelle[0] == 'V') ++e.V;
    e.TG += ZellenTreffer(zelle);
    e.TE += ZellenTreffer(Zelle(j, i));
  }
  e.Diff = e.TG - e.TE;
  e.Index = SiegIndex(e.V, e.G);
  return PoolWert(e);
}

void TBlatt::StarterEntfernen(int p) {
  if (p < 1 || p > n_) return;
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
  for (auto& zeile : zellen_) std::swap(zeile[size_t(p)], zeile[size_t(q)]);
  std::swap(schluessel_[size_t(p - 1)], schluessel_[size_t(q - 1)]);
}

std::optional<std::pair<int, int>> TBlatt::ZelleBei(int x, int y) const {
  int spalte = (x - NamenBreite) / SpaltenBreite;
  int zeile = y / ZeilenHoehe;
  if (spalte < 1 || spalte > n_ || zeile < 1 || zeile > n_ || zeile == spalte) return std::nullopt;
  return std::make_pair(zeile, spalte);
}

bool TableauAusgewertet(const TZustand& zustand, int k) {
  if (k < 1 || size_t(k) > zustand.TableauListe.size()) return false;
  for (const std::string& eintrag : zustand.TableauListe[size_t(k - 1)])
    if (!PoolEintragLesen(eintrag).Ausgewertet) return false;
  return true;
}

bool AlleAusgewertet(const TZustand& zustand) {
  for (size_t k = 1; k <= zustand.TableauListe.size(); ++k)
    if (!TableauAusgewertet(zustand, int(k))) return false;
  return true;
}
