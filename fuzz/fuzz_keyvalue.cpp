#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "model/state/KeyValueListe.h"
#include "model/state/TextDatei.h"

// Arbitrary file bytes as a key=value list: reading and rewriting keys never
// fails, and a written key reads back.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  std::string bytes(reinterpret_cast<const char*>(daten), groesse);
  TKeyValueListe liste;
  liste.Zeilen = ZeilenTrennen(bytes);
  for (const auto& zeile : std::vector<std::string>(liste.Zeilen)) {
    std::string key(TKeyValueListe::KeyVon(zeile));
    if (key.empty()) continue;
    liste.Lesen(key);
    liste.Schreiben(key, "x");
    if (liste.Lesen(key) != "x") std::abort();
    liste.Schreiben(key, "");
  }
  return 0;
}
