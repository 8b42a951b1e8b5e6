/*
 * Edits who fences in which pool, each edit run inside Aendern so that it and its saving form one
 * change. Pool k and position p are 1-based and checked against TableauListe; out of range gives
 * NichtAnwendbar before anything is touched. Deleting and transferring finish with PoolsGeaendert,
 * while moving a seat only saves the pools.
 */
#include "model/ablauf/PoolBesetzung.h"

#include "model/ablauf/Aenderung.h"
#include "model/ablauf/Durchgang.h"
#include "model/passes/Rangliste.h"
#include "model/pools/Blatt.h"
#include "model/pools/TableauAenderung.h"
#include "model/state/Zustand.h"

TSchritt PoolStarterLoeschen(TZustand& z, TBlatt& blatt, int k, int p) {
  // k=1, p=1 addresses TableauListe[0][0]; k=0 or p beyond the pool's size is refused.
  if (k < 1 || size_t(k) > z.TableauListe.size() || p < 1 || size_t(p) > z.TableauListe[size_t(k - 1)].size())
    return NichtAnwendbar();
  return Aendern(z, [&]() -> TSchritt {
    // The ID is copied because StarterAusTableau removes the entry it came from.
    const std::string id = z.TableauListe[size_t(k - 1)][size_t(p - 1)].ID;
    // A pool entry with no matching participant is still removed, without changing EndPlatz or the
    // starter count.
    if (TTeiln* t = z.FindeTeiln(id)) {
      t->EndPlatz = 0;
      if (!z.TeilnehmerSpeichern()) return Gescheitert("Der Starter ist nicht gelöscht. " + std::string(StandUnveraendert));
      --z.DurchPara.AnzStarter;
    }
    StarterAusTableau(z, blatt, k, p);
    return PoolsGeaendert(z);
  });
}

TSchritt PoolStarterVerschieben(TZustand& z, TBlatt& blatt, int k, int p, int richtung) {
  if (k < 1 || size_t(k) > z.TableauListe.size()) return NichtAnwendbar();
  // q is the seat swapped into; for example p=1 with richtung=-1 gives q=0 and is refused.
  const int q = p + richtung, n = int(z.TableauListe[size_t(k - 1)].size());
  if (p < 1 || q < 1 || p > n || q > n) return NichtAnwendbar();
  return Aendern(z, [&]() -> TSchritt {
    StarterVerschieben(z, blatt, k, p, richtung);
    if (!PoolsSpeichern(z)) return Gescheitert("Die Tableaus sind nicht gespeichert. " + std::string(StandUnveraendert));
    return {};
  });
}

TSchritt PoolStarterUmsetzen(TZustand& z, TBlatt& blatt, int k, int p, int ziel) {
  return Aendern(z, [&]() -> TSchritt {
    // A false return from StarterUmsetzen is reported as pool ziel already holding MaxPoolGroesse
    // fencers.
    if (!StarterUmsetzen(z, blatt, k, p, ziel))
      return Gescheitert("Runde " + std::to_string(ziel) + " hat schon " + std::to_string(MaxPoolGroesse) +
                         " Fechter; mehr fasst ein Tableau nicht.");
    return PoolsGeaendert(z);
  });
}
