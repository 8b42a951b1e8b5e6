/*
 * Carries a pool pass through its steps: storing changed pools with the status, confirming one
 * pool's sheet, switching the view, finalising the ranking and entering lot draws. Each step opens
 * a change or joins the caller's. PoolBestaetigen ends in PoolsGeaendert. PhaseWechseln and
 * LosentscheidEintragen end in FinalisierenWennFaellig. Those inner changes join the outer one, so
 * a single write covers everything.
 */
#include "model/ablauf/Durchgang.h"

#include "model/ablauf/Aenderung.h"
#include "model/ablauf/Rueckgaengig.h"
#include "model/passes/Rangliste.h"
#include "model/pools/Blatt.h"
#include "model/state/AnzeigeName.h"
#include "model/state/Protokollieren.h"
#include "model/state/Zustand.h"

TSchritt PoolsGeaendert(TZustand& z) {
  TAenderung aenderung(z);
  if (!PoolsSpeichern(z)) return Gescheitert("Die Tableaus sind nicht gespeichert. " + std::string(StandUnveraendert));
  // A pool change cancels the running deadline of the open competition, indexed by WettNr.
  z.TurnPara.Frist[size_t(z.WettNr)] = 0;
  // The status becomes complete only when every pool is evaluated; otherwise it falls back to
  // open.
  TStand stand = AlleAusgewertet(z) ? TStand::Komplett : TStand::Offen;
  if (!StatusSpeichern(z, {z.Stufe, stand, z.Phase})) return Gescheitert(StandUnveraendert);
  return aenderung.Abschliessen({});
}

TSchritt PoolBestaetigen(TZustand& z, const TBlatt& blatt, int k) {
  TAenderung aenderung(z);
  TTableau& pool = z.TableauListe[size_t(k - 1)];
  TBlatt vorher;
  vorher.LadeBlatt(pool);
  std::string aenderungen;
  // Each pair with i < j is visited once and both of its cells are compared, so a bout is
  // journaled once with both results.
  for (int i = 1; i <= blatt.n(); ++i)
    for (int j = i + 1; j <= blatt.n(); ++j) {
      const std::string &neu1 = blatt.Zelle(i, j), &neu2 = blatt.Zelle(j, i);
      const std::string &alt1 = vorher.Zelle(i, j), &alt2 = vorher.Zelle(j, i);
      if (neu1 == alt1 && neu2 == alt2) continue;
      AenderungAnhaengen(aenderungen,
                         GefechtAenderung(z, blatt.Schluessel(i), blatt.Schluessel(j), neu1, neu2, alt1, alt2));
    }
  // Entries are overwritten only after the comparison, because vorher was loaded from the pool
  // before any change.
  for (int i = 1; i <= blatt.n(); ++i) pool[size_t(i - 1)] = blatt.Auswertung(i);
  Protokollieren(z, BestaetigtText(RundeText(k), aenderungen));
  // PoolsGeaendert joins this change, and its result decides whether the outer change writes.
  return aenderung.Abschliessen(PoolsGeaendert(z));
}

TSchritt PhaseWechseln(TZustand& z, TPhase phase) {
  return Aendern(z, [&]() -> TSchritt {
    if (!StatusSpeichern(z, {z.Stufe, z.Stand, phase})) return Gescheitert(StandUnveraendert);
    // Only a failure of finalising fails the switch; "not applicable" still counts as success.
    if (TSchritt final = FinalisierenWennFaellig(z); final.Ausgang == TAusgang::Gescheitert) return final;
    return {};
  });
}

TSchritt RanglisteFinalisieren(TZustand& z, bool sichern) {
  // Finalising needs an expired deadline and no open conflict (FindeKonflikte returns -1).
  if (z.Stand != TStand::FristAbgelaufen || FindeKonflikte(z) != -1) return NichtAnwendbar();
  TAenderung aenderung(z);
  if (sichern)
    if (TSchritt sicherung = VorSchrittSichern(z, "endgültige Rangliste " + StufeName(z, z.Stufe), true); !sicherung)
      return sicherung;
  for (const TAufAb& zeile : z.AufAbListe)
    if (TTeiln* t = z.FindeTeiln(zeile.ID)) {
      t->EndPlatz = zeile.Platz;
      // The stage is stored as a digit character; for example, stage 2 gives '2'.
      t->EndRunde = char('0' + z.Stufe);
    }
  if (!z.TeilnehmerSpeichern())
    return Gescheitert("Die Rangliste ist nicht endgültig: die Plätze sind nicht gespeichert.");
  if (!StatusSpeichern(z, {z.Stufe, TStand::Endgueltig, z.Phase})) return Gescheitert(StandUnveraendert);
  // The places are journaled as final places when this pass ends the competition because no direct
  // elimination follows.
  const bool endstand = z.Stufe >= z.WettPara.ARunden && z.WettPara.DAGroesse == 0;
  Protokollieren(z, "Rangliste " + StufeName(z, z.Stufe) + " endg\xfcltig: " + std::to_string(z.AufAbListe.size()) +
                        (endstand ? " Endpl\xe4tze" : " Pl\xe4tze"));
  return aenderung.Abschliessen({});
}

TSchritt FinalisierenWennFaellig(TZustand& z, bool sichern) {
  // This applies only to the ranking view of a pool pass, stage 1 through ARunden, with the
  // deadline expired.
  if (z.Phase != TPhase::AufAb || z.Stand != TStand::FristAbgelaufen || z.Stufe < 1 || z.Stufe > z.WettPara.ARunden)
    return NichtAnwendbar();
  AufAbAusTableaus(z);
  return RanglisteFinalisieren(z, sichern);
}

TSchritt LosentscheidEintragen(TZustand& z, const TLosGruppe& gruppe) {
  return Aendern(z, [&]() -> TSchritt {
    const int von = gruppe.Position, bis = gruppe.Position + gruppe.Anzahl;
    // Rows are journaled from the last one up. For example, Position 3, Anzahl 2 and Platz 4
    // journal rows 4 then 3, each titled "Losentscheid um Platz 4 bis 5".
    for (int i = bis - 1; i >= von; --i) {
      const TAufAb& zeile = z.AufAbListe[size_t(i)];
      const TTeiln* t = z.FindeTeiln(zeile.ID);
      Protokollieren(z, "Losentscheid um Platz " + std::to_string(gruppe.Platz) + " bis " +
                            std::to_string(bis - von + gruppe.Platz - 1) + ": " + std::to_string(zeile.Platz) +
                            ". Platz an " + (t ? AnzeigeName(*t) : zeile.ID));
    }
    if (!PlaetzeInTableaus(z, von, bis))
      return Gescheitert("Der Losentscheid ist nicht gespeichert. " + std::string(StandUnveraendert));
    if (TSchritt final = FinalisierenWennFaellig(z); final.Ausgang == TAusgang::Gescheitert) return final;
    return {};
  });
}
