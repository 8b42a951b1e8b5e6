/*
 * Confirms the results of one tableau of the direct elimination and moves between the DA and its
 * final. DATableauBestaetigen compares the confirmed bouts with DAListe to build the journal text,
 * then hands them to the bracket. The bracket may ask the operator before clearing dependent
 * results. "DA.txt" is then stored and places that moved are journaled. A registered undo restores
 * the saved bracket state when the change is not made. The stage moves only store the status with
 * one journal line.
 */
#include "model/ablauf/Direktausscheid.h"

#include <algorithm>
#include <unordered_map>

#include "model/ablauf/Aenderung.h"
#include "model/elimination/DAVarianten.h"
#include "model/state/Ansi.h"
#include "model/state/AnzeigeName.h"
#include "model/state/Bediener.h"
#include "model/state/DAGefecht.h"
#include "model/state/Protokollieren.h"
#include "model/state/Zustand.h"

namespace {

TSchritt StufeSetzen(TZustand& z, int32_t stufe) {
  return Aendern(z, [&]() -> TSchritt {
    if (!StatusSpeichern(z, {stufe, z.Stand, z.Phase})) return Gescheitert(StandUnveraendert);
    Protokollieren(z, "Wechsel zu: " + StufeName(z, stufe));
    return {};
  });
}

// "Plätze: 1. Meyer, Anna; 2. Schulz" for every participant whose place differs from before.
std::string Platzaenderungen(const TZustand& z, const std::unordered_map<std::string, int32_t>& vorher) {
  // Only participants found in the earlier map are compared; anyone whose place is now 0 or less
  // is listed under "ohne Platz".
  std::vector<const TTeiln*> neu;
  for (const auto& t : z.TeilnListe)
    if (auto it = vorher.find(t->ID); it != vorher.end() && it->second != t->EndPlatz) neu.push_back(t.get());
  // The stable sort keeps the list order among equal places.
  std::stable_sort(neu.begin(), neu.end(), [](const TTeiln* a, const TTeiln* b) { return a->EndPlatz < b->EndPlatz; });
  std::string text;
  for (const TTeiln* t : neu)
    AenderungAnhaengen(
        text, (t->EndPlatz > 0 ? std::to_string(t->EndPlatz) + ". " : std::string("ohne Platz: ")) + AnzeigeName(*t));
  return text.empty() ? text : "Pl\xe4tze: " + text;
}

}  // namespace

std::string VerlustText(const std::vector<TDAVerlust>& verluste, int32_t daArt) {
  std::string text;
  for (const TDAVerlust& v : verluste) {
    if (!text.empty()) text += ", ";
    text += DATableauText(daArt, v.Buchstabe) + ": " + std::to_string(v.Ergebnisse) +
            (v.Ergebnisse == 1 ? " Ergebnis" : " Ergebnisse");
  }
  // The verb is singular only for a single entry with one result: "…: 1 Ergebnis wird gelöscht".
  // Two entries, or one entry with 3 results, give "werden gelöscht".
  return text + (verluste.size() == 1 && verluste[0].Ergebnisse == 1 ? " wird gelöscht" : " werden gelöscht");
}

TSchritt DATableauBestaetigen(TZustand& z, TDABaum& baum, int c, TDASicht sicht,
                              const std::vector<TDABestaetigung>& gefechte) {
  // This check runs before the transaction opens, so a refused result changes nothing.
  for (const TDABestaetigung& g : gefechte)
    if ((g.Fechter1.empty() || g.Fechter2.empty()) && (!g.Ergebnis1.empty() || !g.Ergebnis2.empty()))
      return Gescheitert("Gefecht " + std::to_string(g.Nummer) +
                         " hat noch keine zwei Fechter und nimmt kein Ergebnis an.");
  TAenderung aenderung(z);
  // The bracket is rebuilt from the bouts as they were when the change is not made.
  aenderung.BeiRuecknahme([&baum, stand = baum.Sichern()] { baum.Zuruecksetzen(stand); });
  std::string aenderungen;
  std::vector<std::pair<int, TDAGefecht>> neu;
  for (const TDABestaetigung& g : gefechte) {
    // The column hands over what the keypad left: a result, or empty.
    const TDAGefecht gefecht =
        TDAGefecht::MitErgebnissen(g.Fechter1, g.Fechter2, DAErgebnisLesen(g.Ergebnis1).value_or(TDAErgebnis{}),
                                   DAErgebnisLesen(g.Ergebnis2).value_or(TDAErgebnis{}));
    // An unreadable or empty result becomes an empty TDAErgebnis. Only a bout whose results differ
    // from those in DAListe enters the journal text.
    const TDAGefecht& alt = z.DAListe.Gefecht(g.Nummer);
    if (alt.Ergebnis1 != gefecht.Ergebnis1 || alt.Ergebnis2 != gefecht.Ergebnis2)
      AenderungAnhaengen(aenderungen, GefechtAenderung(z, g.Fechter1, g.Fechter2, g.Ergebnis1, g.Ergebnis2,
                                                       DAErgebnisText(alt.Ergebnis1), DAErgebnisText(alt.Ergebnis2)));
    neu.emplace_back(g.Nummer, gefecht);
  }
  std::unordered_map<std::string, int32_t> plaetze;
  // Places are recorded before the bracket updates them, so Platzaenderungen can report which ones
  // moved.
  for (const auto& t : z.TeilnListe) plaetze.emplace(t->ID, t->EndPlatz);
  std::string geloescht;
  const bool uebernommen =
      baum.ErgebnisseEintragen(c, sicht, neu, [&z, &geloescht](const std::vector<TDAVerlust>& verluste) {
        geloescht = VerlustText(verluste, z.WettPara.DAArt);
        return z.Bediener.Bejaht(geloescht, TBediener::Art::Loeschen, TBediener::Knoepfe::OkAbbruch);
      });
  // The operator's cancel returns without Abschliessen, so the change is given back.
  if (!uebernommen) return Abgebrochen();
  // Storing is tried before the journal lines are noted, and its failure is returned only after
  // them.
  const bool gespeichert = baum.DASpeichern();
  Protokollieren(z, BestaetigtText(DATableauText(z.WettPara.DAArt, baum.Tableau(c).Buchstabe) + ": ", aenderungen));
  if (!geloescht.empty()) Protokollieren(z, Utf8NachAnsi(geloescht).value_or(geloescht));
  if (std::string text = Platzaenderungen(z, plaetze); !text.empty()) Protokollieren(z, text);
  if (!gespeichert) return Gescheitert("Die Ergebnisse sind nicht gespeichert.");
  return aenderung.Abschliessen({});
}

TSchritt ZumFinale(TZustand& z) {
  // The final is reached only from stage ARunden + 1; StufeSetzen keeps Stand and Phase as they
  // are.
  if (z.Stufe != z.WettPara.ARunden + 1) return NichtAnwendbar();
  return StufeSetzen(z, z.Stufe + 1);
}

TSchritt ZumDA(TZustand& z) {
  // The way back to the DA is open only from the final's stage, ARunden + 2.
  if (z.Stufe != z.WettPara.ARunden + 2) return NichtAnwendbar();
  return StufeSetzen(z, z.Stufe - 1);
}
