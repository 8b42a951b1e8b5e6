#include "model/ablauf/Durchgang.h"

#include "model/ablauf/Rueckgaengig.h"
#include "model/passes/Rangliste.h"
#include "model/pools/Blatt.h"
#include "model/state/Zustand.h"

TSchritt PoolsGeaendert(TZustand& z) {
  if (!PoolsSpeichern(z)) return Gescheitert("Die Tableaus sind nicht gespeichert. " + std::string(StandUnveraendert));
  z.TurnPara.Frist[size_t(z.WettNr)] = 0;
  TStand stand = AlleAusgewertet(z) ? TStand::Komplett : TStand::Offen;
  if (!StatusSpeichern(z, {z.Stufe, stand, z.Phase})) return Gescheitert(StandUnveraendert);
  return {};
}

TSchritt PhaseWechseln(TZustand& z, TPhase phase) {
  if (!StatusSpeichern(z, {z.Stufe, z.Stand, phase})) return Gescheitert(StandUnveraendert);
  return {};
}

TSchritt RanglisteFinalisieren(TZustand& z) {
  if (z.Stand != TStand::FristAbgelaufen || FindeKonflikte(z) != -1) return {false, {}};
  if (TSchritt sicherung = VorSchrittSichern(z, "endgültige Rangliste " + StufenName(z, z.Stufe), true); !sicherung)
    return sicherung;
  for (const TAufAb& zeile : z.AufAbListe)
    if (TTeiln* t = z.SucheTeiln(zeile.ID)) {
      t->EndPlatz = zeile.Platz;
      t->EndRunde = char('0' + z.Stufe);
    }
  if (!z.TeilnehmerSpeichern())
    return Gescheitert("Die Rangliste ist nicht endgültig: die Plätze sind nicht gespeichert.");
  if (!StatusSpeichern(z, {z.Stufe, TStand::Endgueltig, z.Phase})) return Gescheitert(StandUnveraendert);
  return {};
}
