#include <algorithm>

#include "model/elimination/DABaum.h"
#include "model/elimination/DASetzliste.h"
#include "model/elimination/DAVarianten.h"
#include "model/state/Bediener.h"
#include "model/state/Texte.h"

char TDABaum::TableauFuellen(int k) {
  if (!Gueltig(k) || !Gueltig(T(k).QuelleA)) return 0;
  TTeilnKlammer klammer(*this);
  std::vector<TDAGefecht> vorher;
  for (int32_t n = T(k).ErstesGefecht; n <= T(k).LetztesGefecht(); ++n) vorher.push_back(Gefecht(n));
  const char buchstabe = T(k).Paarweise ? TableauPaarweise(k) : TableauGesetzt(k);
  ErgebnisseBehalten(k, vorher);
  KampflosEntscheiden(k);
  // A changed tableau takes back the places it gave, also from those who left
  // it; a complete one gives them anew when it passes on.
  bool geaendert = false;
  for (int32_t n = T(k).ErstesGefecht; n <= T(k).LetztesGefecht(); ++n)
    geaendert = geaendert || Gefecht(n) != vorher[size_t(n - T(k).ErstesGefecht)];
  if (geaendert)
    for (const TDAGefecht& alt : vorher) PlaetzeNullen(alt, T(k).Buchstabe);
  // Complete again only when every bout stayed: then so did every place it fixed.
  if (!TableauKomplett(k)) PlaetzeLoeschen(k);
  return buchstabe;
}

void TDABaum::ErgebnisseBehalten(int k, const std::vector<TDAGefecht>& vorher) {
  const TDATableau& t = T(k);
  for (int32_t n = t.ErstesGefecht; n <= t.LetztesGefecht(); ++n) {
    const size_t i = size_t(n - t.ErstesGefecht);
    if (i >= vorher.size() || !vorher[i].Entschieden()) continue;
    const TDAGefecht& alt = vorher[i];
    const TDAGefecht& neu = Gefecht(n);
    if (neu.Fechter1 == alt.Fechter1 && neu.Fechter2 == alt.Fechter2)
      GefechtSchreiben(n, TDAGefecht::MitErgebnissen(neu.Fechter1, neu.Fechter2, alt.Ergebnis1, alt.Ergebnis2));
    else if (neu.Fechter1 == alt.Fechter2 && neu.Fechter2 == alt.Fechter1)
      GefechtSchreiben(n, TDAGefecht::MitErgebnissen(neu.Fechter1, neu.Fechter2, alt.Ergebnis2, alt.Ergebnis1));
  }
}

void TDABaum::KampflosEntscheiden(int k) {
  const TDATableau& t = T(k);
  const int treffer = std::clamp(ZahlOder(z_.WettListe.Lesen("TiDA"), 5), 0, 99);
  for (int32_t n = t.ErstesGefecht; n <= t.LetztesGefecht(); ++n) {
    const TDAGefecht& g = Gefecht(n);
    if (g.Entschieden()) continue;
    if (auto entschieden = TDAGefecht::KampflosEntschieden(g.Fechter1, g.Fechter2, treffer))
      GefechtSchreiben(n, std::move(*entschieden));
  }
}

char TDABaum::TableauPaarweise(int k) {
  if (!Gueltig(k) || !Gueltig(T(k).QuelleA)) return 0;
  TDATableau& t = T(k);
  t.Komplett = false;
  t.Verwendet = false;
  int32_t quelle = T(t.QuelleA).ErstesGefecht;
  for (int32_t e = 0; e < t.AnzahlA / 2; ++e)
    GefechtSchreiben(t.ErstesGefecht + e, TDAGefecht::Besetzt(GefechtFechter(quelle + 2 * e, t.SiegerA),
                                                              GefechtFechter(quelle + 2 * e + 1, t.SiegerA)));
  return t.Buchstabe;
}

namespace {

// Seeding keys: source B after every fencer of source A, those without a rank
// last in their source; ranks stay below 1000 as the participants do.
constexpr int32_t OhneRang = 999;
constexpr int32_t ZweiteQuelle = 1000;

}  // namespace

const TTableau& TDABaum::DASetzliste() {
  static const TTableau keine;
  z_.AktTableau = z_.TableauListe.empty() ? -1 : 0;
  return z_.TableauListe.empty() ? keine : z_.TableauListe.front();
}

void TDABaum::EinsteigerBilden(int k) {
  z_.SetzListe.clear();
  if (!Gueltig(k)) return;
  const TTableau& setzliste = DASetzliste();
  const TDATableau& t = T(k);
  auto aufnehmen = [&](int32_t quelle, int32_t anzahl, bool sieger, int32_t versatz, int32_t ohneRang) {
    if (!Gueltig(quelle)) return;
    int32_t erstes = T(quelle).ErstesGefecht;
    for (int32_t j = 0; j < anzahl; ++j) {
      std::string id = GefechtFechter(erstes + j, sieger);
      int32_t rang = SetzlistenRang(setzliste, id);
      z_.SetzListe.push_back({rang != 0 ? rang + versatz : ohneRang, std::move(id)});
    }
  };
  aufnehmen(t.QuelleA, t.AnzahlA, t.SiegerA, 0, OhneRang);
  aufnehmen(t.QuelleB, t.AnzahlB, t.SiegerB, ZweiteQuelle, ZweiteQuelle + OhneRang);
  std::stable_sort(z_.SetzListe.begin(), z_.SetzListe.end(),
                   [](const TSetzEintrag& a, const TSetzEintrag& b) { return VglSchluessel(a, b) < 0; });
}

char TDABaum::TableauGesetzt(int k) {
  if (!Gueltig(k) || !Gueltig(T(k).QuelleA)) return 0;
  TDATableau& t = T(k);
  EinsteigerBilden(k);
  const auto& einsteiger = z_.SetzListe;
  size_t n = einsteiger.size();
  auto tabelle = SetzTabelle(int32_t(n));
  t.Komplett = false;
  t.Verwendet = false;
  for (size_t e = 0; e < tabelle.size() && e < n / 2; ++e) {
    size_t f = tabelle[e];
    if (f > n) break;
    GefechtSchreiben(t.ErstesGefecht + int32_t(e), TDAGefecht::Besetzt(einsteiger[f - 1].ID, einsteiger[n - f].ID));
  }
  z_.SetzListe.clear();
  // The quarter-final of a repechage is seeded like every other seeded tableau,
  // so it avoids repeat bouts the same way.
  WiederholungenVermeiden(k);
  return t.Buchstabe;
}

void TDABaum::WiederholungenVermeiden(int k) {
  const TDATableau& t = T(k);
  for (int32_t n = t.ErstesGefecht; n <= t.LetztesGefecht(); ++n) {
    if (!Wiederholung(n, k)) continue;
    GefechtTauschen(n, k);
    std::string text =
        DATableauText(z_.WettPara.DAArt, t.Buchstabe) + ", Gefecht " + std::to_string(n) + ": Wiederholungsgefecht ";
    int32_t spiegel = t.ErstesGefecht + t.Gefechte - (n - t.ErstesGefecht + 1);
    if (Wiederholung(n, k) || Wiederholung(spiegel, k)) {
      GefechtTauschen(n, k);
      text += "NICHT VERMEIDBAR";
    } else {
      text += "vermieden";
    }
    Melden(text);
  }
}

bool TDABaum::Wiederholung(int n, int k) const {
  if (!Gueltig(k)) return false;
  const TDAGefecht& g = Gefecht(n);
  // A bye is nobody: two byes, or a bye and a fencer, never repeat a bout.
  if (!IstFechter(g.Fechter1) || !IstFechter(g.Fechter2)) return false;
  for (int32_t m = 1; m < tableaus_[size_t(k)].ErstesGefecht; ++m) {
    const TDAGefecht& frueher = Gefecht(m);
    if ((frueher.Fechter1 == g.Fechter1 && frueher.Fechter2 == g.Fechter2) ||
        (frueher.Fechter1 == g.Fechter2 && frueher.Fechter2 == g.Fechter1))
      return true;
  }
  return false;
}

void TDABaum::GefechtTauschen(int n, int k) {
  if (!Gueltig(k)) return;
  const TDATableau& t = T(k);
  int32_t i = n - t.ErstesGefecht + 1;
  int32_t j = t.Gefechte + 1 - i;
  if (i < 1 || i > t.Gefechte || i == j) return;
  // P holds the even position, Q the odd one; a second exchange restores both.
  int32_t p = t.ErstesGefecht + (i % 2 == 0 ? i : j) - 1;
  int32_t q = t.ErstesGefecht + (i % 2 == 0 ? j : i) - 1;
  // Copies: the first write replaces what a reference would point at.
  const TDAGefecht gp = Gefecht(p);
  const TDAGefecht gq = Gefecht(q);
  GefechtSchreiben(p, TDAGefecht::Getauscht(gq.Fechter2, gp.Fechter2));
  GefechtSchreiben(q, TDAGefecht::Getauscht(gq.Fechter1, gp.Fechter1));
}
