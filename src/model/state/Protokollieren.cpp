/*
 * Sends journal lines to the competition's or the tournament's folder and keeps the journal's
 * fault in TZustand. While the store has a transaction open, the line is only queued with the
 * store to go out with that change's files; otherwise it is appended at once, and the outcome sets
 * or clears the fault. The other functions build the line texts: bout results, confirmations and
 * the key-by-key difference of two lists.
 */
#include "model/state/Protokollieren.h"

#include "model/state/FristEnde.h"
#include "model/state/KeyValueListe.h"
#include "model/state/Protokoll.h"
#include "model/state/Records.h"
#include "model/state/TextDatei.h"
#include "model/state/Texte.h"
#include "model/state/Zustand.h"

namespace fs = std::filesystem;

void ProtokollStoerungSetzen(TZustand& z, std::string stoerung) {
  // The callback fires only when the fault text changes, so the same failure twice or repeated
  // successes report nothing.
  if (stoerung == z.ProtokollStoerung) return;
  z.ProtokollStoerung = std::move(stoerung);
  if (z.ProtokollGestoert) z.ProtokollGestoert(z.ProtokollStoerung);
}

void ProtokollierenIn(TZustand& z, const fs::path& ordner, std::string_view text) {
  // An empty path, as while no competition is open, writes nothing and leaves the fault as it is.
  if (ordner.empty()) return;
  // Inside a change the line goes to the journal together with the files.
  if (z.Ablage.TransaktionOffen()) return z.Ablage.ProtokollVormerken(ordner, ProtokollZeileBauen(text));
  // A success clears a fault left by an earlier line.
  if (std::error_code fehler = ProtokollEintragen(ordner, text, std::chrono::system_clock::now(), z.Ablage.Stoerung()))
    ProtokollStoerungSetzen(z, "Protokoll nicht geschrieben: " + FehlerText(fehler));
  else
    ProtokollStoerungSetzen(z, {});
}

void Protokollieren(TZustand& z, std::string_view text) { ProtokollierenIn(z, z.WettbewerbPfad(), text); }

void TurnierProtokollieren(TZustand& z, std::string_view text) { ProtokollierenIn(z, z.TurnierPfad(), text); }

bool WettbewerbSpeichernProtokolliert(TZustand& z, const TKeyValueListe& vorher, std::string_view was) {
  // A failed store writes no line; an unchanged list is stored without a line.
  if (!z.WettbewerbSpeichern()) return false;
  if (std::string aenderung = ListenAenderung(vorher, z.WettListe); !aenderung.empty())
    Protokollieren(z, std::string(was) + ": " + aenderung);
  return true;
}

std::string RundeText(int k) { return "Runde " + std::to_string(k) + ": "; }

std::string GefechtAenderung(const TZustand& z, const std::string& id1, const std::string& id2,
                             std::string_view neu1, std::string_view neu2, std::string_view alt1,
                             std::string_view alt2) {
  auto name = [&](const std::string& id) {
    const TTeiln* t = z.FindeTeiln(id);
    // Unknown ID "0" reads "Freilos", any other unknown ID stands as it is.
    return t ? t->Name : id == "0" ? std::string("Freilos") : id;
  };
  auto ergebnis = [](std::string_view e1, std::string_view e2) {
    // Both results empty read "offen"; otherwise "V5/D3".
    return e1.empty() && e2.empty() ? std::string("offen") : std::string(e1) + "/" + std::string(e2);
  };
  // "\x96" is the Windows-1252 dash between the names, matching the files' encoding.
  return name(id1) + "\x96" + name(id2) + " " + MitVorher(ergebnis(neu1, neu2), ergebnis(alt1, alt2));
}

void AenderungAnhaengen(std::string& aenderungen, std::string_view aenderung) {
  if (!aenderungen.empty()) aenderungen += "; ";
  aenderungen += aenderung;
}

std::string BestaetigtText(std::string_view was, const std::string& aenderungen) {
  return std::string(was) + (aenderungen.empty() ? "best\xe4tigt ohne \xc4nderung" : aenderungen);
}

std::string MitVorher(std::string_view neu, std::string_view alt) {
  return std::string(neu) + " (vorher " + std::string(alt) + ")";
}

std::string ListenAenderung(const TKeyValueListe& vorher, const TKeyValueListe& nachher) {
  std::string text;
  auto aenderung = [&](std::string_view key) {
    // The stage is journaled by the stage steps themselves.
    if (GleichOhneGross(key, "Status") || GleichOhneGross(key, FristEndeKey)) return;
    std::string alt = vorher.Lesen(key), neu = nachher.Lesen(key);
    if (alt == neu) return;
    if (!text.empty()) text += ", ";
    text += std::string(key) + "=" + MitVorher(neu, alt);
  };
  // The second pass covers keys that nachher lacks or holds empty, so their new value shows empty.
  for (const auto& zeile : nachher.Zeilen) aenderung(TKeyValueListe::KeyVon(zeile));
  for (const auto& zeile : vorher.Zeilen)
    if (nachher.Lesen(TKeyValueListe::KeyVon(zeile)).empty()) aenderung(TKeyValueListe::KeyVon(zeile));
  return text;
}
