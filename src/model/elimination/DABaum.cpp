/*
 * Keeps the tableau array of the direct-elimination bracket in step with the bouts held in
 * DAListe. DALaden reads "DA.txt" and numbers the bouts of the variant's lines one after another.
 * Every change of results then goes through ErgebnisUebernehmen, which gives places, refills the
 * dependents that became ready and clears those that are no longer ready. Positions 1 to n hold
 * the variant's tableaux, with "H" at n. "I" to "K" sit at n+1 to n+3 only while the final view
 * has laid them out; otherwise their bout numbers are derived on demand.
 */
#include "model/elimination/DABaum.h"

#include <algorithm>

#include "model/elimination/DAPruefung.h"
#include "model/elimination/DAVarianten.h"
#include "model/state/Ansi.h"
#include "model/state/Bediener.h"
#include "model/state/TextDatei.h"

namespace fs = std::filesystem;

TDABaum::TDABaum(TZustand& zustand) : z_(zustand) {}

const TDATableau& TDABaum::Tableau(int k) const {
  // Only the array bounds are checked, not anzahl_, so a position beyond those in use yields its
  // record as it stands, zeroed after ArrayLeeren or FinaleFuellen.
  return k >= 1 && k <= MaxTableaus ? tableaus_[size_t(k)] : tableaus_[0];
}

int TDABaum::Position(char buchstabe) const {
  for (int k = 1; k <= anzahl_; ++k)
    if (tableaus_[size_t(k)].Buchstabe == buchstabe) return k;
  return 0;
}

void TDABaum::ArrayLeeren() {
  tableaus_.fill(TDATableau{});
  anzahl_ = 0;
  variantenZeilen_ = 0;
}

void TDABaum::TableausAufbauen() {
  ArrayLeeren();
  auto zeilen = DAVariante(z_.WettPara.DAArt);
  int32_t erstes = 1;
  for (size_t i = 0; i < zeilen.size(); ++i) {
    TDATableau& t = tableaus_[i + 1];
    t = TDATableau{zeilen[i]};
    // Bouts are numbered across the tableaux: a first line with 64 in A and none in B gets 32
    // bouts, 1 to 32, and the next line starts at 33.
    t.Gefechte = (t.AnzahlA + t.AnzahlB) / 2;
    t.ErstesGefecht = erstes;
    erstes += t.Gefechte;
  }
  anzahl_ = variantenZeilen_ = int(zeilen.size());
  // The complete flags come from the bouts already in DAListe, so a loaded bracket resumes where
  // it stood.
  for (int k = 1; k <= anzahl_; ++k) TableauKomplett(k);
}

bool TDABaum::DALaden() {
  ArrayLeeren();
  datei_.clear();
  fs::path datei = z_.WettbewerbPfad() / "DA.txt";
  TDateiInhalt inhalt = z_.Ablage.Lesen(datei);
  if (!inhalt.Vorhanden || inhalt.Fehler) {
    // Nothing of a half-read file is used, and what an earlier load left in
    // memory belongs to no file any more.
    z_.DAListe.Leeren();
    z_.LeseFehlerMelden(datei,
                        inhalt.Fehler ? inhalt.Fehler : std::make_error_code(std::errc::no_such_file_or_directory));
    return false;
  }
  z_.DAListe = TDAListe::Lesen(inhalt.Zeilen);
  if (auto fehler = DAFehler(z_)) z_.BeschaedigtMelden(datei, *fehler);
  // A damaged file is still used after the report. Without a variant, datei_ stays empty, so
  // DASpeichern refuses to write.
  if (DAVariante(z_.WettPara.DAArt).empty()) return false;
  TableausAufbauen();
  datei_ = datei;
  z_.TableausLaden(z_.WettPara.ARunden + 1);
  if (!z_.TableauListe.empty()) z_.AktTableau = 0;
  return true;
}

bool TDABaum::DASpeichern() {
  if (datei_.empty()) return false;
  if (z_.Ablage.Schreiben(datei_, z_.DAListe.Zeilen())) return true;
  // When the write failed because the file was changed from outside, the bracket is read again so
  // that memory matches the disk; the result stays false.
  if (z_.Ablage.FremdGeaendert(datei_)) DALaden();
  return false;
}

void TDABaum::Verwerfen() {
  ArrayLeeren();
  datei_.clear();
  z_.DAListe.Leeren();
}

void TDABaum::FinalTableausAnlegen() {
  int n = variantenZeilen_;
  if (n == 0) return;
  const auto finale = DAFinalZeilen(n);
  // The finals' numbering continues behind the last bout of "H"; laying them out again overwrites
  // the same three positions.
  int32_t erstes = T(n).ErstesGefecht + T(n).Gefechte;
  for (int i = 0; i < 3; ++i) {
    TDATableau& t = T(n + 1 + i);
    t = TDATableau{finale[size_t(i)]};
    t.Gefechte = t.AnzahlA / 2;
    t.ErstesGefecht = erstes;
    erstes += t.Gefechte;
  }
  anzahl_ = n + 3;
  for (int k = n + 1; k <= anzahl_; ++k) TableauKomplett(k);
}

std::vector<TDAEintrag> TDABaum::GefechtsZeilen(int k) const {
  // A missing line is given as a default entry, so a comparison still sees a line appear or
  // vanish.
  static const TDAEintrag keine;
  std::vector<TDAEintrag> zeilen;
  for (int32_t n = tableaus_[size_t(k)].ErstesGefecht; n <= tableaus_[size_t(k)].LetztesGefecht(); ++n) {
    const TDAEintrag* e = z_.DAListe.Eintrag(n);
    zeilen.push_back(e ? *e : keine);
  }
  return zeilen;
}

std::string TDABaum::GefechtFechter(int n, bool sieger) const {
  TDAGefecht g = Gefecht(n);
  return sieger ? g.Sieger() : g.Verlierer();
}

char TDABaum::GefechtBuchstabe(int n) const {
  for (int k = 1; k <= anzahl_; ++k)
    if (n >= tableaus_[size_t(k)].ErstesGefecht && n <= tableaus_[size_t(k)].LetztesGefecht())
      return tableaus_[size_t(k)].Buchstabe;
  // When the finals are laid out, the loop above has already searched them. Only an unlaid bracket
  // derives their numbering here, as FinalTableausAnlegen would.
  if (anzahl_ == 0 || anzahl_ > variantenZeilen_) return 0;
  int32_t letztes = tableaus_[size_t(anzahl_)].LetztesGefecht();
  for (const TDAZeile& zeile : DAFinalZeilen(variantenZeilen_)) {
    letztes += zeile.AnzahlA / 2;
    if (n <= letztes) return zeile.Buchstabe;
  }
  return 0;
}

bool TDABaum::TableauKomplett(int k) {
  if (!Gueltig(k)) return false;
  TDATableau& t = T(k);
  // A record without bouts (ErstesGefecht 0) is never complete. The first undecided bout ends the
  // loop and also takes Verwendet away.
  t.Komplett = t.ErstesGefecht != 0;
  for (int32_t n = t.ErstesGefecht; t.Komplett && n <= t.LetztesGefecht(); ++n)
    if (!Gefecht(n).Entschieden()) {
      t.Komplett = false;
      t.Verwendet = false;
    }
  return t.Komplett;
}

bool TDABaum::TableauBereit(int k) {
  if (!Gueltig(k)) return false;
  TDATableau& t = T(k);
  // The first tableau has no sources and is always ready; "J" is ready only when the competition
  // list sets Platz3 to "1".
  if (k == 1) return t.Bereit = true;
  if (t.Buchstabe == 'J' && z_.WettListe.Lesen("Platz3") != "1") return t.Bereit = false;
  bool quelleA = Gueltig(t.QuelleA) && T(t.QuelleA).Komplett;
  // QuelleB 0 means the tableau takes from source A alone.
  bool quelleB = t.QuelleB == 0 || (Gueltig(t.QuelleB) && T(t.QuelleB).Komplett);
  t.Bereit = quelleA && quelleB;
  if (t.Bereit) {
    T(t.QuelleA).Verwendet = true;
    if (t.QuelleB != 0) T(t.QuelleB).Verwendet = true;
  }
  return t.Bereit;
}

void TDABaum::TableauLeeren(int k) {
  if (!Gueltig(k)) return;
  TTeilnKlammer klammer(*this);
  TDATableau& t = T(k);
  t.Komplett = false;
  t.Verwendet = false;
  for (int32_t n = t.ErstesGefecht; n <= t.LetztesGefecht(); ++n) GefechtLeeren(n);
}

void TDABaum::GefechtLeeren(int n) {
  // Only a place this round gave goes: who lost in a corrected round before
  // it holds the place that round gave him anew.
  PlaetzeNullen(Gefecht(n), GefechtBuchstabe(n));
  GefechtSchreiben(n, TDAGefecht::Frei());
}

void TDABaum::FinalGefechteLeeren() {
  // This runs only when the finals are not laid out; once laid out, they are positions in use and
  // are cleared as such.
  if (anzahl_ != variantenZeilen_ || anzahl_ == 0) return;
  TTeilnKlammer klammer(*this);
  // A final never laid out has no lines; they stay away.
  for (int n = T(anzahl_).LetztesGefecht() + 1; GefechtBuchstabe(n) != 0; ++n)
    if (z_.DAListe.Angelegt(n)) GefechtLeeren(n);
}

void TDABaum::ErgebnisUebernehmen(int c, TDASicht sicht) {
  if (!Gueltig(c)) return;
  TTeilnKlammer klammer(*this);
  if (TableauKomplett(c)) {
    if (sicht == TDASicht::DA || T(c).Buchstabe == 'H')
      PlaetzeVergeben(c);
    else
      FinalPlaetzeVergeben(c);
  }
  int n = variantenZeilen_;
  // The DA view refills 2 to n and the final view n+1 to n+3, both clipped to anzahl_; with n = 8
  // the DA view looks at 2 to 8.
  int abhaengigVon = sicht == TDASicht::DA ? 2 : n + 1;
  int abhaengigBis = std::min(sicht == TDASicht::DA ? n : n + 3, anzahl_);
  for (int i = abhaengigVon; i <= abhaengigBis; ++i)
    if (i != c && TableauBereit(i) && (T(i).QuelleA == c || T(i).QuelleB == c)) {
      const std::vector<TDAEintrag> vorher = GefechtsZeilen(i);
      TableauFuellen(i);
      // Completed by the refill (byes decided it): it passes on as if confirmed.
      // Unchanged, it has nothing new to pass on.
      if (T(i).Komplett && GefechtsZeilen(i) != vorher) ErgebnisUebernehmen(i, sicht);
    }
  // Every source precedes its dependents, so one pass clears whole chains.
  int pruefVon = sicht == TDASicht::DA ? 1 : n + 1;
  int pruefBis = std::min(sicht == TDASicht::DA ? anzahl_ : n + 3, anzahl_);
  for (int i = pruefVon; i <= pruefBis; ++i)
    if (!TableauBereit(i)) TableauLeeren(i);
  // The DA view has no final tableaux: what they hold goes when "H" is no
  // longer complete, and when byes completed "H" here they are filled, so that
  // the final view finds its first real bouts.
  if (sicht == TDASicht::DA && !T(n).Komplett)
    FinalGefechteLeeren();
  else if (sicht == TDASicht::DA && c == n && anzahl_ == n)
    FinaleFuellen();
}

void TDABaum::LeereHalbfinaleFuellen() {
  const int n = variantenZeilen_;
  // This needs a bracket with "I" to "K" laid out, "H" complete and "I" ready; a semi-final bout
  // that holds a fencer ends the repair.
  if (n == 0 || anzahl_ != n + 3 || !TableauKomplett(n) || !TableauBereit(n + 1)) return;
  for (int32_t g = T(n + 1).ErstesGefecht; g <= T(n + 1).LetztesGefecht(); ++g)
    if (IstFechter(Gefecht(g).Fechter1) || IstFechter(Gefecht(g).Fechter2)) return;
  ErgebnisUebernehmen(n, TDASicht::Finale);
}

void TDABaum::FinaleFuellen() {
  const int n = variantenZeilen_;
  FinalTableausAnlegen();
  ErgebnisUebernehmen(n, TDASicht::Finale);
  // The final records go again and anzahl_ returns to n; the bouts written into DAListe stay.
  for (int k = n + 1; k <= anzahl_; ++k) T(k) = TDATableau{};
  anzahl_ = n;
}
