#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "model/pools/Blatt.h"
#include "model/pools/PoolEintrag.h"
#include "model/state/KommaZeile.h"

// Arbitrary bytes as one line of a pool file: loading it into the sheet and
// evaluating every row never fails, and an evaluated entry reads back with
// the figures it was written with.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  std::string zeile(reinterpret_cast<const char*>(daten), groesse);
  std::vector<std::string> pool = KommaZeileLesen(zeile);
  TBlatt blatt;
  if (!blatt.LadeBlatt(pool)) {
    if (pool.size() <= size_t(MaxPoolGroesse)) std::abort();
    return 0;
  }
  for (int i = 1; i <= blatt.n(); ++i) {
    std::string wert = blatt.Auswertung(i);
    TPoolEintrag e = PoolEintragLesen(blatt.Schluessel(i) + "=" + wert);
    if (!e.Ausgewertet || e.G != blatt.n() - 1 || e.Diff != e.TG - e.TE || PoolWert(e) != wert) std::abort();
  }
  return 0;
}
