#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

#include "OffenesTurnier.h"
#include "model/passes/Rangliste.h"
#include "model/state/TextDatei.h"

namespace fs = std::filesystem;

namespace {

// What writing the same bytes costs at the least: one write and a flush to disk.
void RohSchreiben(const fs::path& datei, const std::string& bytes) {
  int fd = ::open(datei.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != ssize_t(bytes.size())) std::abort();
  ::fsync(fd);
  ::close(fd);
}

void BM_WettbewerbOeffnen(benchmark::State& state) {
  TOffenesTurnier t;
  for (auto _ : state) {
    t.z.WettbewerbOeffnen(5);
    t.z.TeilnehmerLaden();
    t.z.TableausLaden(1);
  }
}
BENCHMARK(BM_WettbewerbOeffnen)->Unit(benchmark::kMillisecond);

void BM_TeilnehmerLaden(benchmark::State& state) {
  TOffenesTurnier t;
  for (auto _ : state) t.z.TeilnehmerLaden();
}
BENCHMARK(BM_TeilnehmerLaden)->Unit(benchmark::kMillisecond);

void BM_TeilnehmerSpeichern(benchmark::State& state) {
  TOffenesTurnier t;
  for (auto _ : state) t.z.TeilnehmerSpeichern();
}
BENCHMARK(BM_TeilnehmerSpeichern)->Unit(benchmark::kMillisecond);

void BM_TeilnehmerRohSchreiben(benchmark::State& state) {
  TOffenesTurnier t;
  std::string bytes = ZeilenVerbinden(TextDateiLesen(t.z.WettbewerbPfad() / "Teilnehmer.txt").Zeilen);
  for (auto _ : state) RohSchreiben(t.z.WettbewerbPfad() / "Teilnehmer.roh", bytes);
}
BENCHMARK(BM_TeilnehmerRohSchreiben)->Unit(benchmark::kMillisecond);

void BM_Rangliste999(benchmark::State& state) {
  TOffenesTurnier t;
  for (auto _ : state) BildeAufAbsteiger(t.z);
}
BENCHMARK(BM_Rangliste999)->Unit(benchmark::kMillisecond);

void BM_TableausRohSchreiben(benchmark::State& state) {
  TOffenesTurnier t;
  std::string bytes = ZeilenVerbinden(TextDateiLesen(t.z.RundenDatei(1)).Zeilen);
  for (auto _ : state) RohSchreiben(t.z.WettbewerbPfad() / "Runden.roh", bytes);
}
BENCHMARK(BM_TableausRohSchreiben)->Unit(benchmark::kMillisecond);

}  // namespace
