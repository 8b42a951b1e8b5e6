/*
 * Measures writing eleven items as a comma line and reading them back, including empty and
 * single-space items.
 */
#include <benchmark/benchmark.h>

#include "model/state/KommaZeile.h"

static void BM_KommaZeileRoundTrip(benchmark::State& state) {
  std::vector<std::string> items = {"17", "3", "von Berg", "Hans", "1", "", "0", " ", "1", " ", "0"};
  for (auto _ : state) benchmark::DoNotOptimize(KommaZeileLesen(KommaZeileSchreiben(items)));
}
BENCHMARK(BM_KommaZeileRoundTrip);
