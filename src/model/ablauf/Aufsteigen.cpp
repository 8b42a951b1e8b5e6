#include "model/ablauf/Aufsteigen.h"

#include <algorithm>

#include "model/ablauf/Aenderung.h"
#include "model/ablauf/Einstellen.h"
#include "model/ablauf/Rueckgaengig.h"
#include "model/ablauf/Schritt.h"
#include "model/elimination/DABaum.h"
#include "model/state/Bediener.h"
#include "model/state/DAForm.h"
#include "model/state/Einstellungen.h"
#include "model/state/Protokollieren.h"
#include "model/state/Zustand.h"

namespace {

enum class TGroesse { Vergroessert, Bleibt, Abbruch, Gescheitert };

// More promoted than the bracket holds: the smallest size that holds them all
// is proposed; keeping the size drops those beyond it, who keep their ranking
// place. Either way the operator decides before anything happens.
TGroesse GroesseWaehlen(TZustand& z, int b) {
  const int32_t gross = z.WettPara.DAGroesse;
  int passend = 0;
  for (int d = MaxDirektA; d >= 1 && DAGroesseVon(d) >= b; --d) passend = d;
  const std::string zuKlein =
      "Der Direktausscheid fasst " + std::to_string(gross) + " Fechter, aufgestiegen sind " + std::to_string(b) + ".";
  const std::string scheidenAus = "Die Plätze " + std::to_string(gross + 1) + " bis " + std::to_string(b) +
                                  " der Rangliste scheiden aus und behalten ihren Platz.";
  if (passend == 0)
    return z.Bediener.Bejaht(zuKlein + " " + scheidenAus + " Trotzdem aufsteigen?\n(Sonst unter „Allgemein“ "
                                            "weniger Aufsteiger wählen.)",
                             TBediener::Art::Warnung, TBediener::Knoepfe::OkAbbruch)
               ? TGroesse::Bleibt
               : TGroesse::Abbruch;
  TEinstellungen neu;
  neu.Lesen(z);
  const int hLaufVorher = neu.HoffnungslaufArt();
  neu.DAGroesse = passend - 1;
  const bool ohneHoffnungslauf = hLaufVorher != 0 && neu.HoffnungslaufArt() == 0;
  const TBediener::Antwort antwort = z.Bediener.Frage(
      zuKlein + "\n\nJa: einen Direktausscheid mit " + std::to_string(DAGroesseVon(passend)) + " Fechtern anlegen" +
          (ohneHoffnungslauf ? " (er hat keinen Hoffnungslauf)" : "") + ".\nNein: beim Direktausscheid mit " +
          std::to_string(gross) + " Fechtern bleiben. " + scheidenAus,
      TBediener::Art::Bestaetigung, TBediener::Knoepfe::JaNeinAbbrechen);
  if (antwort == TBediener::Antwort::Nein) return TGroesse::Bleibt;
  if (antwort != TBediener::Antwort::Ja) return TGroesse::Abbruch;
  // The larger size is a setting like any other, stored and journaled with the promotion.
  if (TSchritt schritt = EinstellungenAendern(z, neu); !schritt) {
    z.Bediener.Meldung(schritt.Meldung);
    return TGroesse::Gescheitert;
  }
  return TGroesse::Vergroessert;
}

}  // namespace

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
  } else if (b > z.WettPara.DAGroesse) {
    switch (GroesseWaehlen(z, b)) {
      case TGroesse::Abbruch:
        return TAufstieg::NichtGesetzt;
      case TGroesse::Gescheitert:
        return TAufstieg::Fehler;
      case TGroesse::Vergroessert:
        break;
      case TGroesse::Bleibt:
        b = z.WettPara.DAGroesse;
        if (z.AufAbListe.size() > size_t(b)) z.AufAbListe.resize(size_t(b));
        break;
    }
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
