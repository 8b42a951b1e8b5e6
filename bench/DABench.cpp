#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <random>

#include "model/elimination/DABaum.h"
#include "model/state/DAGefecht.h"
#include "model/state/Zustand.h"
#include "support/StillerBediener.h"

namespace fs = std::filesystem;

namespace {

constexpr int Fechter = 999;

fs::path NeuerOrdner(const fs::path& basis) {
  std::random_device zufall;
  fs::path pfad;
  do pfad = basis / ("tirelo-bench-" + std::to_string(zufall()));
  while (!fs::create_directory(pfad));
  return pfad;
}

// A competition whose last pool pass ranked 999 fencers in pools of seven;
// with two passes the file of the pass before holds as many.
struct TBenchWettbewerb {
  TStillerBediener bediener;
  fs::path ordner;
  TZustand z;
  TDABaum baum{z};
  std::vector<TTableau> pools;
  std::vector<TAufAb> entrants;

  TBenchWettbewerb(const fs::path& basis, int direktA, int hLauf, int aRunden)
      : ordner(NeuerOrdner(basis)), z(ordner, bediener) {
    z.TurnierOeffnen("Turnier");
    z.WettbewerbOeffnen(1);
    z.WettListe.Schreiben("ARunden", std::to_string(aRunden));
    z.WettListe.Schreiben("DirektA", std::to_string(direktA));
    z.WettListe.Schreiben("HLauf", hLauf ? std::to_string(hLauf) : "");
    z.WettPara.Status = aRunden * 100 + 17;
    z.WettbewerbSpeichern();
    z.WettbewerbOeffnen(1);

    std::vector<TAufAb> zeilen;
    for (int i = 1; i <= Fechter; ++i) {
      auto t = std::make_unique<TTeiln>();
      t->ID = std::to_string(i);
      t->Name = "Name" + t->ID;
      t->Vorname = "Vorname";
      TAufAb zeile;
      zeile.ID = t->ID;
      zeile.G = 6;
      zeile.V = i % 7;
      zeile.TG = 30 - i % 13;
      zeile.TE = 20 + i % 5;
      zeile.Diff = zeile.TG - zeile.TE;
      zeile.Index = zeile.V * 1000 / 6;
      if (pools.empty() || pools.back().size() == 7) pools.emplace_back();
      pools.back().push_back(PoolEintragLesen(t->ID + "=  V5D2V5D1V3D4V5|6|" + std::to_string(zeile.V) + "|" +
                                              std::to_string(zeile.TG) + "|" + std::to_string(zeile.TE) + "|" +
                                              std::to_string(zeile.Diff) + "|" + std::to_string(zeile.Index) + "|/" +
                                              std::to_string(i)));
      z.TeilnListe.push_back(std::move(t));
      zeilen.push_back(zeile);
    }
    z.TeilnehmerSpeichern();
    if (aRunden > 1) {
      z.TableauListe = pools;
      z.TableausSpeichern(aRunden - 1);
    }
    std::stable_sort(zeilen.begin(), zeilen.end(),
                     [](const TAufAb& a, const TAufAb& b) { return VglWertung(a, b) < 0; });
    zeilen.resize(size_t(z.WettPara.DAGroesse));
    entrants = zeilen;
  }
  ~TBenchWettbewerb() {
    std::error_code ec;
    fs::remove_all(ordner, ec);
  }

  void Erstellen() {
    z.AufAbListe = entrants;
    z.TableauListe = pools;
    if (!baum.DAErstellen()) throw std::runtime_error("DAErstellen");
  }
};

fs::path Basis(int64_t imSpeicher) {
  return imSpeicher && fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
}

}  // namespace

// The promotion after the last pass: seeding list, first tableau, "DA.txt" and
// the participant file. Arguments: "DirektA" (2 = 32 with repechage, 5 = 256),
// number of pool passes, tmpfs (1) or disk (0).
static void BM_DAErstellen(benchmark::State& state) {
  const int direktA = int(state.range(0));
  TBenchWettbewerb w(Basis(state.range(2)), direktA, direktA == 2 ? 1 : 0, int(state.range(1)));
  for (auto _ : state) {
    state.PauseTiming();
    w.z.AufAbListe = w.entrants;
    w.z.TableauListe = w.pools;
    state.ResumeTiming();
    benchmark::DoNotOptimize(w.baum.DAErstellen());
  }
}
BENCHMARK(BM_DAErstellen)->ArgsProduct({{2, 5}, {1, 2}, {0, 1}})->Unit(benchmark::kMillisecond);

// A changed result in the first bout of the bracket, played up to "H" and
// confirmed as the view does: the next tableau is refilled, every later one
// down to "H" cleared, and the participant file of 999 fencers is written.
// Arguments: "DirektA" (2 = 32 with repechage, where "D" and "B" are
// refilled and "E" to "H" cleared; 5 = 256), tmpfs (1) or disk (0).
static void BM_ErgebnisDurchDenBaum(benchmark::State& state) {
  const int direktA = int(state.range(0));
  TBenchWettbewerb w(Basis(state.range(1)), direktA, direktA == 2 ? 1 : 0, 1);
  w.Erstellen();
  w.baum.DALaden();
  TZustand& z = w.z;
  auto ergebnis = [&](int n, bool obenGewinnt) {
    const TDAGefecht g = z.DAListe.Gefecht(n);
    const TDAErgebnis sieg{'V', 15}, niederlage{'D', 7};
    return TDAGefecht::MitErgebnissen(g.Fechter1, g.Fechter2, obenGewinnt ? sieg : niederlage,
                                      obenGewinnt ? niederlage : sieg);
  };
  for (int k = 1; k < w.baum.VariantenZeilen(); ++k) {
    const TDATableau& t = w.baum.Tableau(k);
    for (int n = t.ErstesGefecht; n <= t.LetztesGefecht(); ++n) z.DAListe.Schreiben(n, ergebnis(n, true));
    w.baum.ErgebnisUebernehmen(k, TDASicht::DA);
  }
  const int h = w.baum.Tableau(w.baum.VariantenZeilen()).ErstesGefecht;
  if (!IstFechter(z.DAListe.Gefecht(h).Fechter1)) state.SkipWithError("H wurde nicht gefüllt");
  const TDABaum::TSicherung gespielt = w.baum.Sichern();
  for (auto _ : state) {
    state.PauseTiming();
    w.baum.Zuruecksetzen(gespielt);
    const std::vector<std::pair<int, TDAGefecht>> geaendert = {{1, ergebnis(1, false)}};
    state.ResumeTiming();
    w.baum.ErgebnisseEintragen(1, TDASicht::DA, geaendert, [](const std::vector<TDAVerlust>&) { return true; });
  }
  if (!(z.DAListe.Gefecht(h) == TDAGefecht::Frei())) state.SkipWithError("H wurde nicht geleert");
}
BENCHMARK(BM_ErgebnisDurchDenBaum)->ArgsProduct({{2, 5}, {0, 1}})->Unit(benchmark::kMillisecond);
