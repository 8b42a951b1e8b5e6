#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/elimination/DABaum.h"
#include "model/state/DAForm.h"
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

// The first byte chooses the bracket (its value modulo the nine forms: "0" is
// 32 with repechage, "2" 64 with repechage to the last eight, "5" 256), the
// rest is "DA.txt": loading, checking every tableau and taking over results
// of every tableau never fails. Each form has its competition with
// participants and a DA seeding list of them, prepared once.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  static const fs::path ordner = fs::temp_directory_path() / ("tirelo-fuzz-da-" + std::to_string(getpid()));
  static TStillerBediener bediener;
  static const std::vector<std::pair<int, int>> formen = [] {
    std::vector<std::pair<int, int>> f;
    for (int direktA = 1; direktA <= MaxDirektA; ++direktA)
      for (int hLauf = 0; hLauf <= 2; ++hLauf)
        if (HoffnungslaufMoeglich(direktA, hLauf)) f.emplace_back(direktA, hLauf);
    for (size_t w = 0; w < f.size(); ++w) {
      // A few more than the bracket holds, so that a fencer may be missing from it.
      std::string teilnehmer, setzliste;
      for (int i = 1; i <= DAGroesseVon(f[w].first) + 8; ++i) {
        teilnehmer += std::to_string(i) + ",0,N,V,,,0,\" \",1,\" \",0\r\n";
        setzliste += (i > 1 ? "," : "") + std::to_string(i) + "=|5|2|10|10|0|400|/" + std::to_string(i);
      }
      const fs::path wettbewerb = ordner / "Turnier" / ("Wettbewerb" + std::to_string(w + 1));
      fs::create_directories(wettbewerb);
      std::ofstream(wettbewerb / "Wettbewerb.txt") << "Status=200\r\nARunden=1\r\nDirektA=" << f[w].first
                                                   << "\r\nHLauf=" << f[w].second << "\r\nPlatz3=" << w % 2 << "\r\n";
      std::ofstream(wettbewerb / "Teilnehmer.txt") << teilnehmer;
      std::ofstream(wettbewerb / "Runden2.txt") << setzliste << "\r\n";
    }
    return f;
  }();
  if (groesse == 0) return 0;
  const size_t form = daten[0] % formen.size();
  ++daten, --groesse;
  TZustand z(ordner, bediener);
  z.TurnierOeffnen("Turnier");
  z.WettbewerbOeffnen(int(form + 1));
  z.TeilnehmerLaden();
  std::ofstream(z.WettbewerbPfad() / "DA.txt", std::ios::binary)
      .write(reinterpret_cast<const char*>(daten), std::streamsize(groesse));
  // Whatever a line holds, its record gives it back byte for byte.
  const std::vector<std::string> zeilen =
      ZeilenTrennen(std::string_view(reinterpret_cast<const char*>(daten), groesse));
  if (TDAListe::Lesen(zeilen).Zeilen() != zeilen) std::abort();
  TDABaum baum(z);
  if (!baum.DALaden()) return 0;
  // The bracket is the one the byte chose.
  if (z.WettPara.DAArt != DAArtVon(formen[form].first, formen[form].second)) std::abort();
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
