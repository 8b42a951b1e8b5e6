#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "support/StillerBediener.h"
#include "ui/elimination/TFDA.h"
#include "ui/passes/TFAufAb.h"
#include "ui/shell/TFComp.h"

namespace fs = std::filesystem;

namespace {

struct TStillerDruck : TDruckdienst {
  void Drucken(const std::string&, const TDruckAuftrag&) override {}
};

void Schreiben(const fs::path& datei, const std::string& inhalt) {
  fs::create_directories(datei.parent_path());
  std::ofstream(datei, std::ios::binary) << inhalt;
}

// A competition of 256 fencers whose pool pass is ranked, in a fresh folder.
fs::path DA256Anlegen() {
  std::random_device zufallsquelle;
  fs::path ordner;
  do ordner = fs::temp_directory_path() / ("tirelo-da256-" + std::to_string(zufallsquelle()));
  while (!fs::create_directory(ordner));
  for (const char* katalog : {"Nationen.txt", "Vereine.txt"})
    fs::copy_file(fs::path(TIRELO_KATALOG) / katalog, ordner / katalog);
  const fs::path wettbewerb = ordner / "Turnier" / "Wettbewerb1";
  std::string teilnehmer, runden;
  for (int r = 1; r <= 256; ++r) {
    const std::string id = std::to_string(100 + r), rang = std::to_string(r);
    teilnehmer += id + "," + rang + ",Name" + rang + ",Vor,1,,0,\" \",1,1," + rang + "\r\n";
    runden += "\"" + id + "=  V5V5D2|7|3|" + std::to_string(300 - r) + "|10|" + std::to_string(290 - r) + "|429|/" +
              rang + "\"" + (r % 8 == 0 ? "\r\n" : ",");
  }
  Schreiben(wettbewerb / "Teilnehmer.txt", teilnehmer);
  Schreiben(wettbewerb / "Runden1.txt", runden);
  Schreiben(wettbewerb / "Wettbewerb.txt", "Status=117\r\nARunden=1\r\nDurchg1=256|256\r\nDirektA=5\r\nTiDA=15\r\n");
  return ordner;
}

void Abarbeiten() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
}

// The main window on the DA view of a table of 256, promoted as the office does it.
struct TDA256 {
  fs::path ordner = DA256Anlegen();
  TStillerBediener bediener;
  TStillerDruck druck;
  TFComp fenster{ordner, bediener, &druck};
  TFDA* da = nullptr;

  TDA256() {
    fenster.resize(1024, 768);
    fenster.show();
    Abarbeiten();
    fenster.findChild<TFAufAb*>()->ButtSetzen->click();
    Abarbeiten();
    da = fenster.findChild<TFDA*>();
  }
  ~TDA256() {
    fenster.close();
    fs::remove_all(ordner);
  }
};

// Opening the view: the bracket read from "DA.txt", the first part of the table of 256 shown and painted.
void BM_DASichtOeffnen(benchmark::State& state) {
  TDA256 t;
  if (t.fenster.AktiveSicht() != t.da || t.da->Teile() != 8) state.SkipWithError("kein Tableau von 256");
  for (auto _ : state) {
    t.da->Aufruf();
    t.da->repaint();
  }
}
BENCHMARK(BM_DASichtOeffnen)->Unit(benchmark::kMillisecond)->Repetitions(5);

// Turning to the next part of the table of 256, shown and painted.
void BM_DATeilWechseln(benchmark::State& state) {
  TDA256 t;
  if (t.fenster.AktiveSicht() != t.da || t.da->Teile() != 8) state.SkipWithError("kein Tableau von 256");
  int teil = 0;
  for (auto _ : state) {
    teil = (teil + 1) % TFDA::MaxTeile;
    t.da->TeilZeigen(teil);
    t.da->repaint();
  }
}
BENCHMARK(BM_DATeilWechseln)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace
