#include <algorithm>
#include <limits>
#include <unordered_map>
#include <vector>

#include "model/elimination/DABaum.h"
#include "model/elimination/DASetzliste.h"
#include "model/elimination/DAVarianten.h"
#include "model/pools/Blatt.h"

namespace {

// Figures read from a damaged file must not overflow when they are added up.
int32_t Begrenzt(int64_t wert) {
  return int32_t(std::clamp<int64_t>(wert, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Takes G, V, TG and TE of every pool entry of TableauListe into the first
// ranking row of the same fencer, replacing or adding them.
void ZahlenUebernehmen(TZustand& z, const std::unordered_map<std::string_view, size_t>& zeileVon,
                       std::vector<bool>& beruehrt, bool addieren) {
  for (const auto& pool : z.TableauListe)
    for (const TPoolEintrag& eintrag : pool) {
      auto gefunden = zeileVon.find(eintrag.ID);
      if (gefunden == zeileVon.end() || !PoolEintragLesbar(eintrag)) continue;
      TAufAb& zeile = z.AufAbListe[gefunden->second];
      int32_t* ziele[] = {&zeile.G, &zeile.V, &zeile.TG, &zeile.TE};
      const int32_t zahlen[] = {eintrag.G, eintrag.V, eintrag.TG, eintrag.TE};
      for (int f = 0; f < 4; ++f) *ziele[f] = addieren ? Begrenzt(int64_t(*ziele[f]) + zahlen[f]) : zahlen[f];
      beruehrt[gefunden->second] = true;
    }
}

}  // namespace

bool TDABaum::DAErstellen() {
  auto variante = DAVariante(z_.WettPara.DAArt);
  const int32_t groesse = z_.WettPara.DAGroesse;
  if (variante.empty() || variante[0].AnzahlA != groesse) return false;
  auto tabelle = SetzTabelle(groesse);

  // The figures of the last pass, and with several passes those of the one before added.
  std::vector<TAufAb>& zeilen = z_.AufAbListe;
  std::unordered_map<std::string_view, size_t> zeileVon;
  for (size_t i = 0; i < zeilen.size(); ++i) zeileVon.emplace(zeilen[i].ID, i);
  std::vector<bool> beruehrt(zeilen.size(), false);
  ZahlenUebernehmen(z_, zeileVon, beruehrt, false);
  if (z_.WettPara.ARunden > 1 && z_.Stufe > 1) {
    z_.TableausLaden(z_.Stufe - 1);
    ZahlenUebernehmen(z_, zeileVon, beruehrt, true);
  }
  for (size_t i = 0; i < zeilen.size(); ++i)
    if (beruehrt[i]) {
      zeilen[i].Diff = Begrenzt(int64_t(zeilen[i].TG) - zeilen[i].TE);
      zeilen[i].Index = SiegIndex(zeilen[i].V, zeilen[i].G);
    }

  // Stable, so that rows tied in every figure keep the order of the pass ranking.
  std::stable_sort(zeilen.begin(), zeilen.end(), [](const TAufAb& a, const TAufAb& b) { return VglWertung(a, b) < 0; });
  TTableau setzliste;
  setzliste.reserve(zeilen.size());
  for (size_t i = 0; i < zeilen.size(); ++i) setzliste.push_back(SetzlistenEintrag(zeilen[i], int32_t(i + 1)));
  z_.TableauListe.clear();
  z_.TableauListe.push_back(std::move(setzliste));
  z_.AktTableau = 0;

  auto gesetzter = [&](size_t platz) -> std::string {
    return platz <= zeilen.size() ? zeilen[platz - 1].ID : std::string(Kampflos);
  };
  z_.DAListe.Leeren();
  for (size_t e = 0; e < tabelle.size(); ++e)
    GefechtSchreiben(int(e + 1),
                     TDAGefecht::Besetzt(gesetzter(tabelle[e]), gesetzter(size_t(groesse) + 1 - tabelle[e])));
  TableausAufbauen();

  datei_.clear();
  teilnFehler_ = false;
  const TSicherung plaetze = Sichern();
  {
    // The participant file follows "DA.txt", and only when that was written.
    TTeilnKlammer klammer(*this);
    PlaetzeLoeschen(1);
    KampflosEntscheiden(1);
    // Byes alone may complete the first tableau: it then passes on as if confirmed.
    if (TableauKomplett(1)) ErgebnisUebernehmen(1, TDASicht::DA);
    std::filesystem::path datei = z_.WettbewerbPfad() / "DA.txt";
    if (!z_.Ablage.Schreiben(datei, z_.DAListe.Zeilen())) {
      Zuruecksetzen(plaetze);
      return false;
    }
    datei_ = datei;
  }
  return !teilnFehler_;
}
