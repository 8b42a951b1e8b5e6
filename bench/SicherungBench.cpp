#include <benchmark/benchmark.h>

#include "OffenesTurnier.h"
#include "model/ablauf/Rueckgaengig.h"

// The backup before a stage step of a competition of 999 fencers, with every
// file and folder flushed, as the step itself makes it.
static void BM_SicherungVorSchritt(benchmark::State& state) {
  TOffenesTurnier turnier;
  for (auto _ : state)
    if (!VorSchrittSichern(turnier.z, "Aufsteigen 2. Durchgang")) state.SkipWithError("Sicherung gescheitert");
}
BENCHMARK(BM_SicherungVorSchritt)->Unit(benchmark::kMillisecond)->Iterations(100);
