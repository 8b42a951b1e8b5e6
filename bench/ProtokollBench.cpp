#include <benchmark/benchmark.h>

#include "OffenesTurnier.h"
#include "model/state/Protokoll.h"
#include "model/state/Protokollieren.h"
#include "model/state/TextDatei.h"

namespace {

// A long day's journal, written at once: its lines are not what is measured.
void Vorbelegen(const TZustand& z, const std::function<std::string(int)>& text) {
  std::string zeilen;
  for (int i = 0; i < 5000; ++i) zeilen += "16.12.2026 10:00:00 " + text(i) + "\r\n";
  if (DateiAnhaengen(z.WettbewerbPfad() / ProtokollDateiName, zeilen)) std::abort();
}

}  // namespace

// One journal line of a confirmed pool at 999 fencers: the changed bout
// composed with both results and names, appended and flushed to a journal
// that already holds a long day's lines.
static void BM_ProtokollZeile(benchmark::State& state) {
  TOffenesTurnier t;
  Vorbelegen(t.z, [](int) { return "Teilnehmer angemeldet: Meyer, Jan (GER, Fc Tauberbischofsheim)"; });
  const TTableau& pool = t.z.TableauListe[0];
  const std::string id1 = pool[0].ID, id2 = pool[1].ID;
  for (auto _ : state)
    Protokollieren(t.z, RundeText(1) + GefechtAenderung(t.z, id1, id2, "V5", "D3", "D4", "V5"));
  if (!t.z.ProtokollStoerung.empty()) state.SkipWithError(t.z.ProtokollStoerung.c_str());
}
BENCHMARK(BM_ProtokollZeile)->Unit(benchmark::kMillisecond);

// The journal view at a filter key: the whole journal of 5000 lines read and filtered.
static void BM_ProtokollFiltern(benchmark::State& state) {
  TOffenesTurnier t;
  Vorbelegen(t.z, [](int i) { return RundeText(i % 111 + 1) + "Meyer\x96Schulz V5/D3 (vorher offen)"; });
  for (auto _ : state) benchmark::DoNotOptimize(ProtokollAuswahl(ProtokollLesen(t.z.WettbewerbPfad()), "MEYER"));
}
BENCHMARK(BM_ProtokollFiltern)->Unit(benchmark::kMillisecond);
