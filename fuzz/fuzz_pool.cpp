#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "model/pools/Blatt.h"
#include "model/state/KommaZeile.h"
#include "model/state/Pool.h"

// Arbitrary bytes as one line of a pool file: the pool writes back the very
// items it was read from, loading it into the sheet and evaluating every row
// never fails, and an evaluated entry reads back with the figures it was
// written with.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  std::string zeile(reinterpret_cast<const char*>(daten), groesse);
  TTableau pool = PoolZeileLesen(zeile);
  if (PoolZeileSchreiben(pool) != KommaZeileSchreiben(KommaZeileLesen(zeile))) std::abort();
  TBlatt blatt;
  if (!blatt.LadeBlatt(pool)) {
    if (pool.size() <= size_t(MaxPoolGroesse)) std::abort();
    return 0;
  }
  for (int i = 1; i <= blatt.n(); ++i) {
    TPoolEintrag e = blatt.Auswertung(i);
    std::string text = PoolEintragSchreiben(e);
    if (!e.Ausgewertet || e.G != blatt.n() - 1 || e.Diff != e.TG - e.TE) std::abort();
    if (!(PoolEintragLesen(text) == e) || PoolEintragSchreiben(PoolEintragLesen(text)) != text) std::abort();
  }
  return 0;
}
