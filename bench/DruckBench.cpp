#include <benchmark/benchmark.h>

#include <memory>

#include "DruckWettbewerb.h"
#include "model/print/DruckAuswahl.h"
#include "model/print/Seitenplan.h"

namespace {

TDruckWettbewerb& Wettbewerb(bool mitDA) {
  static TDruckWettbewerb pools;
  static std::unique_ptr<TDruckWettbewerb> da = [] {
    auto w = std::make_unique<TDruckWettbewerb>();
    w->DAAnlegen();
    return w;
  }();
  return mitDA ? *da : pools;
}

// Building the text of each document for 999 fencers; the DA documents
// (the tableau of 32 and the final) only ever hold a few bouts.
void BM_DokumentBauen(benchmark::State& state) {
  TDokument art = TDokument(state.range(0));
  bool da = art == TDokument::Gefechtszettel || art == TDokument::AlleZettel || art == TDokument::Finale;
  TDruckWettbewerb& w = Wettbewerb(da);
  for (auto _ : state) {
    TDruckDokument d = DokumentErstellen(w.z, &w.baum, "x", {art, 1});
    benchmark::DoNotOptimize(d);
  }
  state.counters["Zeichen"] = double(DokumentErstellen(w.z, &w.baum, "x", {art, 1}).Text().size());
}
BENCHMARK(BM_DokumentBauen)
    ->ArgName("Dokument")
    ->DenseRange(int(TDokument::Teilnehmerliste), int(TDokument::Urkunden))
    ->Unit(benchmark::kMicrosecond);

// The bracket of 256 fenced to the end: the printed table of 256 (1) and every
// tableau (0), 256 bouts on 19 pages.
void BM_TableauDokument256(benchmark::State& state) {
  static const std::unique_ptr<TDruckWettbewerb> w = [] {
    auto neu = std::make_unique<TDruckWettbewerb>(256);
    neu->DAAnlegen(256);
    neu->DAFechten();
    return neu;
  }();
  const TDruckAuftrag auftrag{TDokument::DATableau, int(state.range(0))};
  for (auto _ : state) {
    TDruckDokument d = DokumentErstellen(w->z, &w->baum, "Tableau", auftrag);
    benchmark::DoNotOptimize(d);
  }
  state.counters["Seiten"] = double(DokumentErstellen(w->z, &w->baum, "Tableau", auftrag).Abschnitte.size());
}
BENCHMARK(BM_TableauDokument256)->ArgName("Position")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// Placing 999 rows of one height with a repeated head.
void BM_SeitenPlanen999(benchmark::State& state) {
  TAbschnittMass liste{22, std::vector<double>(999, 19.0)};
  for (auto _ : state) benchmark::DoNotOptimize(SeitenPlanen({liste}, 900));
}
BENCHMARK(BM_SeitenPlanen999)->Unit(benchmark::kMicrosecond);

}  // namespace
