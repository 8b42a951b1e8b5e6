#include "model/ablauf/Aufsteigen.h"

#include <algorithm>

#include "model/ablauf/Aenderung.h"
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
  // The seeding is asked inside the change, which gives back what it built in memory when not made.
  TAenderung aenderung(z);
  if (zumDA) aenderung.BeiRuecknahme([&baum] { baum.Verwerfen(); });
  if (!zumDA) {
    if (!setzen(b)) return TAufstieg::NichtGesetzt;
  } else if (z.WettPara.DAGroesse == 0) {
    // Reachable only when the settings changed meanwhile: the ranking stays the final one.
    z.Bediener.Meldung("Der Wettkampf ist mit dieser Runde beendet!");
    Protokollieren(z, "Wettkampf mit dem " + StufeName(z, z.Stufe) + " beendet");
    (void)aenderung.Abschliessen({});
    return TAufstieg::Beendet;
  } else {
    // More promoted than the bracket holds: those beyond it keep their ranking
    // place, which the operator must know before it happens.
    const int32_t gross = z.WettPara.DAGroesse;
    if (b > gross &&
        !z.Bediener.Bejaht("Der Direktausscheid fasst " + std::to_string(gross) + " Fechter, aufgestiegen sind " +
                               std::to_string(b) + ". Die Plätze " + std::to_string(gross + 1) + " bis " +
                               std::to_string(b) +
                               " der Rangliste scheiden aus und behalten ihren Platz. Trotzdem aufsteigen?\n"
                               "(Sonst unter „Allgemein“ einen größeren Direktausscheid oder weniger Aufsteiger "
                               "wählen.)",
                           TBediener::Art::Warnung, TBediener::Knoepfe::OkAbbruch))
      return TAufstieg::NichtGesetzt;
    b = std::min(b, gross);
    if (z.AufAbListe.size() > size_t(b)) z.AufAbListe.resize(size_t(b));
  }
  auto gescheitert = [&](const std::string& meldung) {
    z.Bediener.Meldung(meldung);
    return TAufstieg::Fehler;
  };
  const int32_t naechste = z.Stufe + 1;
  if (TSchritt sicherung = VorSchrittSichern(z, "Aufsteigen " + StufeName(z, naechste)); !sicherung)
    return gescheitert(sicherung.Meldung);
  if (zumDA && !baum.DAErstellen()) return gescheitert(StandUnveraendert);
  // The pools of the next pass (or the DA seeding list) and the status go together.
  if (!z.TableausSpeichern(naechste) || !StatusSpeichern(z, {naechste, TStand::Offen, TPhase::Tableaus}))
    return gescheitert(StandUnveraendert);
  z.DurchgangBestimmen();
  z.DurchPara.AnzStarter = b;
  Protokollieren(z, "Aufgestiegen in den " + StufeName(z, naechste) + ": " +
                        std::to_string(b) + " Fechter");
  if (zumDA)
    Protokollieren(z, "DA erstellt: " + std::to_string(z.WettPara.DAGroesse) + "er-Tableau, " + std::to_string(b) +
                          " Fechter gesetzt");
  else
    GesetztProtokollieren(z, naechste);
  if (TSchritt geschrieben = aenderung.Abschliessen({}); !geschrieben) return gescheitert(geschrieben.Meldung);
  return TAufstieg::Aufgestiegen;
}
