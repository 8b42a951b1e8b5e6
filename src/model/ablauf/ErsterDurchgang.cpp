/*
 * Handles the registration list's request to seed pass 1, in one of three ways. With absent
 * registrations it only deletes them and stops, so the operator can review the list. With fewer
 * than two fencers, or with no pool pass configured, it does nothing. Otherwise it backs up,
 * stores pass 1 as open in the pools phase, runs the seeding callback, writes pools and
 * competition, and journals. Every writing path opens a TAenderung before its backup and finishes
 * it through Geschrieben, so its writes form one change.
 */
#include "model/ablauf/ErsterDurchgang.h"

#include <algorithm>

#include "model/ablauf/Aenderung.h"
#include "model/ablauf/Rueckgaengig.h"
#include "model/ablauf/Schritt.h"
#include "model/participants/Teilnehmerliste.h"
#include "model/state/Bediener.h"
#include "model/state/Navigation.h"
#include "model/state/Zustand.h"

namespace {

// VorSchrittSichern prefixes "vor ", so the backup is named "vor Setzen 1. Durchgang"; on failure
// its message is shown and false means nothing may be written.
bool Gesichert(TZustand& z) {
  TSchritt sicherung = VorSchrittSichern(z, "Setzen 1. Durchgang");
  if (!sicherung) z.Bediener.Meldung(sicherung.Meldung);
  return bool(sicherung);
}

// Finishes the change with an empty step; a failure is shown to the operator here, so callers only
// map it to a result.
bool Geschrieben(TZustand& z, TAenderung& aenderung) {
  TSchritt schritt = aenderung.Abschliessen({});
  if (!schritt) z.Bediener.Meldung(schritt.Meldung);
  return bool(schritt);
}

}  // namespace

TStartErgebnis ErsterDurchgang(TZustand& z, TNavigation& nav, const std::function<bool()>& setzen) {
  // Only Anwesend equal to 0 counts as absent.
  bool abwesende =
      std::any_of(z.TeilnListe.begin(), z.TeilnListe.end(), [](const auto& t) { return t->Anwesend == 0; });
  if (abwesende) {
    if (!z.Bediener.Bejaht("Alle nicht anwesend markierten Meldungen werden gelöscht.\nFortsetzen?",
                           TBediener::Art::Loeschen, TBediener::Knoepfe::JaNein))
      return TStartErgebnis::Abgelehnt;
    TAenderung aenderung(z);
    if (!Gesichert(z)) return TStartErgebnis::Abgelehnt;
    AbwesendeEntfernen(z);
    // At this point the list in memory is already without the absent ones, which is why this
    // result differs from Abgelehnt.
    if (!z.TeilnehmerSpeichern() || !Geschrieben(z, aenderung)) return TStartErgebnis::AbwesendeUngespeichert;
    z.Bediener.Meldung("Bitte Teilnehmerliste kontrollieren, dann erneute Setzaufforderung.");
    return TStartErgebnis::AbwesendeEntfernt;
  }
  if (z.TeilnListe.size() < 2) {
    z.Bediener.Meldung("Minimal 2 Teilnehmer müssten es schon sein.");
    return TStartErgebnis::ZuWenige;
  }
  // With ARunden 0 nothing is seeded; NavNeu is requested instead.
  if (z.WettPara.ARunden == 0) {
    nav.Anfordern(NavNeu);
    return TStartErgebnis::OhneRunden;
  }

  // Nothing reaches the disk before the seeding is dealt: a program killed in
  // the dialog opens again in registration. Whatever an earlier, discarded
  // pass 1 had reached, it starts afresh.
  TAenderung aenderung(z);
  if (!Gesichert(z)) return TStartErgebnis::Abgelehnt;
  if (!StatusSpeichern(z, {1, TStand::Offen, TPhase::Tableaus})) return TStartErgebnis::Abgelehnt;
  z.DurchgangBestimmen();
  // When the dialog is left, the change is not finished.
  if (!setzen()) return TStartErgebnis::NichtGesetzt;
  // The starter count is taken from the list as it stands after seeding.
  z.DurchPara.AnzStarter = int32_t(z.TeilnListe.size());
  // Without its pool file the pass cannot be run; stay in registration.
  if (!z.TableausSpeichern(1) || !z.WettbewerbSpeichern()) return TStartErgebnis::Abgelehnt;
  GesetztProtokollieren(z, 1);
  if (!Geschrieben(z, aenderung)) return TStartErgebnis::Abgelehnt;
  z.Bediener.Meldung("Aufsteigerzahlen sollten jetzt festgelegt werden!");
  nav.Anfordern(NavNeu);
  return TStartErgebnis::Gesetzt;
}
