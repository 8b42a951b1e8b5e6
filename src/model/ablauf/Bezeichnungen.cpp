/*
 * Stores one edited name of the tournament header or of the open competition, each as its own
 * change, and journals only what differs.
 */
#include "model/ablauf/Bezeichnungen.h"

#include "model/ablauf/Aenderung.h"
#include "model/state/Protokollieren.h"
#include "model/state/Zustand.h"

TSchritt TurnierKopfSetzen(TZustand& z, const std::string& key, const std::string& wert) {
  // Any key other than "Name1" or "Name2" edits the place (Ort).
  std::string& feld = key == "Name1" ? z.TurnPara.Name1 : key == "Name2" ? z.TurnPara.Name2 : z.TurnPara.Ort;
  if (feld == wert) return NichtAnwendbar();
  // The change is recorded in the tournament's folder rather than the open competition's, since
  // the header belongs to the tournament.
  TAenderung aenderung(z, z.TurnierPfad());
  const TKeyValueListe vorher = z.TurnierListe;
  feld = wert;
  if (!z.TurnierSpeichern()) return aenderung.Abschliessen(Gescheitert("Der Turnierkopf ist nicht gespeichert."));
  // The journal line lists only the entries that differ between the list before and after the
  // write, so an empty difference writes no line.
  if (std::string text = ListenAenderung(vorher, z.TurnierListe); !text.empty())
    TurnierProtokollieren(z, "Turnierkopf ge\xe4ndert: " + text);
  return aenderung.Abschliessen({});
}

TSchritt WettTextSetzen(TZustand& z, const std::string& key, const std::string& wert) {
  if (z.WettListe.Lesen(key) == wert) return NichtAnwendbar();
  return Aendern(z, [&]() -> TSchritt {
    const TKeyValueListe vorher = z.WettListe;
    z.WettListe.Schreiben(key, wert);
    if (!WettbewerbSpeichernProtokolliert(z, vorher, "Bezeichnung ge\xe4ndert"))
      return Gescheitert("Die Bezeichnung ist nicht gespeichert.");
    return {};
  });
}
