/*
 * Reads and writes the built-in server's two settings in the tournament's key list, and stores a
 * change to them as one journaled step.
 */
#include "model/aushang/AushangNetz.h"

#include <string>

#include "model/ablauf/Aenderung.h"
#include "model/state/Protokollieren.h"
#include "model/state/Texte.h"
#include "model/state/Zustand.h"

TAushangNetz AushangNetzLesen(const TKeyValueListe& turnier) {
  TAushangNetz netz;
  netz.An = turnier.Lesen("Aushang") == "1";
  int32_t port = ZahlOder(turnier.Lesen("AushangPort"), AushangPortVorgabe);
  // A port outside 1..65535, such as 0 or 70000, falls back to the default.
  netz.Port = port >= 1 && port <= 65535 ? port : AushangPortVorgabe;
  return netz;
}

void AushangNetzSchreiben(TKeyValueListe& turnier, const TAushangNetz& netz) {
  // Off removes the key, so the file reads as before the server existed.
  turnier.Schreiben("Aushang", netz.An ? "1" : "");
  // The default port is also written as empty, which keeps the key out of the file.
  turnier.Schreiben("AushangPort", netz.Port == AushangPortVorgabe ? "" : std::to_string(netz.Port));
}

TSchritt AushangNetzAendern(TZustand& z, const TAushangNetz& netz) {
  const TAushangNetz alt = AushangNetzLesen(z.TurnierListe);
  // Compared as read back from the file, so an unchanged setting makes no backup and no journal
  // line.
  if (netz.An == alt.An && netz.Port == alt.Port) return NichtAnwendbar();
  TAenderung aenderung(z, z.TurnierPfad());
  const TKeyValueListe vorher = z.TurnierListe;
  AushangNetzSchreiben(z.TurnierListe, netz);
  if (!z.TurnierSpeichern())
    return aenderung.Abschliessen(Gescheitert("Die Einstellung des Aushangs ist nicht gespeichert."));
  TurnierProtokollieren(z, "Aushang ge\xe4ndert: " + ListenAenderung(vorher, z.TurnierListe));
  return aenderung.Abschliessen({});
}
