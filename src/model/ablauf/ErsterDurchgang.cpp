#include "model/ablauf/ErsterDurchgang.h"

#include <algorithm>

#include "model/ablauf/Rueckgaengig.h"
#include "model/ablauf/Schritt.h"
#include "model/participants/Teilnehmerliste.h"
#include "model/state/Bediener.h"
#include "model/state/Navigation.h"
#include "model/state/Zustand.h"

namespace {

// The competition is in registration again, in memory and in its file.
void ZurAnmeldung(TZustand& z) {
  z.WettPara.Status = 0;
  z.StatusLesen();
  z.SetzListe.clear();
  z.WettbewerbSpeichern();
}

bool Gesichert(TZustand& z) {
  TSchritt sicherung = VorSchrittSichern(z, "Setzen 1. Durchgang");
  if (!sicherung) z.Bediener.Meldung(sicherung.Meldung);
  return bool(sicherung);
}

}  // namespace

TStartErgebnis ErsterDurchgang(TZustand& z, TNavigation& nav, const std::function<bool()>& setzen) {
  bool abwesende =
      std::any_of(z.TeilnListe.begin(), z.TeilnListe.end(), [](const auto& t) { return t->Anwesend == 0; });
  if (abwesende) {
    if (!z.Bediener.Bejaht("Alle nicht anwesend markierten Meldungen werden gelöscht.\nFortsetzen?",
                           TBediener::Art::Loeschen, TBediener::Knoepfe::JaNein))
      return TStartErgebnis::Abgelehnt;
    if (!Gesichert(z)) return TStartErgebnis::Abgelehnt;
    AbwesendeEntfernen(z);
    if (!z.TeilnehmerSpeichern()) return TStartErgebnis::AbwesendeUngespeichert;
    z.Bediener.Meldung("Bitte Teilnehmerliste kontrollieren, dann erneute Setzaufforderung.");
    return TStartErgebnis::AbwesendeEntfernt;
  }
  if (z.TeilnListe.size() < 2) {
    z.Bediener.Meldung("Minimal 2 Teilnehmer müssten es schon sein.");
    return TStartErgebnis::ZuWenige;
  }
  if (z.WettPara.ARunden == 0) {
    if (!z.WettbewerbSpeichern()) return TStartErgebnis::Abgelehnt;
    nav.Anfordern(NavNeu);
    return TStartErgebnis::OhneRunden;
  }

  if (!Gesichert(z)) return TStartErgebnis::Abgelehnt;
  // Whatever an earlier, discarded pass 1 had reached: it starts afresh.
  if (!StatusSpeichern(z, {1, TStand::Offen, TPhase::Tableaus})) {
    ZurAnmeldung(z);
    return TStartErgebnis::Abgelehnt;
  }
  z.DurchgangBestimmen();
  if (!setzen()) {
    ZurAnmeldung(z);
    return TStartErgebnis::NichtGesetzt;
  }
  z.DurchPara.AnzStarter = int32_t(z.TeilnListe.size());
  z.Bediener.Meldung("Aufsteigerzahlen sollten jetzt festgelegt werden!");
  // Without its pool file the pass cannot be run; stay in registration.
  if (!z.TableausSpeichern(1)) {
    ZurAnmeldung(z);
    return TStartErgebnis::Abgelehnt;
  }
  if (!z.WettbewerbSpeichern()) return TStartErgebnis::Abgelehnt;
  GesetztProtokollieren(z, 1);
  nav.Anfordern(NavNeu);
  return TStartErgebnis::Gesetzt;
}
