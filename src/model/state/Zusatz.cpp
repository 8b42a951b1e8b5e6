/*
 * Loads and saves the side data of a competition's participants in "Zusatz.txt", one comma line of
 * eight items per participant with the ID first, and looks up entries. Loading and saving use the
 * competition folder of the state, and saving goes through its file store. ZusatzVon and
 * LizenzTraeger only read a list that is already loaded.
 */
#include "model/state/Zusatz.h"

#include "model/state/KommaZeile.h"
#include "model/state/TextDatei.h"
#include "model/state/Zustand.h"

namespace {

const char* const DateiName = "Zusatz.txt";

}  // namespace

const char* const ZusatzUnlesbar =
    "Zusatz.txt (Lizenzen und Angaben importierter Teilnehmer) kann nicht gelesen werden; damit nichts davon "
    "verloren geht, wurde nichts geändert.";

std::optional<TZusatzListe> ZusatzLaden(const TZustand& z) {
  TZusatzListe liste;
  TDateiInhalt inhalt = TextDateiLesen(z.WettbewerbPfad() / DateiName);
  // A read error is checked before presence, so an unreadable file never passes as an empty list.
  if (inhalt.Fehler) return std::nullopt;
  if (!inhalt.Vorhanden) return liste;
  for (const auto& zeile : inhalt.Zeilen) {
    std::vector<std::string> items = KommaZeileLesen(zeile);
    // Lines without an ID are skipped; a later line with the same ID replaces an earlier one.
    if (items.empty() || items[0].empty()) continue;
    // Short lines are padded with empty items and extra items are dropped. Example:
    // "17,Meier,Anna" gives an empty licence through handedness.
    items.resize(8);  // an empty item at the end of a line is not written
    liste[items[0]] = {items[1], items[2], items[3], items[4], items[5], items[6], items[7]};
  }
  return liste;
}

bool ZusatzSpeichern(TZustand& z, const TZusatzListe& liste) {
  std::vector<std::string> zeilen;
  zeilen.reserve(liste.size());
  // The map order writes the lines sorted by ID as strings, so "10" comes before "9".
  for (const auto& [id, t] : liste)
    zeilen.push_back(
        KommaZeileSchreiben({id, t.Name, t.Vorname, t.Lizenz, t.FIEID, t.Geburtsdatum, t.Geschlecht, t.Haendigkeit}));
  return z.Ablage.Schreiben(z.WettbewerbPfad() / DateiName, zeilen);
}

const TZusatz* ZusatzVon(const TZusatzListe& liste, const std::string& id, const std::string& name,
                         const std::string& vorname) {
  auto it = liste.find(id);
  // Name and first name must match exactly, byte for byte.
  if (it == liste.end() || it->second.Name != name || it->second.Vorname != vorname) return nullptr;
  return &it->second;
}

const TTeiln* LizenzTraeger(const TZustand& z, const TZusatzListe& liste, const std::string& lizenz,
                            const std::string& ausser) {
  // An empty licence never matches, so participants without one never clash.
  if (lizenz.empty()) return nullptr;
  for (const auto& t : z.TeilnListe) {
    if (t->ID == ausser) continue;
    // Only side data still held by that participant counts, and the first match in list order
    // wins.
    if (const TZusatz* zs = ZusatzVon(liste, t->ID, t->Name, t->Vorname); zs && zs->Lizenz == lizenz) return t.get();
  }
  return nullptr;
}
