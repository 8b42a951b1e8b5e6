#include "model/ablauf/Aufsteigen.h"

#include <algorithm>

#include "model/ablauf/Rueckgaengig.h"
#include "model/ablauf/Schritt.h"
#include "model/elimination/DABaum.h"
#include "model/state/Bediener.h"
#include "model/state/Protokollieren.h"
#include "model/state/Zustand.h"

TAufstieg Aufsteigen(TZustand& z, TDABaum& baum, const std::function<bool(int b)>& setzen) {
  int b = std::min(z.DurchPara.AnzStarter, z.DurchPara.AnzAuf);
  if (b < 2) {
    z.Bediener.Meldung("Minimal 2 Teilnehmer müssten es schon sein.");
    return TAufstieg::ZuWenige;
  }
  const bool zumDA = z.Stufe >= z.WettPara.ARunden;
  if (!zumDA) {
    if (!setzen(b)) return TAufstieg::NichtGesetzt;
  } else if (z.WettPara.DAGroesse == 0) {
    // Reachable only when the settings changed meanwhile: the ranking stays the final one.
    z.Bediener.Meldung("Der Wettkampf ist mit dieser Runde beendet!");
    Protokollieren(z, "Wettkampf mit dem " + StufeName(z, z.Stufe) + " beendet");
    return TAufstieg::Beendet;
  } else {
    b = std::min(b, z.WettPara.DAGroesse);
    if (z.AufAbListe.size() > size_t(b)) z.AufAbListe.resize(size_t(b));
  }
  // What was built in memory for the next stage goes; the pass shows again as stored.
  auto gescheitert = [&] {
    if (zumDA) baum.Verwerfen();
    z.TableausLaden(z.Stufe);
    z.Bediener.Meldung(StandUnveraendert);
    return TAufstieg::Fehler;
  };
  const int32_t naechste = z.Stufe + 1;
  if (TSchritt sicherung = VorSchrittSichern(z, "Aufsteigen " + StufeName(z, naechste)); !sicherung) {
    z.Bediener.Meldung(sicherung.Meldung);
    z.TableausLaden(z.Stufe);
    return TAufstieg::Fehler;
  }
  if (zumDA && !baum.DAErstellen()) return gescheitert();
  // The pools of the next pass (or the DA seeding list) first, the status
  // last: a stage is stored only when every file it needs is there.
  if (!z.TableausSpeichern(naechste) || !StatusSpeichern(z, {naechste, TStand::Offen, TPhase::Tableaus}))
    return gescheitert();
  z.DurchgangBestimmen();
  z.DurchPara.AnzStarter = b;
  Protokollieren(z, "Aufgestiegen in den " + StufeName(z, naechste) + ": " +
                        std::to_string(b) + " Fechter");
  if (zumDA)
    Protokollieren(z, "DA erstellt: " + std::to_string(z.WettPara.DAGroesse) + "er-Tableau, " + std::to_string(b) +
                          " Fechter gesetzt");
  else
    GesetztProtokollieren(z, naechste);
  return TAufstieg::Aufgestiegen;
}
