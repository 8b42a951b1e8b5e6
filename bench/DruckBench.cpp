#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <random>

#include "model/elimination/DABaum.h"
#include "model/print/DruckAuswahl.h"
#include "model/print/Seitenplan.h"
#include "model/state/Zustand.h"
#include "support/StillerBediener.h"

namespace fs = std::filesystem;

namespace {

// A competition of 999 fencers from 130 nations and 300 clubs, ranked in
// pools of seven, everybody placed; on request a bracket of 32 with
// repechage whose first tableau is ready.
struct TDruckWettbewerb {
  TStillerBediener bediener;
  fs::path ordner;
  TZustand z;
  TDABaum baum{z};

  TDruckWettbewerb() : ordner(NeuerOrdner()), z(ordner, bediener) {
    z.TurnierOeffnen("Turnier");
    z.WettbewerbOeffnen(1);
    for (const char* zeile : {"Name3=Herrendegen Einzel", "Waffe=0", "ARunden=1", "Durchg1=999|32", "DirektA=2",
                              "HLauf=1", "Platz3=1", "TiDA=15"})
      z.WettListe.Zeilen.push_back(zeile);
    z.WettPara.Status = 117;
    z.WettbewerbSpeichern();
    z.WettbewerbOeffnen(1);
    for (int i = 1; i <= 130; ++i)
      z.NationKatalog.Zeilen.push_back(std::to_string(i) + "=N" + std::to_string(i) + ",Land");
    for (int i = 1; i <= 300; ++i)
      z.VereinKatalog.Zeilen.push_back(std::to_string(i) + "=Fechtverein " + std::to_string(i));
    for (int i = 1; i <= 999; ++i) {
      auto t = std::make_unique<TTeiln>();
      t->ID = std::to_string(i);
      t->SNR = i;
      t->Name = "Name" + t->ID;
      t->Vorname = "Vorname";
      t->Nation = std::to_string(1 + i % 130);
      t->Verein = std::to_string(1 + i % 300);
      t->RLPlatz = i % 3 ? i : 0;
      t->Anwesend = 1;
      t->EndPlatz = i;
      t->EndRunde = '1';
      if (z.TableauListe.empty() || z.TableauListe.back().size() == 7) z.TableauListe.emplace_back();
      int v = 6 - (i - 1) % 7;
      z.TableauListe.back().push_back(PoolEintragLesen(t->ID + "=  V5D2V5D1V3D4V5|6|" + std::to_string(v) + "|" +
                                                       std::to_string(20 + v) + "|20|" + std::to_string(v) + "|" +
                                                       std::to_string(v * 1000 / 6) + "|/" + std::to_string(i)));
      z.TeilnListe.push_back(std::move(t));
    }
    z.TeilnehmerSpeichern();
  }
  ~TDruckWettbewerb() {
    std::error_code ec;
    fs::remove_all(ordner, ec);
  }

  void DAAnlegen() {
    z.AufAbListe.clear();
    for (int i = 1; i <= 32; ++i) z.AufAbListe.push_back(TAufAb{{0, 6, 0, 0, 0, 0, i}, std::to_string(i), 0, 0});
    if (!baum.DAErstellen() || !baum.DALaden()) throw std::runtime_error("DA");
    baum.FinalTableausAnlegen();
    for (int k = 1; k <= baum.Anzahl(); ++k)
      if (!baum.TableauBereit(k)) baum.TableauLeeren(k);
  }

  static fs::path NeuerOrdner() {
    std::random_device zufall;
    fs::path pfad;
    do pfad = fs::temp_directory_path() / ("tirelo-bench-druck-" + std::to_string(zufall()));
    while (!fs::create_directory(pfad));
    return pfad;
  }
};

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
  bool da = art == TDokument::Gefechtszettel || art == TDokument::Finale;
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

// Placing 999 rows of one height with a repeated head.
void BM_SeitenPlanen999(benchmark::State& state) {
  TAbschnittMass liste{22, std::vector<double>(999, 19.0)};
  for (auto _ : state) benchmark::DoNotOptimize(SeitenPlanen({liste}, 900));
}
BENCHMARK(BM_SeitenPlanen999)->Unit(benchmark::kMicrosecond);

}  // namespace
