/*
 * Holds the results typed for one tableau during an entry run. Each bout has two result texts, the
 * even item for its first fencer and the odd item for its second, plus a flag for whether it was
 * touched, and a cursor that the keys move on. Beginnen starts a run and keeps a copy for
 * Abbrechen, while Beenden hands back the typed results. Fehler judges each bout, and only touched
 * bouts can hold OK back. A simulation fills one bout per step and stops once a new run begins or
 * the run ends, since both raise lauf_.
 */
#include "model/elimination/DAEingabe.h"

#include <algorithm>

#include "model/state/DAGefecht.h"

namespace {

// Reads the touches of a three-character result with two digits, so "V15" gives 15; any other
// form, the bare letter or "V5" included, counts 0.
int TrefferVon(const std::string& ergebnis) {
  return ergebnis.size() == 3 && ergebnis[1] >= '0' && ergebnis[1] <= '9' && ergebnis[2] >= '0' && ergebnis[2] <= '9'
             ? (ergebnis[1] - '0') * 10 + (ergebnis[2] - '0')
             : 0;
}

}  // namespace

std::pair<std::string, std::string> ZufallsErgebnis(const TZufall& zufall, int treffer) {
  // Six touches at least, as in a real bout; bouts to fewer touches are won with all of them.
  const int mindestens = std::clamp(treffer, 0, 6);
  const int sieger = mindestens + zufall(std::max(treffer, 0) - mindestens);
  const int verlierer = zufall(sieger);
  return {DAErgebnisText({'V', sieger}), DAErgebnisText({'D', verlierer})};
}

void TDAEingabe::Beginnen(int liste, std::vector<std::string> ergebnisse, std::vector<std::string> fechter) {
  ++lauf_;
  liste_ = liste;
  ergebnisse_ = std::move(ergebnisse);
  sicherung_ = ergebnisse_;
  fechter_ = std::move(fechter);
  // One flag per bout, with two results to each bout.
  beruehrt_.assign(ergebnisse_.size() / 2, false);
  aktuell_ = -1;
  buchstabe_ = 0;
  ziffer_ = -1;
}

const std::string& TDAEingabe::Text(int item) const {
  static const std::string leer;
  return item >= 0 && size_t(item) < ergebnisse_.size() ? ergebnisse_[size_t(item)] : leer;
}

bool TDAEingabe::IstKampflos(int item) const {
  return item >= 0 && size_t(item) < fechter_.size() && !IstFechter(fechter_[size_t(item)]);
}

bool TDAEingabe::OhneFechter(int gefecht) const {
  for (const size_t item : {size_t(2 * gefecht), size_t(2 * gefecht + 1)})
    if (item < fechter_.size() && fechter_[item].empty()) return true;
  return false;
}

bool TDAEingabe::Beruehrt(int gefecht) const {
  return gefecht >= 0 && size_t(gefecht) < beruehrt_.size() && beruehrt_[size_t(gefecht)];
}

bool TDAEingabe::Beruehrt() const { return std::find(beruehrt_.begin(), beruehrt_.end(), true) != beruehrt_.end(); }

void TDAEingabe::Beruehren(int item) {
  if (size_t(item / 2) < beruehrt_.size()) beruehrt_[size_t(item / 2)] = true;
}

bool TDAEingabe::OkErlaubt() const {
  // Untouched bouts are not checked; a touched bout that is incomplete holds OK back like any
  // other fault.
  if (!Laeuft() || Simuliert() || !Beruehrt()) return false;
  for (int g = 0; g < Gefechte(); ++g)
    if (Beruehrt(g) && Fehler(g) != TFehler::Keiner) return false;
  return true;
}

bool TDAEingabe::Waehlen(int item) {
  if (!Laeuft() || item < 0 || size_t(item) >= ergebnisse_.size()) return false;
  // A waiting digit is committed to the old result before the cursor moves.
  ZifferAbschliessen();
  aktuell_ = item;
  buchstabe_ = 0;
  return true;
}

void TDAEingabe::GefechtWechseln(int richtung) {
  const int n = Gefechte();
  if (!Laeuft() || n == 0) return;
  // From the bout being typed: a waiting digit moves the cursor on when it is completed.
  const int von = aktuell_;
  ZifferAbschliessen();
  // Example with 4 bouts: from item 7 (bout 3), forward gives bout 0; from item 0, back gives bout
  // 3, item 6. Without a cursor, forward starts at the first bout and back at the last.
  const int gefecht = von < 0 ? (richtung > 0 ? 0 : n - 1) : ((von / 2 + richtung) % n + n) % n;
  aktuell_ = 2 * gefecht;
  buchstabe_ = 0;
}

void TDAEingabe::BuchstabeWaehlen(char buchstabe) {
  if (!Laeuft() || aktuell_ < 0 || (buchstabe != 'V' && buchstabe != 'D')) return;
  // "V", "1", "D": the one is the touches, the letter is for the partner.
  ZifferAbschliessen();
  buchstabe_ = buchstabe;
  // The bare letter stands until touches follow, so Fehler sees the bout as incomplete.
  ergebnisse_[size_t(aktuell_)] = std::string(1, buchstabe);
  Beruehren(aktuell_);
}

bool TDAEingabe::TrefferWaehlen(int treffer) {
  if (!Laeuft() || aktuell_ < 0 || buchstabe_ == 0 || treffer < 0 || treffer > 99) return false;
  ergebnisse_[size_t(aktuell_)] = DAErgebnisText({buchstabe_, treffer});
  Beruehren(aktuell_);
  ziffer_ = -1;
  buchstabe_ = 0;
  // As in the pool sheet: on to the next result, around the end of the list;
  // a pair that contradicts itself sends the cursor to its other result,
  // since either may be the wrong one.
  if (Unmoeglich(aktuell_ / 2))
    aktuell_ = Partner();
  else
    aktuell_ = (aktuell_ + 1) % int(ergebnisse_.size());
  return true;
}

bool TDAEingabe::Taste(char zeichen) {
  switch (zeichen) {
    case 'V':
    case 'v':
    case '+':
      BuchstabeWaehlen('V');
      return Laeuft() && aktuell_ >= 0;
    case 'D':
    case 'd':
    case '-':
      BuchstabeWaehlen('D');
      return Laeuft() && aktuell_ >= 0;
    default:
      break;
  }
  if (zeichen < '0' || zeichen > '9' || !Laeuft() || aktuell_ < 0 || buchstabe_ == 0) return false;
  const int ziffer = zeichen - '0';
  // A waiting first digit forms the number together with this one: "1" then "5" gives 15.
  if (ziffer_ >= 0) return TrefferWaehlen(ziffer_ * 10 + ziffer);
  // A digit that cannot start a number within Treffer is taken at once: with Treffer 15, "2" gives
  // 2 while "1" waits, and "0" always waits.
  if (ziffer * 10 > Treffer) return TrefferWaehlen(ziffer);
  ziffer_ = ziffer;
  ergebnisse_[size_t(aktuell_)] = std::string{buchstabe_, zeichen};
  Beruehren(aktuell_);
  return true;
}

void TDAEingabe::ZifferAbschliessen() {
  // A waiting digit alone becomes the touches, and the cursor moves on as it does for any result.
  if (ziffer_ >= 0) TrefferWaehlen(ziffer_);
}

TDAEingabe::TFehler TDAEingabe::Fehler(int gefecht) const {
  const int erster = 2 * gefecht;
  const std::string& a = Text(erster);
  const std::string& b = Text(erster + 1);
  // The checks run in this order, so a bout shows only its first fault; two empty results are no
  // fault.
  if (a.empty() && b.empty()) return TFehler::Keiner;
  if (OhneFechter(gefecht)) return TFehler::OhneFechter;
  if (!a.empty() && !b.empty() && a[0] == b[0]) {
    if (a[0] == 'V') return TFehler::ZweiSieger;
    if (a[0] == 'D') return TFehler::ZweiVerlierer;
  }
  if (TrefferVon(a) > Treffer || TrefferVon(b) > Treffer) return TFehler::ZuVieleTreffer;
  if (!DAErgebnisLesen(a) || !DAErgebnisLesen(b)) return TFehler::Unvollstaendig;
  const int sieger = a[0] == 'V' ? erster : erster + 1;
  // The two items of a bout differ only in the lowest bit, so xor gives the partner.
  const int verlierer = sieger ^ 1;
  if (TrefferVon(Text(sieger)) < TrefferVon(Text(verlierer))) return TFehler::SiegerWeniger;
  if (IstKampflos(sieger) && !IstKampflos(verlierer)) return TFehler::KampflosSieg;
  return TFehler::Keiner;
}

bool TDAEingabe::Unmoeglich(int gefecht) const {
  const TFehler fehler = Fehler(gefecht);
  // An incomplete result does not count as impossible, so after it the cursor goes to the next
  // result rather than back to the partner.
  return Beruehrt(gefecht) && fehler != TFehler::Keiner && fehler != TFehler::Unvollstaendig;
}

int TDAEingabe::ErsterFehler(bool auchUnvollstaendige) const {
  for (int g = 0; g < Gefechte(); ++g)
    if (Unmoeglich(g) || (auchUnvollstaendige && Beruehrt(g) && Fehler(g) == TFehler::Unvollstaendig)) return g;
  return -1;
}

std::string TDAEingabe::FehlerText(TFehler fehler) const {
  switch (fehler) {
    case TFehler::Keiner:
      return {};
    case TFehler::Unvollstaendig:
      return "das Ergebnis ist nicht vollständig";
    case TFehler::ZweiSieger:
      return "beide Fechter haben gewonnen (zweimal V)";
    case TFehler::ZweiVerlierer:
      return "beide Fechter haben verloren (zweimal D)";
    case TFehler::ZuVieleTreffer:
      return "mehr als " + std::to_string(Treffer) + " Treffer";
    case TFehler::SiegerWeniger:
      return "der Sieger hat weniger Treffer als der Verlierer";
    case TFehler::KampflosSieg:
      return "ein Freilos kann nicht gegen einen Fechter gewinnen";
    case TFehler::OhneFechter:
      return "das Gefecht hat noch keine zwei Fechter";
  }
  return {};
}

void TDAEingabe::SimulationBeginnen() {
  ziffer_ = -1;
  // The simulation belongs to the run that is open now; with none open, it takes no step.
  simLauf_ = Laeuft() ? std::optional(lauf_) : std::nullopt;
  simItem_ = 0;
}

bool TDAEingabe::SimulationsSchritt(const TZufall& zufall) {
  if (!Laeuft() || lauf_ != simLauf_) return false;
  while (simItem_ + 1 < ergebnisse_.size() && OhneFechter(int(simItem_ / 2))) simItem_ += 2;
  const size_t i = simItem_;
  if (i + 1 >= ergebnisse_.size()) {
    simLauf_.reset();
    buchstabe_ = 0;
    return false;
  }
  auto [sieger, verlierer] = ZufallsErgebnis(zufall, Treffer);
  bool zweiterGewinnt = zufall(1) == 1;
  const int erster = int(i);
  // Against a bye the fencer always wins, so a bye in first place makes the second the winner; two
  // byes or two fencers are left to chance.
  if (IstKampflos(erster) != IstKampflos(erster + 1)) zweiterGewinnt = IstKampflos(erster);
  ergebnisse_[i] = zweiterGewinnt ? verlierer : sieger;
  ergebnisse_[i + 1] = zweiterGewinnt ? sieger : verlierer;
  Beruehren(erster);
  simItem_ = i + 2;
  return true;
}

void TDAEingabe::Ende() {
  // Only the fencers, the flags and the cursor go; the result texts stay for Beenden or Abbrechen.
  ++lauf_;
  fechter_.clear();
  beruehrt_.clear();
  liste_ = -1;
  aktuell_ = -1;
  buchstabe_ = 0;
  ziffer_ = -1;
}

std::vector<std::string> TDAEingabe::Beenden() {
  std::vector<std::string> ergebnisse = std::move(ergebnisse_);
  ergebnisse_.clear();
  sicherung_.clear();
  Ende();
  return ergebnisse;
}

std::vector<std::string> TDAEingabe::Abbrechen() {
  // The copy made by Beginnen, holding the results as they stood before the run.
  std::vector<std::string> sicherung = std::move(sicherung_);
  ergebnisse_.clear();
  sicherung_.clear();
  Ende();
  return sicherung;
}
