/*
 * Two benchmarks time the main window on the tournament that GrossesTurnierAnlegen lays out in the
 * temp folder: building and showing the window until a view is active, and switching between
 * competitions by number. Both run offscreen with an operator who agrees to everything and a print
 * service that prints nothing. Each benchmark deletes its folder at the end.
 */
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QStackedWidget>
#include <cstdlib>
#include <filesystem>

#include "GrossesTurnier.h"
#include "support/StillerBediener.h"
#include "ui/shell/TFComp.h"

namespace fs = std::filesystem;

namespace {

struct TStillerDruck : TDruckdienst {
  void Drucken(const std::string&, const TDruckAuftrag&) override {}
};

// From creating the main window to its first view shown, on the largest tournament.
void BM_ProgrammStart(benchmark::State& state) {
  fs::path ordner = GrossesTurnierAnlegen(fs::temp_directory_path());
  TStillerBediener bediener;
  TStillerDruck druck;
  for (auto _ : state) {
    TFComp fenster(ordner, bediener, &druck);
    fenster.resize(1600, 1000);
    fenster.show();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    // A window that shows no view after the events are handled marks the run as failed rather than
    // timing a start that did not finish.
    if (!fenster.AktiveSicht()) state.SkipWithError("keine Sicht gezeigt");
  }
  fs::remove_all(ordner);
}
BENCHMARK(BM_ProgrammStart)->Unit(benchmark::kMillisecond);

// Clicking another competition's button until its view is shown.
void BM_WettbewerbWechseln(benchmark::State& state) {
  fs::path ordner = GrossesTurnierAnlegen(fs::temp_directory_path());
  TStillerBediener bediener;
  TStillerDruck druck;
  TFComp fenster(ordner, bediener, &druck);
  fenster.resize(1600, 1000);
  fenster.show();
  QCoreApplication::sendPostedEvents();
  int n = 1;
  for (auto _ : state) {
    // Starting from 1, this cycles 2, 3, …, 9, 1, 2, so every iteration opens a competition other
    // than the one on show.
    n = n % 9 + 1;
    fenster.OpenWettbewerb(n);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
  fs::remove_all(ordner);
}
BENCHMARK(BM_WettbewerbWechseln)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // The platform has to be set before QApplication is constructed, because that is when Qt picks
  // it; overwriting any value already set keeps the run windowless.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
