#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "model/aushang/HttpAnfrage.h"

namespace {

struct TLauf {
  THttpLeser::TErgebnis Ergebnis;
  THttpAnfrage Anfrage;
};

// Reads the requests of `eingang` as a connection would, handed `schritt`
// bytes more at a time.
template <typename F>
void Lesen(std::string_view eingang, size_t schritt, const THttpGrenzen& grenzen, F jede) {
  THttpLeser leser(grenzen);
  size_t anfang = 0, da = 0;
  while (da < eingang.size()) {
    da = std::min(eingang.size(), da + schritt);
    for (;;) {
      TLauf lauf;
      lauf.Ergebnis = leser.Lesen(eingang.substr(anfang, da - anfang), lauf.Anfrage);
      if (lauf.Ergebnis.Stand == THttpLeser::TStand::Mehr) break;
      jede(lauf);
      if (lauf.Ergebnis.Stand == THttpLeser::TStand::Fehler) return;
      if (lauf.Ergebnis.Verbraucht == 0 || lauf.Ergebnis.Verbraucht > da - anfang) std::abort();
      anfang += lauf.Ergebnis.Verbraucht;
    }
  }
}

}  // namespace

// Whatever a peer sends, in whatever pieces: the reader never reads past
// what it was given, refuses only with the statuses the server knows, and
// sees the same requests whether the bytes come at once or one by one.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  if (groesse < 1) return 0;
  const THttpGrenzen grenzen{size_t(64 + daten[0]), 256, 8};
  std::string_view eingang(reinterpret_cast<const char*>(daten) + 1, groesse - 1);
  std::vector<TLauf> ganz;
  Lesen(eingang, eingang.size(), grenzen, [&](const TLauf& l) { ganz.push_back(l); });
  size_t i = 0;
  Lesen(eingang, 1 + daten[0] % 7, grenzen, [&](const TLauf& l) {
    if (i >= ganz.size()) std::abort();
    const TLauf& g = ganz[i++];
    if (l.Ergebnis.Stand != g.Ergebnis.Stand || l.Ergebnis.Status != g.Ergebnis.Status ||
        l.Ergebnis.Verbraucht != g.Ergebnis.Verbraucht || l.Anfrage.Pfad != g.Anfrage.Pfad ||
        l.Anfrage.Offenhalten != g.Anfrage.Offenhalten || l.Anfrage.Gzip != g.Anfrage.Gzip)
      std::abort();
    const int s = l.Ergebnis.Status;
    if (l.Ergebnis.Stand == THttpLeser::TStand::Fehler && s != 400 && s != 405 && s != 413 && s != 414 &&
        s != 431 && s != 505)
      std::abort();
    if (l.Ergebnis.Stand == THttpLeser::TStand::Fertig && (l.Anfrage.Pfad.empty() || l.Anfrage.Pfad[0] != '/'))
      std::abort();
  });
  if (i != ganz.size()) std::abort();
  return 0;
}
