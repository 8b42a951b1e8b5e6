/*
 * A fixed-seed generator builds the same field of 999 participants on every run, with generated
 * nation and club catalogs. One benchmark sorts the field by each of columns 0 to 5. The other
 * seeds it with all participants unranked (argument 0) and with two thirds ranked (argument 1).
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <random>

#include "model/lesen/Lesemodell.h"
#include "model/passes/SetzOptionen.h"
#include "model/passes/Setzen.h"
#include "model/state/Zustand.h"
#include "support/StillerBediener.h"

namespace {

// 999 participants from 130 nations and 300 clubs; a third without ranking place.
struct TGrossesFeld {
  TStillerBediener bediener;
  TZustand z{std::filesystem::temp_directory_path(), bediener};
  std::mt19937 zufall{2009};

  explicit TGrossesFeld(bool mitRang) {
    for (int i = 1; i <= 130; ++i)
      z.NationKatalog.Zeilen.push_back(std::to_string(i) + "=N" + std::to_string(i * 7919 % 1000) + ",Land");
    for (int i = 1; i <= 300; ++i)
      z.VereinKatalog.Zeilen.push_back(std::to_string(i) + "=Verein " + std::to_string(i * 104729 % 1000));
    for (int i = 1; i <= 999; ++i) {
      auto t = std::make_unique<TTeiln>();
      t->ID = std::to_string(i);
      t->Name = "Name" + std::to_string(zufall() % 5000);
      t->Vorname = "Vorname" + std::to_string(zufall() % 300);
      t->Nation = std::to_string(1 + zufall() % 130);
      t->Verein = std::to_string(1 + zufall() % 300);
      t->SNR = int32_t(zufall() % 1000);
      t->Anwesend = int32_t(zufall() % 2);
      // Without mitRang the `zufall() % 3` draw is skipped, so the field has fewer draws and
      // differs from the ranked field after the first participant.
      t->RLPlatz = mitRang && zufall() % 3 != 0 ? int32_t(1 + zufall() % 999) : 0;
      z.TeilnListe.push_back(std::move(t));
    }
  }
  void Mischen() { std::shuffle(z.TeilnListe.begin(), z.TeilnListe.end(), zufall); }
};

void BM_Sortieren999(benchmark::State& state) {
  TGrossesFeld feld(true);
  int spalte = int(state.range(0));
  for (auto _ : state) {
    // Shuffling is untimed but repeated, so each sort starts from an unsorted list rather than
    // from the previous result.
    state.PauseTiming();
    feld.Mischen();
    state.ResumeTiming();
    feld.z.SortiereTeilnehmer(SpaltenVergleich(feld.z, spalte));
  }
}
BENCHMARK(BM_Sortieren999)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

// Seeding with club separation: all unranked is the case where it checks everybody.
void BM_Setzen999(benchmark::State& state) {
  TGrossesFeld feld(state.range(0) != 0);
  TSetzen setzen(feld.z);
  int wahl = SetzVorauswahl(SetzOptionen(999));
  for (auto _ : state) {
    setzen.AusTeilnehmern();
    setzen.Setzen(wahl);
    // Reading the tableau list keeps the seeding result from being optimised away.
    benchmark::DoNotOptimize(feld.z.TableauListe.data());
  }
}
BENCHMARK(BM_Setzen999)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
