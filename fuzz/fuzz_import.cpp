#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "model/exchange/Import.h"
#include "model/exchange/ImportLesen.h"
#include "model/state/Zustand.h"
#include "support/StillerBediener.h"

namespace {

// What the import would write must fit the line files: a surname, no control
// character in any text, a ranking place the list can hold.
void Pruefen(const TImportPlan& plan) {
  auto sauber = [](std::string_view text) {
    for (char c : text)
      if (static_cast<unsigned char>(c) < 0x20) return false;
    return true;
  };
  for (const auto& e : plan.Neu) {
    const TTeiln& t = e.Teiln;
    if (t.Name.find_first_not_of(' ') == std::string::npos) std::abort();
    if (!sauber(t.Name) || !sauber(t.Vorname) || !sauber(e.NationText) || !sauber(e.VereinText) ||
        !sauber(e.Zusatz.Lizenz) || !sauber(e.Zusatz.FIEID) || !sauber(e.Zusatz.Geburtsdatum))
      std::abort();
    if (t.RLPlatz < 0 || t.RLPlatz > 999) std::abort();
  }
}

}  // namespace

// Arbitrary bytes as an entry list, read as XML and as CSV: reading never
// fails, and what the import would add is fit for the files.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  static TStillerBediener bediener;
  static TZustand z = [] {
    TZustand zustand(std::filesystem::temp_directory_path(), bediener);
    zustand.NationKatalog.Zeilen = {"1=GER,Deutschland", "2=FRA"};
    zustand.VereinKatalog.Zeilen = {"1=Fechtclub Nord"};
    return zustand;
  }();
  std::string_view bytes(reinterpret_cast<const char*>(daten), groesse);
  for (const TImportDaten& gelesen : {XmlImportLesen(bytes), CsvImportLesen(bytes)})
    if (gelesen.Fehler.empty()) Pruefen(ImportPlanen(z, gelesen.Zeilen));
  return 0;
}
