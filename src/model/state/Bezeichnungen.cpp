/*
 * Stores the header names the operator edits: each change is saved at once and written to the
 * journal only when saving succeeded and the stored list actually changed.
 */
#include "model/state/Bezeichnungen.h"

#include "model/state/Protokollieren.h"
#include "model/state/Zustand.h"

bool TurnierKopfSetzen(TZustand& z, const std::string& key, const std::string& wert) {
  // Any key other than "Name1" or "Name2" writes the place "Ort".
  std::string& feld = key == "Name1" ? z.TurnPara.Name1 : key == "Name2" ? z.TurnPara.Name2 : z.TurnPara.Ort;
  // A copy taken before the change lets ListenAenderung describe what differs after saving.
  const TKeyValueListe vorher = z.TurnierListe;
  feld = wert;
  const bool gespeichert = z.TurnierSpeichern();
  if (std::string aenderung = ListenAenderung(vorher, z.TurnierListe); gespeichert && !aenderung.empty())
    TurnierProtokollieren(z, "Turnierkopf ge\xe4ndert: " + aenderung);
  return gespeichert;
}

bool WettTextSetzen(TZustand& z, const std::string& key, const std::string& wert) {
  const TKeyValueListe vorher = z.WettListe;
  z.WettListe.Schreiben(key, wert);
  return WettbewerbSpeichernProtokolliert(z, vorher, "Bezeichnung ge\xe4ndert");
}
