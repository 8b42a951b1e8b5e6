#include "model/ablauf/Direktausscheid.h"

#include "model/elimination/DAGefecht.h"
#include "model/state/Bediener.h"
#include "model/state/Zustand.h"

namespace {

TSchritt StufeSetzen(TZustand& z, int32_t stufe) {
  if (!StatusSpeichern(z, {stufe, z.Stand, z.Phase})) return Gescheitert(StandUnveraendert);
  return {};
}

}  // namespace

std::string VerlustText(const std::vector<TDAVerlust>& verluste) {
  std::string text;
  for (const TDAVerlust& v : verluste) {
    if (!text.empty()) text += ", ";
    text += "Tableau " + std::string(1, v.Buchstabe) + ": " + std::to_string(v.Ergebnisse) +
            (v.Ergebnisse == 1 ? " Ergebnis" : " Ergebnisse");
  }
  return text + (verluste.size() == 1 && verluste[0].Ergebnisse == 1 ? " wird gelöscht" : " werden gelöscht");
}

TSchritt DATableauBestaetigen(TZustand& z, TDABaum& baum, int c, TDASicht sicht,
                              const std::vector<TDABestaetigung>& gefechte) {
  std::vector<std::pair<int, std::string>> zeilen;
  for (const TDABestaetigung& g : gefechte)
    zeilen.emplace_back(g.Nummer, DAWertErgebnis(g.Fechter1, g.Fechter2, g.Ergebnis1, g.Ergebnis2));
  const bool uebernommen = baum.ErgebnisseEintragen(c, sicht, zeilen, [&z](const std::vector<TDAVerlust>& verluste) {
    return z.Bediener.Bejaht(VerlustText(verluste), TBediener::Art::Loeschen, TBediener::Knoepfe::OkAbbruch);
  });
  if (!uebernommen) return {false, {}};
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
