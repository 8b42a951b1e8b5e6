#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "model/elimination/DABaum.h"
#include "model/state/DAListe.h"
#include "model/state/TextDatei.h"
#include "model/state/Zustand.h"
#include "support/StillerBediener.h"

namespace fs = std::filesystem;

// Every run writes real files; a flush to disk would only guard them against
// a power cut and takes most of a run's time.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FlushenAbschalten(true);
  return 0;
}

// Arbitrary bytes as "DA.txt" of a competition with a bracket of 32 and
// repechage: loading, checking every tableau and taking over results of every
// tableau never fails.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  static const fs::path ordner = fs::temp_directory_path() / ("tirelo-fuzz-da-" + std::to_string(getpid()));
  static TStillerBediener bediener;
  static bool vorbereitet = [] {
    fs::create_directories(ordner / "Turnier/Wettbewerb1");
    std::ofstream(ordner / "Turnier/Wettbewerb1/Wettbewerb.txt")
        << "Status=200\r\nARunden=1\r\nDirektA=2\r\nHLauf=1\r\nPlatz3=1\r\n";
    std::ofstream teilnehmer(ordner / "Turnier/Wettbewerb1/Teilnehmer.txt");
    std::ofstream setzliste(ordner / "Turnier/Wettbewerb1/Runden2.txt");
    for (int i = 1; i <= 40; ++i) {
      teilnehmer << i << ",0,N,V,,,0,\" \",1,\" \",0\r\n";
      setzliste << (i > 1 ? "," : "") << i << "=|5|2|10|10|0|400|/" << i;
    }
    setzliste << "\r\n";
    return true;
  }();
  (void)vorbereitet;
  TZustand z(ordner, bediener);
  z.TurnierOeffnen("Turnier");
  z.WettbewerbOeffnen(1);
  z.TeilnehmerLaden();
  std::ofstream(z.WettbewerbPfad() / "DA.txt", std::ios::binary)
      .write(reinterpret_cast<const char*>(daten), std::streamsize(groesse));
  // Whatever a line holds, its record gives it back byte for byte.
  const std::vector<std::string> zeilen =
      ZeilenTrennen(std::string_view(reinterpret_cast<const char*>(daten), groesse));
  if (TDAListe::Lesen(zeilen).Zeilen() != zeilen) std::abort();
  TDABaum baum(z);
  if (!baum.DALaden()) return 0;
  baum.FinalTableausAnlegen();
  for (int k = 1; k <= baum.Anzahl(); ++k) {
    if (!baum.TableauBereit(k)) baum.TableauLeeren(k);
  }
  for (int k = 1; k <= baum.Anzahl(); ++k)
    baum.ErgebnisUebernehmen(k, k > baum.VariantenZeilen() ? TDASicht::Finale : TDASicht::DA);
  for (const auto& e : fs::directory_iterator(z.WettbewerbPfad()))
    if (e.path().filename().string().find(".beschaedigt-") != std::string::npos) fs::remove(e.path());
  return 0;
}
