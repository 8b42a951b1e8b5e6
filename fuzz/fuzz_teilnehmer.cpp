#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>

#include "model/state/TextDatei.h"
#include "model/state/Zustand.h"
#include "support/StillerBediener.h"

namespace fs = std::filesystem;

namespace {

auto Felder(const TTeiln& t) {
  char endRunde = t.EndRunde == 0 ? ' ' : t.EndRunde;  // both mean "none"
  return std::make_tuple(t.ID, t.SNR, t.Name, t.Vorname, t.Nation, t.Verein, t.RLPlatz, t.EMail, t.Anwesend, endRunde,
                         t.EndPlatz);
}

}  // namespace

// Every run writes real files; a flush to disk would only guard them against
// a power cut and takes most of a run's time.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FlushenAbschalten(true);
  return 0;
}

// Arbitrary bytes as a participant file: loading never fails, and what is
// stored from the loaded records loads back as the same records.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  static const fs::path ordner = fs::temp_directory_path() / ("tirelo-fuzz-" + std::to_string(getpid()));
  static TStillerBediener bediener;
  TZustand z(ordner, bediener);
  z.TurnierOeffnen("Turnier");
  z.WettbewerbOeffnen(1);
  std::ofstream(z.WettbewerbPfad() / "Teilnehmer.txt", std::ios::binary)
      .write(reinterpret_cast<const char*>(daten), std::streamsize(groesse));
  z.TeilnehmerLaden();
  std::vector<TTeiln> gelesen;
  for (const auto& t : z.TeilnListe) gelesen.push_back(*t);
  if (!z.TeilnehmerSpeichern()) std::abort();
  z.TeilnehmerLaden();
  if (z.TeilnListe.size() != gelesen.size()) std::abort();
  for (size_t i = 0; i < gelesen.size(); ++i)
    if (Felder(*z.TeilnListe[i]) != Felder(gelesen[i])) std::abort();
  // Damaged inputs leave a kept copy behind each time; they are not what is tested here.
  for (const auto& e : fs::directory_iterator(z.WettbewerbPfad()))
    if (e.path().filename().string().find(".beschaedigt-") != std::string::npos) fs::remove(e.path());
  return 0;
}
