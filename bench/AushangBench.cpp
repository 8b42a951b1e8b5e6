#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "DruckWettbewerb.h"
#include "OffenesTurnier.h"
#include "model/ablauf/Schritt.h"
#include "model/aushang/Aushang.h"
#include "model/aushang/AushangArbeiter.h"

namespace fs = std::filesystem;

namespace {

fs::file_time_type Zeit(const fs::path& datei) {
  std::error_code ec;
  return fs::last_write_time(datei, ec);
}

// The first publication of all nine competitions, as at program start.
void BM_AushangErstesMal(benchmark::State& state) {
  TOffenesTurnier t;
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(t.ordner / "Turnier" / "Aushang");
    TAushang aushang(t.ordner);
    state.ResumeTiming();
    aushang.Aktualisieren();
  }
}
BENCHMARK(BM_AushangErstesMal)->Unit(benchmark::kMillisecond)->Iterations(3);

// One run of the worker after a confirmed result in competition 5 of nine
// with this many participants: read what changed, build and write the pages
// that rest on it.
void BM_AushangNachErgebnis(benchmark::State& state) {
  TOffenesTurnier t(int(state.range(0)));
  TAushang aushang(t.ordner);
  aushang.Aktualisieren();
  int k = 0;
  double dateien = 0;
  for (auto _ : state) {
    state.PauseTiming();
    t.ErgebnisBestaetigen(k++ % 111);
    state.ResumeTiming();
    auto ergebnis = aushang.Aktualisieren();
    if (ergebnis.Geschrieben == 0) state.SkipWithError("nichts geschrieben");
    dateien += ergebnis.Geschrieben;
  }
  state.counters["Dateien"] = benchmark::Counter(dateien, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_AushangNachErgebnis)->ArgName("Fechter")->Arg(252)->Arg(504)->Arg(999)->Unit(benchmark::kMillisecond);

// Wall time from the confirmed result to its pool page on disk, with the
// worker thread as the program runs it.
void BM_ErgebnisBisSeiteAufPlatte(benchmark::State& state) {
  TOffenesTurnier t;
  fs::path seite = t.ordner / "Turnier" / "Aushang" / "w5-pools.html";
  TAushangArbeiter arbeiter(t.ordner);
  while (!fs::exists(t.ordner / "Turnier" / "Aushang" / "version.json"))
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  std::this_thread::sleep_for(std::chrono::seconds(1));
  int k = 0;
  for (auto _ : state) {
    auto vorher = Zeit(seite);
    t.ErgebnisBestaetigen(k++ % 111);
    while (Zeit(seite) == vorher) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}
BENCHMARK(BM_ErgebnisBisSeiteAufPlatte)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

// The result entry itself, with the worker publishing beside it (1) or not (0).
void BM_ErgebnisEingabe(benchmark::State& state) {
  TOffenesTurnier t;
  std::unique_ptr<TAushangArbeiter> arbeiter;
  if (state.range(0) == 1) {
    arbeiter = std::make_unique<TAushangArbeiter>(t.ordner);
    while (!fs::exists(t.ordner / "Turnier" / "Aushang" / "version.json"))
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  int k = 0;
  for (auto _ : state) {
    t.ErgebnisBestaetigen(k++ % 111);
    // The next confirmation comes a moment later, as at the office's desk.
    state.PauseTiming();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ErgebnisEingabe)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(60);

// One run of the worker after a result of the first table changed, the
// bracket (32 with repechage or 256) fenced to the end: every tableau's
// section and the final page anew.
void BM_AushangNachDAErgebnis(benchmark::State& state) {
  const int groesse = int(state.range(0));
  TDruckWettbewerb w(groesse);
  w.DAAnlegen(groesse);
  w.DAFechten();
  if (!StatusSpeichern(w.z, {w.z.WettPara.ARunden + 2, w.z.Stand, w.z.Phase}) || !w.baum.DASpeichern())
    std::abort();
  TAushang aushang(w.ordner);
  aushang.Aktualisieren();
  int treffer = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // Bout 1 keeps its winner with another score, so nothing downstream moves.
    const TDAGefecht g = w.z.DAListe.Gefecht(1);
    w.z.DAListe.Schreiben(1, TDAGefecht::MitErgebnissen(g.Fechter1, g.Fechter2, {'V', 15}, {'D', treffer++ % 15}));
    if (!w.baum.DASpeichern()) std::abort();
    state.ResumeTiming();
    if (aushang.Aktualisieren().Geschrieben == 0) state.SkipWithError("nichts geschrieben");
  }
}
BENCHMARK(BM_AushangNachDAErgebnis)->ArgName("Groesse")->Arg(32)->Arg(256)->Unit(benchmark::kMillisecond);

}  // namespace
