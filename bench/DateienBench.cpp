#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

#include "OffenesTurnier.h"
#include "model/ablauf/Aenderung.h"
#include "model/passes/Rangliste.h"
#include "model/state/Protokoll.h"
#include "model/state/Protokollieren.h"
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

// The writes of a confirmed pool of 999 as one transaction: the pool file and
// the competition file staged, the record, the renames (status file last),
// the journal line; beside it the raw writes of the same bytes, each with its
// flush and the journal line appended, the floor any safe store pays.
void BM_ErgebnisTransaktion(benchmark::State& state) {
  TOffenesTurnier t;
  for (auto _ : state) {
    const TSchritt schritt = Aendern(t.z, [&]() -> TSchritt {
      if (!t.z.TableausSpeichern(1) || !t.z.WettbewerbSpeichern()) return Gescheitert("nicht gespeichert");
      Protokollieren(t.z, "Runde 1: bestätigt ohne Änderung");
      return {};
    });
    if (!schritt) std::abort();
  }
}
BENCHMARK(BM_ErgebnisTransaktion)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ErgebnisRohSchreiben(benchmark::State& state) {
  TOffenesTurnier t;
  std::vector<std::string> pools;
  for (const TTableau& pool : t.z.TableauListe) pools.push_back(PoolZeileSchreiben(pool));
  const std::string poolBytes = ZeilenVerbinden(pools);
  const std::string wettBytes = ZeilenVerbinden(t.z.WettListe.Zeilen);
  const std::string zeile = ProtokollZeileBauen("Runde 1: bestätigt ohne Änderung") + "\r\n";
  const fs::path ordner = t.z.WettbewerbPfad();
  for (auto _ : state) {
    RohSchreiben(ordner / "Runden.roh", poolBytes);
    RohSchreiben(ordner / "Wettbewerb.roh", wettBytes);
    int fd = ::open((ordner / "Protokoll.roh").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd < 0 || ::write(fd, zeile.data(), zeile.size()) != ssize_t(zeile.size())) std::abort();
    ::fsync(fd);
    ::close(fd);
  }
}
BENCHMARK(BM_ErgebnisRohSchreiben)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
