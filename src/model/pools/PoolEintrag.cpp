/*
 * Reads and writes one fencer's pool entry and computes the win index stored in it.
 */
#include "model/pools/PoolEintrag.h"

#include "model/state/Records.h"
#include "model/state/Texte.h"

TPoolEintrag PoolEintragLesen(std::string_view eintrag) {
  TPoolEintrag e;
  e.ID = Feld(eintrag, '=', 1);
  // A value never holds "=", so the second piece is the whole value.
  std::string wert = Feld(eintrag, '=', 2);
  std::string zahlen = Feld(wert, '/', 1);
  e.Zellen = TeilFeld(zahlen, 1);
  e.Ausgewertet = !TeilFeld(zahlen, 2).empty();
  // The ranking places fresh entries too (they count with zeros).
  e.Platz = ZahlOder(Feld(wert, '/', 2), 0);
  if (!e.Ausgewertet) return e;
  e.G = ZahlOder(TeilFeld(zahlen, 2), 0);
  e.V = ZahlOder(TeilFeld(zahlen, 3), 0);
  e.TG = ZahlOder(TeilFeld(zahlen, 4), 0);
  e.TE = ZahlOder(TeilFeld(zahlen, 5), 0);
  e.Diff = ZahlOder(TeilFeld(zahlen, 6), 0);
  e.Index = ZahlOder(TeilFeld(zahlen, 7), 0);
  return e;
}

std::string PoolWert(const TPoolEintrag& e) {
  if (!e.Ausgewertet) return {};
  std::string wert = e.Zellen;
  // Each figure is preceded by the separator, and one more separator ends the list before any
  // place.
  for (int32_t zahl : {e.G, e.V, e.TG, e.TE, e.Diff, e.Index}) wert += Trenner + std::to_string(zahl);
  wert += Trenner;
  if (e.Platz > 0) {
    wert += '/';
    wert += std::to_string(e.Platz);
  }
  return wert;
}

// Rounds with integers only. For v = 1, g = 3: 1000 / 3 = 333 remainder 1, doubled 2, which is
// below 3, so 333. For v = 3, g = 16: 187 remainder 8, doubled exactly 16, and 187 is odd, so 188.
int32_t SiegIndex(int32_t v, int32_t g) {
  if (g <= 0) return 0;
  int64_t zaehler = int64_t(v) * 1000;
  int64_t ganz = zaehler / g;
  int64_t rest2 = (zaehler % g) * 2;
  if (rest2 > g || (rest2 == g && ganz % 2 != 0)) ++ganz;
  return int32_t(ganz);
}
