/*
 * Ranks the rows of all pools of a pass and drives the lot draw for ties. BildeAufAbsteiger builds
 * AufAbListe from TableauListe, sorts it by VglWertung, gives tied rows one place, writes each
 * place back and stores the stage. The lot functions then work on AufAbListe in place order.
 */
#include "model/passes/Rangliste.h"

#include <algorithm>

#include "model/state/Zustand.h"

namespace {

void NachPlatzSortieren(std::vector<TAufAb>& zeilen) {
  std::stable_sort(zeilen.begin(), zeilen.end(), [](const TAufAb& a, const TAufAb& b) { return VglPlatz(a, b) < 0; });
}

void PlatzEintragen(TZustand& z, const TAufAb& zeile) {
  z.TableauListe[size_t(zeile.PoolNr)][size_t(zeile.ZeileNr)].Platz = zeile.Platz;
}

TAufAb ZeileLesen(const TPoolEintrag& e, int pool, int zeile) { return TAufAb{e, e.ID, pool, zeile}; }

}  // namespace

bool BildeAufAbsteiger(TZustand& z) {
  z.AufAbListe.clear();
  for (size_t p = 0; p < z.TableauListe.size(); ++p)
    for (size_t l = 0; l < z.TableauListe[p].size(); ++l)
      z.AufAbListe.push_back(ZeileLesen(z.TableauListe[p][l], int(p), int(l)));
  if (z.AufAbListe.empty()) return true;
  // A stable sort keeps equal rows in pool order, so the same results always give the same list.
  std::stable_sort(z.AufAbListe.begin(), z.AufAbListe.end(),
                   [](const TAufAb& a, const TAufAb& b) { return VglWertung(a, b) < 0; });
  for (size_t i = 0; i < z.AufAbListe.size(); ++i) {
    TAufAb& zeile = z.AufAbListe[i];
    bool gleichAufMitVorgaenger = i > 0 && VglWertung(z.AufAbListe[i - 1], zeile) == 0;
    // Competition ranking: rows A, B = C, D get places 1, 2, 2, 4, because an untied row takes its
    // index plus one.
    zeile.Platz = gleichAufMitVorgaenger ? z.AufAbListe[i - 1].Platz : int32_t(i + 1);
    PlatzEintragen(z, zeile);
  }
  return z.TableausSpeichern(z.Stufe);
}

bool PoolsSpeichern(TZustand& z) {
  // The second save runs only for an empty list, since otherwise BildeAufAbsteiger has already
  // stored the file.
  return BildeAufAbsteiger(z) && (!z.AufAbListe.empty() || z.TableausSpeichern(z.Stufe));
}

std::vector<TAufAb> Rangfolge(const std::vector<TTableau>& pools) {
  std::vector<TAufAb> zeilen;
  for (size_t p = 0; p < pools.size(); ++p)
    for (size_t l = 0; l < pools[p].size(); ++l) zeilen.push_back(ZeileLesen(pools[p][l], int(p), int(l)));
  NachPlatzSortieren(zeilen);
  return zeilen;
}

void AufAbAusTableaus(TZustand& z) { z.AufAbListe = Rangfolge(z.TableauListe); }

int FindeKonflikte(const TZustand& z) {
  const auto& zeilen = z.AufAbListe;
  for (size_t p = 0; p < zeilen.size() && int(p) <= z.DurchPara.AnzAuf; ++p)
    if (zeilen[p].Platz != int32_t(p + 1)) return std::max(int(p) - 1, 0);
  return -1;
}

std::optional<TLosGruppe> LosGruppe(const TZustand& z) {
  int p = FindeKonflikte(z);
  if (p < 0) return std::nullopt;
  TLosGruppe g{p, z.AufAbListe[size_t(p)].Platz, 0};
  while (size_t(p + g.Anzahl) < z.AufAbListe.size() && z.AufAbListe[size_t(p + g.Anzahl)].Platz == g.Platz) ++g.Anzahl;
  return g;
}

void LosPlatzVergeben(TZustand& z, const TLosGruppe& gruppe, int offen, int j) {
  // With three rows tied at place 4, the first drawn (offen 3) gets 6, the next (offen 2) gets 5,
  // and the last keeps 4.
  z.AufAbListe[size_t(gruppe.Position + j)].Platz = gruppe.Platz + offen - 1;
  NachPlatzSortieren(z.AufAbListe);
}

bool PlaetzeInTableaus(TZustand& z, int von, int bis) {
  for (int i = von; i < bis && i < int(z.AufAbListe.size()); ++i) PlatzEintragen(z, z.AufAbListe[size_t(i)]);
  return z.TableausSpeichern(z.Stufe);
}
