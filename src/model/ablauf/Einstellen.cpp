/*
 * Decides which competition settings may still change and applies a change within those limits.
 * EinstellSperre derives the locks from the status and records a reason for each. Verstoss rejects
 * new settings that would alter anything locked. FesteKeys names the stored lines that are copied
 * through unchanged when the new list is built. The new list is stored and journaled in one
 * transaction, and the derived settings are recomputed only afterwards.
 */
#include "model/ablauf/Einstellen.h"

#include <algorithm>

#include "model/ablauf/Aenderung.h"
#include "model/ablauf/Beendet.h"
#include "model/state/Einstellungen.h"
#include "model/state/Protokollieren.h"
#include "model/state/Zustand.h"

TEinstellSperre EinstellSperre(const TZustand& z) {
  TEinstellSperre sperre;
  const TStatus status = StatusLesenAus(z.WettPara.Status);
  const int runden = z.WettPara.ARunden;
  if (WettbewerbBeendet(z)) {
    // An ended competition locks everything: the hits of the rounds, every pass, the pass count
    // and the DA.
    sperre = {true, runden, true, true, {}};
    sperre.Gruende.push_back("Der Wettbewerb ist beendet: seine Einstellungen bleiben, wie die Plätze vergeben sind.");
    return sperre;
  }
  if (status.Stufe >= 1) {
    sperre.TrefferRunden = true;
    sperre.Gruende.push_back("Die Treffer der Runden bleiben, seit der 1. Durchgang begonnen hat.");
  }
  // A pass whose ranking is final has promoted its fencers.
  sperre.FestePaesse = std::min(runden, status.Stufe - (status.Stand == TStand::Endgueltig ? 0 : 1));
  if (sperre.FestePaesse == 1)
    sperre.Gruende.push_back("Der 1. Durchgang ist entschieden: seine Teilnehmer und Aufsteiger bleiben.");
  else if (sperre.FestePaesse > 1)
    sperre.Gruende.push_back("Durchgang 1 bis " + std::to_string(sperre.FestePaesse) +
                             " sind entschieden: ihre Teilnehmer und Aufsteiger bleiben.");
  // The number of passes is locked only once every planned pass is decided.
  sperre.PassZahl = runden >= 1 && sperre.FestePaesse >= runden;
  // A stage beyond the last pass means the DA has been created.
  if (status.Stufe > runden) {
    sperre.DA = true;
    sperre.Gruende.push_back(
        "Der Direktausscheid ist angelegt: seine Angaben bleiben, bis er verworfen ist.");
  }
  return sperre;
}

namespace {

// The first reason why `neu` may not replace `alt`, or nothing.
std::string Verstoss(const TEinstellSperre& sperre, const TEinstellungen& alt, const TEinstellungen& neu) {
  const std::string nichtJetzt = "Diese Einstellung ist jetzt nicht änderbar.\n";
  // Only the last recorded reason is shown, whichever lock was violated.
  auto grund = [&] { return nichtJetzt + (sperre.Gruende.empty() ? std::string() : sperre.Gruende.back()); };
  if (sperre.TrefferRunden && neu.TrefferRunden != alt.TrefferRunden) return grund();
  // DA size, hits, repechage and third place count only when the new settings keep a DA.
  if (sperre.DA && (neu.HatDA != alt.HatDA || neu.HatRunden != alt.HatRunden ||
                    (neu.HatDA && (neu.DAGroesse != alt.DAGroesse || neu.TrefferDA != alt.TrefferDA ||
                                   neu.HoffnungslaufArt() != alt.HoffnungslaufArt() || neu.Platz3 != alt.Platz3))))
    return grund();
  const int paesse = neu.PassAnzahl();
  if (sperre.PassZahl && paesse != alt.PassAnzahl()) return grund();
  // A pass that has begun stays.
  if (paesse < std::max(sperre.FestePaesse, std::min(alt.Stufe, alt.PassAnzahl()))) return grund();
  for (int k = 0; k < sperre.FestePaesse; ++k)
    if (neu.Paesse[size_t(k)] != alt.Paesse[size_t(k)]) return grund();
  return {};
}

// The stored lines of what is fixed stay as they are, byte for byte.
std::vector<std::string> FesteKeys(const TEinstellSperre& sperre) {
  std::vector<std::string> keys;
  if (sperre.TrefferRunden) keys.emplace_back("TidR");
  for (int k = 1; k <= sperre.FestePaesse; ++k) keys.push_back("Durchg" + std::to_string(k));
  if (sperre.PassZahl) keys.emplace_back("ARunden");
  if (sperre.DA)
    for (const char* key : {"DirektA", "TiDA", "HLauf", "Platz3"}) keys.emplace_back(key);
  return keys;
}

}  // namespace

TSchritt EinstellungenAendern(TZustand& z, const TEinstellungen& neu) {
  // With WettNr 0 nothing is changed.
  if (z.WettNr == 0) return NichtAnwendbar();
  const TEinstellSperre sperre = EinstellSperre(z);
  TEinstellungen alt;
  alt.Lesen(z);
  if (std::string verstoss = Verstoss(sperre, alt, neu); !verstoss.empty()) return Gescheitert(verstoss);
  TKeyValueListe liste = neu.Liste(z.WettListe, FesteKeys(sperre));
  // Settings that yield the same lines as those stored count as not applicable and open no
  // transaction.
  if (liste.Zeilen == z.WettListe.Zeilen) return NichtAnwendbar();
  return Aendern(z, [&] {
    const TKeyValueListe vorher = z.WettListe;
    z.WettListe = std::move(liste);
    if (!WettbewerbSpeichernProtokolliert(z, vorher, "Einstellungen ge\xe4ndert"))
      return Gescheitert("Die Einstellungen sind nicht gespeichert.");
    // Derived values are recomputed only after the store and journal succeeded.
    z.EinstellungenAbleiten();
    return TSchritt{};
  });
}
