#include <map>

#include "model/elimination/DABaum.h"
#include "model/state/Bediener.h"

bool TDABaum::ErgebnisseEintragen(int c, TDASicht sicht, const std::vector<std::pair<int, TDAGefecht>>& gefechte,
                                  const TDAVerlustFrage& bestaetigen) {
  const TSicherung vorher = Sichern();
  zurueckgehalten_.emplace();
  {
    // Nothing reaches a file before the operator has agreed to the losses.
    TTeilnKlammer klammer(*this);
    for (const auto& [nummer, gefecht] : gefechte) GefechtSchreiben(nummer, gefecht);
    ErgebnisUebernehmen(c, sicht);
    const std::vector<TDAVerlust> verluste = Verluste(vorher.Gefechte, c);
    if (!verluste.empty() && !bestaetigen(verluste)) {
      Zuruecksetzen(vorher);
      zurueckgehalten_.reset();
      return false;
    }
  }
  const std::vector<std::string> meldungen = std::move(*zurueckgehalten_);
  zurueckgehalten_.reset();
  for (const std::string& text : meldungen) z_.Bediener.Meldung(text);
  return true;
}

void TDABaum::Melden(const std::string& text) {
  if (zurueckgehalten_)
    zurueckgehalten_->push_back(text);
  else
    z_.Bediener.Meldung(text);
}

TDABaum::TSicherung TDABaum::Sichern() const {
  TSicherung s{z_.DAListe, tableaus_, anzahl_, {}};
  s.Plaetze.reserve(z_.TeilnListe.size());
  for (const auto& t : z_.TeilnListe) s.Plaetze.emplace_back(t->EndPlatz, t->EndRunde);
  return s;
}

void TDABaum::Zuruecksetzen(const TSicherung& s) {
  z_.DAListe = s.Gefechte;
  tableaus_ = s.Tableaus;
  anzahl_ = s.Anzahl;
  // The list is not reordered while the bracket works on it.
  for (size_t i = 0; i < z_.TeilnListe.size() && i < s.Plaetze.size(); ++i) {
    z_.TeilnListe[i]->EndPlatz = s.Plaetze[i].first;
    z_.TeilnListe[i]->EndRunde = s.Plaetze[i].second;
  }
  teilnGeaendert_ = false;
}

std::vector<TDAVerlust> TDABaum::Verluste(const TDAListe& vorher, int c) const {
  // Bouts of one tableau are numbered in a row, so sorted numbers group them.
  std::map<int, char> verloren;
  for (const TDAEintrag& zeile : vorher.Eintraege()) {
    const int32_t n = zeile.Nummer;
    // The tableau being confirmed loses nothing: its results are the operator's own.
    if (n == 0 || (n >= Tableau(c).ErstesGefecht && n <= Tableau(c).LetztesGefecht())) continue;
    const TDAGefecht& war = zeile.Gefecht;
    const TDAGefecht& ist = Gefecht(n);
    const bool behalten = ist.Entschieden() && ist.Fechter1 == war.Fechter1 && ist.Fechter2 == war.Fechter2;
    // A bout against a bye was decided by the program and is decided again at once.
    const bool getippt = IstFechter(war.Fechter1) && IstFechter(war.Fechter2);
    if (getippt && war.Entschieden() && !behalten) verloren.emplace(n, GefechtBuchstabe(n));
  }
  std::vector<TDAVerlust> verluste;
  for (const auto& [n, buchstabe] : verloren) {
    if (verluste.empty() || verluste.back().Buchstabe != buchstabe) verluste.push_back({buchstabe, 0});
    ++verluste.back().Ergebnisse;
  }
  return verluste;
}
