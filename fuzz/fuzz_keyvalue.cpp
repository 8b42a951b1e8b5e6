#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "model/state/KeyValueListe.h"
#include "model/state/TextDatei.h"
#include "model/state/Texte.h"

// Arbitrary file bytes as a key=value list: reading and rewriting keys never
// crashes, a written key reads back, and only a key holding a control
// character is refused.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  std::string bytes(reinterpret_cast<const char*>(daten), groesse);
  TKeyValueListe liste;
  liste.Zeilen = ZeilenTrennen(bytes);
  for (const auto& zeile : std::vector<std::string>(liste.Zeilen)) {
    std::string key(TKeyValueListe::KeyVon(zeile));
    if (key.empty()) continue;
    liste.Lesen(key);
    const bool angenommen = liste.Schreiben(key, "x");
    if (angenommen != !HatSteuerzeichen(key)) std::abort();
    if (angenommen && liste.Lesen(key) != "x") std::abort();
    liste.Schreiben(key, "");
  }
  return 0;
}
