/*
 * Gives and clears the final places of fencers as tableaux of the bracket change. TTeilnKlammer is
 * a scoped guard: nested guards raise a depth counter, and the outermost one, on leaving, drops
 * the ID cache and saves the participant list once if any place was touched, recording a failed
 * save in teilnFehler_. Inside a guard, look-ups go through that cache. Losers of a tableau get
 * consecutive places from its AbPlatz by seeding rank, while the final tableaux I, J and K give
 * places 1 to 4.
 */
#include <algorithm>
#include <limits>
#include <vector>

#include "model/elimination/DABaum.h"
#include "model/elimination/DASetzliste.h"

TDABaum::TTeilnKlammer::TTeilnKlammer(TDABaum& baum) : baum_(baum) { ++baum_.klammerTiefe_; }

// The cache is dropped only by the outermost guard, so nested guards keep using the map built
// inside it.
TDABaum::TTeilnKlammer::~TTeilnKlammer() {
  if (baum_.klammerTiefe_ == 1) baum_.teilnVon_.clear();
  if (--baum_.klammerTiefe_ == 0 && baum_.teilnGeaendert_) {
    baum_.teilnGeaendert_ = false;
    if (!baum_.z_.TeilnehmerSpeichern()) baum_.teilnFehler_ = true;
  }
}

// Outside any guard every call searches the list itself; inside, the map is built on the first
// call and reused until the outermost guard ends.
TTeiln* TDABaum::Teilnehmer(const std::string& id) {
  if (klammerTiefe_ == 0) return z_.FindeTeiln(id);
  if (teilnVon_.empty()) {
    teilnVon_.reserve(z_.TeilnListe.size());
    // The first of a doubled ID, as the participant list's own look-up finds it.
    for (const auto& t : z_.TeilnListe) teilnVon_.emplace(t->ID, t.get());
  }
  const auto gefunden = teilnVon_.find(id);
  return gefunden == teilnVon_.end() ? nullptr : gefunden->second;
}

// Runde 0 clears every place; any other letter clears only a place given by that tableau, so
// places fixed elsewhere stay. The change flag is set for each real fencer even when no
// participant is found.
void TDABaum::PlaetzeNullen(const TDAGefecht& gefecht, char runde) {
  for (const std::string* id : {&gefecht.Fechter1, &gefecht.Fechter2})
    if (IstFechter(*id)) {
      teilnGeaendert_ = true;
      if (TTeiln* teiln = Teilnehmer(*id); teiln && (runde == 0 || teiln->EndRunde == runde)) teiln->EndPlatz = 0;
    }
}

void TDABaum::Platz(const std::string& id, int32_t platz, char runde) {
  if (!IstFechter(id)) return;
  if (TTeiln* teiln = Teilnehmer(id)) {
    teiln->EndPlatz = platz;
    teiln->EndRunde = runde;
  }
}

void TDABaum::PlaetzeLoeschen(int k) {
  if (!Gueltig(k)) return;
  TTeilnKlammer klammer(*this);
  teilnGeaendert_ = true;
  for (int32_t n = T(k).ErstesGefecht; n <= T(k).LetztesGefecht(); ++n) PlaetzeNullen(Gefecht(n));
}

// Only places recorded with this tableau's letter are cleared, for the fencer picked with true in
// each bout.
void TDABaum::SiegerPlaetzeNullen(int k) {
  teilnGeaendert_ = true;
  const TDATableau& t = T(k);
  for (int32_t n = t.ErstesGefecht; n <= t.LetztesGefecht(); ++n) {
    TTeiln* sieger = IstFechter(GefechtFechter(n, true)) ? Teilnehmer(GefechtFechter(n, true)) : nullptr;
    if (sieger && sieger->EndRunde == t.Buchstabe) sieger->EndPlatz = 0;
  }
}

// AbPlatz 0 gives no places. Example with AbPlatz 9 and losers ranked 12, 3, none and 7: rank 3
// gets 9, 7 gets 10, 12 gets 11, the unranked one 12.
void TDABaum::PlaetzeVergeben(int k) {
  if (!Gueltig(k) || T(k).AbPlatz == 0) return;
  TTeilnKlammer klammer(*this);
  const TDATableau& t = T(k);
  SiegerPlaetzeNullen(k);
  const TTableau& setzliste = DASetzliste();
  // By DA seeding rank, byes and strangers last.
  std::vector<TSetzEintrag> verlierer;
  for (int32_t n = t.ErstesGefecht; n <= t.LetztesGefecht(); ++n) {
    std::string id = GefechtFechter(n, false);
    int32_t rang = SetzlistenRang(setzliste, id);
    verlierer.push_back({rang != 0 ? rang : std::numeric_limits<int32_t>::max(), std::move(id)});
  }
  std::stable_sort(verlierer.begin(), verlierer.end(),
                   [](const TSetzEintrag& a, const TSetzEintrag& b) { return VglSchluessel(a, b) < 0; });
  // Platz skips byes, so a bye still uses up a place number that nobody receives.
  for (size_t p = 0; p < verlierer.size(); ++p) Platz(verlierer[p].ID, t.AbPlatz + int32_t(p), t.Buchstabe);
}

// Any other letter gives nothing, yet the list is still marked changed and saved when the guard
// ends.
void TDABaum::FinalPlaetzeVergeben(int k) {
  if (!Gueltig(k)) return;
  TTeilnKlammer klammer(*this);
  teilnGeaendert_ = true;
  const TDATableau& t = T(k);
  switch (t.Buchstabe) {
    case 'I':
      SiegerPlaetzeNullen(k);
      // Without a bout for third place both semi-final losers share place 3.
      if (z_.WettListe.Lesen("Platz3") != "1")
        for (int32_t n = t.ErstesGefecht; n <= t.LetztesGefecht(); ++n) Platz(GefechtFechter(n, false), 3, 'I');
      break;
    case 'J':
      Platz(GefechtFechter(t.ErstesGefecht, true), 3, 'J');
      Platz(GefechtFechter(t.ErstesGefecht, false), 4, 'J');
      break;
    case 'K':
      Platz(GefechtFechter(t.ErstesGefecht, true), 1, 'K');
      Platz(GefechtFechter(t.ErstesGefecht, false), 2, 'K');
      break;
    default:
      break;
  }
}
