#include "model/elimination/DAEingabe.h"

#include <algorithm>

#include "model/elimination/DAGefecht.h"

namespace {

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
  return {DAErgebnisText('V', sieger), DAErgebnisText('D', verlierer)};
}

void TDAEingabe::Beginnen(int liste, std::vector<std::string> ergebnisse, std::vector<std::string> fechter) {
  ++lauf_;
  liste_ = liste;
  ergebnisse_ = std::move(ergebnisse);
  sicherung_ = ergebnisse_;
  fechter_ = std::move(fechter);
  aktuell_ = -1;
  buchstabe_ = 0;
  ok_ = false;
}

const std::string& TDAEingabe::Text(int item) const {
  static const std::string leer;
  return item >= 0 && size_t(item) < ergebnisse_.size() ? ergebnisse_[size_t(item)] : leer;
}

bool TDAEingabe::IstKampflos(int item) const {
  return item >= 0 && size_t(item) < fechter_.size() && !IstFechter(fechter_[size_t(item)]);
}

bool TDAEingabe::Wechselbar(int item) const {
  if (!Laeuft() || item < 0 || size_t(item) >= ergebnisse_.size()) return false;
  return aktuell_ < 0 || item == aktuell_ || item == Partner() || ErgebnisGueltig();
}

bool TDAEingabe::Waehlen(int item) {
  if (!Wechselbar(item)) return false;
  aktuell_ = item;
  buchstabe_ = 0;
  return true;
}

void TDAEingabe::BuchstabeWaehlen(char buchstabe) {
  if (!Laeuft() || aktuell_ < 0 || (buchstabe != 'V' && buchstabe != 'D')) return;
  ok_ = false;
  buchstabe_ = buchstabe;
  ergebnisse_[size_t(aktuell_)] = std::string(1, buchstabe);
}

bool TDAEingabe::TrefferWaehlen(int treffer) {
  if (!Laeuft() || aktuell_ < 0 || buchstabe_ == 0 || treffer < 0 || treffer > 99) return false;
  ergebnisse_[size_t(aktuell_)] = DAErgebnisText(buchstabe_, treffer);
  ok_ = ErgebnisGueltig();
  if (size_t(Partner()) < ergebnisse_.size()) aktuell_ = Partner();
  buchstabe_ = 0;
  return true;
}

bool TDAEingabe::ErgebnisGueltig() const {
  const std::string& c = Text(aktuell_);
  const std::string& p = Text(Partner());
  if (c.empty() && p.empty()) return true;
  if (!DAErgebnisForm(c) || !DAErgebnisForm(p) || c[0] == p[0]) return false;
  if (ZuVieleTreffer()) return false;
  if (KampflosSiegt()) return false;
  const std::string& sieger = c[0] == 'V' ? c : p;
  const std::string& verlierer = c[0] == 'V' ? p : c;
  return TrefferVon(sieger) >= TrefferVon(verlierer);
}

bool TDAEingabe::KampflosSiegt() const {
  const int sieger = Text(aktuell_).starts_with('V') ? aktuell_ : Partner();
  const int verlierer = sieger ^ 1;
  return Text(sieger).starts_with('V') && Text(verlierer).starts_with('D') && IstKampflos(sieger) &&
         !IstKampflos(verlierer);
}

bool TDAEingabe::ZuVieleTreffer() const {
  return TrefferVon(Text(aktuell_)) > Treffer || TrefferVon(Text(Partner())) > Treffer;
}

void TDAEingabe::SimulationBeginnen() {
  simLauf_ = Laeuft() ? std::optional(lauf_) : std::nullopt;
  simItem_ = 0;
}

bool TDAEingabe::SimulationsSchritt(const TZufall& zufall) {
  if (!Laeuft() || lauf_ != simLauf_) return false;
  const size_t i = simItem_;
  if (i + 1 >= ergebnisse_.size()) {
    simLauf_.reset();
    buchstabe_ = 0;
    ok_ = true;
    return false;
  }
  auto [sieger, verlierer] = ZufallsErgebnis(zufall, Treffer);
  bool zweiterGewinnt = zufall(1) == 1;
  const int erster = int(i);
  if (IstKampflos(erster) != IstKampflos(erster + 1)) zweiterGewinnt = IstKampflos(erster);
  ergebnisse_[i] = zweiterGewinnt ? verlierer : sieger;
  ergebnisse_[i + 1] = zweiterGewinnt ? sieger : verlierer;
  simItem_ = i + 2;
  return true;
}

void TDAEingabe::Ende() {
  ++lauf_;
  fechter_.clear();
  liste_ = -1;
  aktuell_ = -1;
  buchstabe_ = 0;
  ok_ = false;
}

std::vector<std::string> TDAEingabe::Beenden() {
  std::vector<std::string> ergebnisse = std::move(ergebnisse_);
  ergebnisse_.clear();
  sicherung_.clear();
  Ende();
  return ergebnisse;
}

std::vector<std::string> TDAEingabe::Abbrechen() {
  std::vector<std::string> sicherung = std::move(sicherung_);
  ergebnisse_.clear();
  sicherung_.clear();
  Ende();
  return sicherung;
}
