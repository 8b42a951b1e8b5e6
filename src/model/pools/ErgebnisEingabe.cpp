/*
 * Holds the state of typing one pool's results into a TBlatt: a cursor cell, a pending letter and
 * a colour for each bout pair. Beginnen comes first; it snapshots the sheet and puts the cursor on
 * (1,2). BuchstabeWaehlen clears the cell and holds the letter. TasteClick writes letter and digit
 * and calls Next, which checks all pairs before it moves the cursor. The simulation fills the
 * pairs with random results instead.
 */
#include "model/pools/ErgebnisEingabe.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>

#include "model/pools/Blatt.h"
#include "model/state/Bediener.h"

// The generator sits in a shared_ptr so every copy of the returned function draws from one
// sequence; the bound is inclusive, so a call with 1 yields 0 or 1.
TZufall UhrZufall() {
  auto generator = std::make_shared<std::mt19937>(
      static_cast<std::mt19937::result_type>(std::chrono::system_clock::now().time_since_epoch().count()));
  return [generator](int bis) { return std::uniform_int_distribution<int>(0, bis)(*generator); };
}

TErgebnisEingabe::TErgebnisEingabe(TBlatt& blatt, TBediener& bediener) : blatt_(blatt), bediener_(bediener) {}

void TErgebnisEingabe::Beginnen() {
  int n = blatt_.n();
  FarbenLeeren();
  // anfang_ holds the n*n cells row by row, the layout Geaendert indexes.
  anfang_.clear();
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) anfang_.push_back(blatt_.Zelle(i, j));
  buchstabe_ = 0;
  // A pool of one has no bout to enter and is complete as it stands.
  okErlaubt_ = n < 2;
  // Cleared first because for n below 2 NeueEingabe rejects (1,2), and the cursor must then stay
  // empty.
  aktZeile_ = aktSpalte_ = 0;
  NeueEingabe(1, 2);
}

void TErgebnisEingabe::NeueEingabe(int zeile, int spalte) {
  int n = blatt_.n();
  if (zeile < 1 || zeile > n || spalte < 1 || spalte > n || zeile == spalte) return;
  buchstabe_ = 0;
  aktZeile_ = zeile;
  aktSpalte_ = spalte;
}

void TErgebnisEingabe::Next(int dz, int ds) {
  if (!HatAktZelle()) return;
  // CheckAlle also recolours all pairs and sets okErlaubt_; when Stimmig is false FalschePaare is
  // non-empty, so front() below is valid.
  if (const TPruefung pruefung = CheckAlle(); !pruefung.Stimmig) {
    bediener_.Piep();
    // Either cell of the pair may be the wrong one: the cursor goes to the other.
    const std::pair<int, int> eigenes(std::min(aktZeile_, aktSpalte_), std::max(aktZeile_, aktSpalte_));
    const auto& paare = pruefung.FalschePaare;
    if (std::find(paare.begin(), paare.end(), eigenes) != paare.end())
      NeueEingabe(aktSpalte_, aktZeile_);
    else
      NeueEingabe(paare.front().first, paare.front().second);
    return;
  }
  int n = blatt_.n();
  int r = aktZeile_;
  int c = aktSpalte_;
  auto spalteUmbrechen = [&] {
    if (c < 1) {
      --r;
      c = n;
    } else if (c > n) {
      ++r;
      c = 1;
    }
  };
  // The step repeats until it lands off the diagonal. With n = 4 and step (0, 1) from (4, 3): (4,
  // 4) is skipped, then column 5 wraps to row 5, column 1, and the row wrap gives (1, 2), so the
  // walk starts over.
  do {
    r += dz;
    c += ds;
    spalteUmbrechen();
    if (r < 1) {
      --c;
      r = n;
    } else if (r > n) {
      ++c;
      r = 1;
    }
    spalteUmbrechen();
  } while (r == c);
  NeueEingabe(r, c);
}

void TErgebnisEingabe::BuchstabeWaehlen(char buchstabe) {
  if (!HatAktZelle()) return;
  buchstabe_ = buchstabe;
  // The letter is only shown until its digit follows; the old result is gone.
  blatt_.ZelleSetzen(aktZeile_, aktSpalte_, {});
}

void TErgebnisEingabe::TasteClick(char ziffer) {
  // A digit counts only after a letter; 'V' then '5' writes "V5", and the cursor moves one cell to
  // the right.
  if (!HatAktZelle() || buchstabe_ == 0 || ziffer < '0' || ziffer > '9') return;
  blatt_.ZelleSetzen(aktZeile_, aktSpalte_, std::string{buchstabe_, ziffer});
  Next(0, 1);
}

std::string TErgebnisEingabe::PaarFehler(const std::string& a, const std::string& b) const {
  // Both cells are complete here, so their first characters exist. Equal first letters mean both
  // winners or both losers, named winners only for 'V'. Otherwise the cell not starting with 'D'
  // is the winner's, and its hits are checked against Treffer and against the loser's.
  if (a[0] == b[0])
    return std::string("Beide sind als ") + (a[0] == 'V' ? "Sieger" : "Verlierer") + " eingetragen (" + a + " und " +
           b + ") — ein Gefecht hat genau einen Sieger";
  const int sieger = ZellenTreffer(a[0] == 'D' ? b : a);
  const int verlierer = ZellenTreffer(a[0] == 'D' ? a : b);
  if (sieger > Treffer)
    return "Der Sieger hat " + std::to_string(sieger) + " Treffer, gefochten wird auf " + std::to_string(Treffer);
  if (sieger < verlierer)
    return "Der Sieger hat weniger Treffer (" + std::to_string(sieger) + ") als der Verlierer (" +
           std::to_string(verlierer) + ")";
  return {};
}

void TErgebnisEingabe::FarbenLeeren() {
  // One row and one column more than n, so positions 1..n index directly and index 0 stays unused.
  size_t groesse = size_t(blatt_.n() + 1);
  farben_.assign(groesse, std::vector<Faerbung>(groesse, Faerbung::Offen));
}

void TErgebnisEingabe::FarbeSetzen(int i, int j, Faerbung farbe) {
  // The sheet may have been loaded anew since the last start.
  if (farben_.size() != size_t(blatt_.n() + 1)) FarbenLeeren();
  farben_[size_t(i)][size_t(j)] = farbe;
  farben_[size_t(j)][size_t(i)] = farbe;
}

TErgebnisEingabe::TPruefung TErgebnisEingabe::CheckAlle() {
  TPruefung pruefung;
  int n = blatt_.n();
  // Each pair is visited once, above the diagonal and row by row, so FalschePaare is in reading
  // order. An incomplete pair only forbids OK; it is not a contradiction.
  for (int i = 1; i < n; ++i)
    for (int j = i + 1; j <= n; ++j) {
      const std::string& a = blatt_.Zelle(i, j);
      const std::string& b = blatt_.Zelle(j, i);
      if (!ZelleKomplett(a) || !ZelleKomplett(b)) {
        pruefung.OkErlaubt = false;
        FarbeSetzen(i, j, Faerbung::Offen);
      } else if (PaarFehler(a, b).empty()) {
        FarbeSetzen(i, j, Faerbung::Stimmig);
      } else {
        pruefung.OkErlaubt = false;
        pruefung.Stimmig = false;
        pruefung.FalschePaare.emplace_back(i, j);
        FarbeSetzen(i, j, Faerbung::Falsch);
      }
    }
  okErlaubt_ = pruefung.OkErlaubt;
  return pruefung;
}

void TErgebnisEingabe::SimulationBeginnen() {
  simZeile_ = 1;
  simSpalte_ = 2;
}

bool TErgebnisEingabe::SimulationsSchritt(const TZufall& zufall) {
  if (simZeile_ == 0) return false;
  const int i = simZeile_;
  const int j = simSpalte_;
  // The walk ends once the column passes n. With n = 3 the steps set (1,2), (1,3) and (2,3), the
  // state then becomes (3,4), and the next call stops; with n below 2 the first call stops at
  // once.
  if (j > blatt_.n()) {
    simZeile_ = simSpalte_ = 0;
    CheckAlle();
    NeueEingabe(1, 2);
    return false;
  }
  // The winner always reaches Treffer, the loser gets 0 to 4, and zufall(1) picks which side wins.
  const std::string sieger{'V', char('0' + Treffer)};
  int r = zufall(1);
  const std::string verlierer{'D', char('0' + zufall(4))};
  blatt_.ZelleSetzen(i, j, r == 0 ? sieger : verlierer);
  blatt_.ZelleSetzen(j, i, r == 0 ? verlierer : sieger);
  FarbeSetzen(i, j, Faerbung::Stimmig);
  // Row by row above the diagonal: (1,2) … (1,n), (2,3) … (n-1,n).
  if (j < blatt_.n()) {
    simSpalte_ = j + 1;
  } else {
    simZeile_ = i + 1;
    simSpalte_ = i + 2;
  }
  return true;
}

TErgebnisEingabe::Faerbung TErgebnisEingabe::Farbe(int i, int j) const {
  if (i < 0 || j < 0 || size_t(i) >= farben_.size() || size_t(j) >= farben_.size()) return Faerbung::Offen;
  return farben_[size_t(i)][size_t(j)];
}

std::string TErgebnisEingabe::MarkerText() const {
  if (!HatAktZelle()) return {};
  return buchstabe_ ? std::string(1, buchstabe_) : blatt_.Zelle(aktZeile_, aktSpalte_);
}

// Scans the same pairs as CheckAlle but skips incomplete ones and changes no colours. A
// contradiction in the cursor's pair is returned at once; otherwise the first one in reading order
// is returned.
std::string TErgebnisEingabe::Widerspruch() const {
  const int n = blatt_.n();
  auto feld = [](int zeile, int spalte) {
    return "Zeile " + std::to_string(zeile) + ", Spalte " + std::to_string(spalte);
  };
  std::string erster;
  for (int i = 1; i < n; ++i)
    for (int j = i + 1; j <= n; ++j) {
      const std::string& a = blatt_.Zelle(i, j);
      const std::string& b = blatt_.Zelle(j, i);
      if (!ZelleKomplett(a) || !ZelleKomplett(b)) continue;
      const std::string fehler = PaarFehler(a, b);
      if (fehler.empty()) continue;
      const bool hier = (aktZeile_ == i && aktSpalte_ == j) || (aktZeile_ == j && aktSpalte_ == i);
      std::string text = "Gefecht " + std::to_string(i) + " gegen " + std::to_string(j) + ": " + fehler + ". ";
      if (hier)
        text += "Korrigieren Sie dieses Feld oder den Partnerwert in " + feld(aktSpalte_, aktZeile_) +
                "; eine Pfeiltaste springt dorthin.";
      else
        text += "Korrigieren Sie " + feld(i, j) + " oder " + feld(j, i) + "; eine Pfeiltaste springt dorthin.";
      if (hier) return text;
      if (erster.empty()) erster = text;
    }
  return erster;
}

int TErgebnisEingabe::Geaendert() const {
  const int n = blatt_.n();
  // A sheet loaded anew since the start has nothing typed yet.
  if (anfang_.size() != size_t(n * n)) return 0;
  int geaendert = 0;
  // With n = 4, cell (2, 3) is compared with anfang_[6]; each differing cell counts once.
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) geaendert += blatt_.Zelle(i, j) != anfang_[size_t((i - 1) * n + j - 1)];
  return geaendert;
}
