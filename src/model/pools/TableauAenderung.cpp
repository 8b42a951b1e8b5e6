/*
 * Changes the seating of a pool while it is loaded in a TBlatt, keeping the state's pool list and
 * the sheet in step. Each change first records which entries were evaluated, then changes sheet
 * and list the same way. It then rewrites the entries from the sheet and finally logs the change.
 */
#include "model/pools/TableauAenderung.h"

#include <vector>

#include "model/pools/Blatt.h"
#include "model/state/AnzeigeName.h"
#include "model/state/Protokollieren.h"
#include "model/state/Zustand.h"

namespace {

// Rewrites every entry that carried figures from the sheet as it now stands.
void NeuBewerten(TTableau& pool, const TBlatt& blatt, const std::vector<bool>& ausgewertet) {
  // Stops at the shorter of sheet and pool. A position keeps its flag, so an evaluated entry is
  // recomputed and a fresh one stays fresh.
  for (int i = 1; i <= blatt.n() && size_t(i) <= pool.size(); ++i)
    if (ausgewertet[size_t(i - 1)])
      pool[size_t(i - 1)] = blatt.Auswertung(i);
    else
      pool[size_t(i - 1)] = FrischerPoolEintrag(blatt.Schluessel(i));
}

std::vector<bool> AusgewerteteEintraege(const TTableau& pool) {
  std::vector<bool> ausgewertet;
  for (const auto& eintrag : pool) ausgewertet.push_back(eintrag.Ausgewertet);
  return ausgewertet;
}

std::string StarterName(const TZustand& z, const std::string& id) {
  const TTeiln* t = z.FindeTeiln(id);
  return t ? AnzeigeName(*t) : id;
}

void Entfernen(TZustand& z, TBlatt& blatt, int k, int p) {
  TTableau& pool = z.TableauListe[size_t(k - 1)];
  // The flags are taken before the erase and erased at the same position, so they stay aligned
  // with the pool.
  std::vector<bool> ausgewertet = AusgewerteteEintraege(pool);
  blatt.StarterEntfernen(p);
  pool.erase(pool.begin() + (p - 1));
  ausgewertet.erase(ausgewertet.begin() + (p - 1));
  NeuBewerten(pool, blatt, ausgewertet);
}

}  // namespace

void StarterAusTableau(TZustand& z, TBlatt& blatt, int k, int p) {
  TTableau& pool = z.TableauListe[size_t(k - 1)];
  if (p < 1 || size_t(p) > pool.size()) return;
  // The ID is copied because Entfernen erases the entry it comes from.
  const std::string id = pool[size_t(p - 1)].ID;
  Entfernen(z, blatt, k, p);
  Protokollieren(z, RundeText(k) + "Starter gel\xf6scht: " + StarterName(z, id));
}

void StarterVerschieben(TZustand& z, TBlatt& blatt, int k, int p, int richtung) {
  TTableau& pool = z.TableauListe[size_t(k - 1)];
  int q = p + richtung;
  if (p < 1 || q < 1 || size_t(p) > pool.size() || size_t(q) > pool.size()) return;
  std::vector<bool> ausgewertet = AusgewerteteEintraege(pool);
  blatt.Vertauschen(p, q);
  std::swap(pool[size_t(p - 1)], pool[size_t(q - 1)]);
  // vector<bool> elements are proxies, so its static swap is used to exchange the two flags.
  std::vector<bool>::swap(ausgewertet[size_t(p - 1)], ausgewertet[size_t(q - 1)]);
  NeuBewerten(pool, blatt, ausgewertet);
  Protokollieren(z, RundeText(k) + StarterName(z, blatt.Schluessel(q)) + " von Position " + std::to_string(p) +
                        " auf " + std::to_string(q));
}

bool StarterUmsetzen(TZustand& z, TBlatt& blatt, int k, int p, int ziel) {
  // The target is checked before anything is removed, so a refusal leaves pool k untouched.
  if (ziel < 1 || size_t(ziel) > z.TableauListe.size() ||
      z.TableauListe[size_t(ziel - 1)].size() >= size_t(MaxPoolGroesse))
    return false;
  TTableau& pool = z.TableauListe[size_t(k - 1)];
  if (p < 1 || size_t(p) > pool.size()) return false;
  std::string id = pool[size_t(p - 1)].ID;
  Entfernen(z, blatt, k, p);
  z.TableauListe[size_t(ziel - 1)].push_back(FrischerPoolEintrag(id));
  Protokollieren(z, RundeText(k) + StarterName(z, id) + " umgesetzt in Runde " + std::to_string(ziel));
  return true;
}
