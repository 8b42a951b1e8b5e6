#include "model/ablauf/Direktausscheid.h"

#include "model/elimination/DAGefecht.h"
#include "model/state/Zustand.h"

namespace {

TSchritt StufeSetzen(TZustand& z, int32_t stufe) {
  if (!StatusSpeichern(z, {stufe, z.Stand, z.Phase})) return Gescheitert(StandUnveraendert);
  return {};
}

}  // namespace

TSchritt DATableauBestaetigen(TZustand& z, TDABaum& baum, int c, TDASicht sicht,
                              const std::vector<TDABestaetigung>& gefechte) {
  for (const TDABestaetigung& g : gefechte)
    z.DAListe.Schreiben(std::to_string(g.Nummer), DAWertErgebnis(g.Fechter1, g.Fechter2, g.Ergebnis1, g.Ergebnis2));
  baum.ErgebnisUebernehmen(c, sicht);
  if (!baum.DASpeichern()) return Gescheitert("Die Ergebnisse sind nicht gespeichert.");
  return {};
}

TSchritt ZumFinale(TZustand& z) {
  if (z.Stufe != z.WettPara.ARunden + 1) return {false, {}};
  return StufeSetzen(z, z.Stufe + 1);
}

TSchritt ZumDA(TZustand& z) {
  if (z.Stufe != z.WettPara.ARunden + 2) return {false, {}};
  return StufeSetzen(z, z.Stufe - 1);
}
