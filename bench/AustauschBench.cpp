/*
 * Measures the exchange code at its largest size: importing an FIE entry list of 999 fencers into
 * an empty competition, and exporting the results of a fully fenced competition of 999 as XML or
 * CSV. Each benchmark builds its own folder under the temp directory with copies of the catalogue
 * files and removes it at the end. The import puts the competition back before each iteration,
 * outside the timed part. The export folder is built once through three pool passes, a bracket and
 * its final, and then only the export call is timed.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "model/ablauf/Schritt.h"
#include "model/elimination/DABaum.h"
#include "model/exchange/Export.h"
#include "model/exchange/Import.h"
#include "model/state/Zustand.h"
#include "support/StillerBediener.h"

namespace fs = std::filesystem;

namespace {

fs::path NeuerOrdner(const char* name) {
  std::random_device zufall;
  // The random suffix keeps runs apart; if the folder already held the catalogues, copy_file
  // without overwrite options would throw.
  fs::path ordner = fs::temp_directory_path() / (std::string(name) + std::to_string(zufall()));
  fs::create_directories(ordner / "Turnier" / "Wettbewerb1");
  fs::copy_file(fs::path(TIRELO_KATALOG) / "Nationen.txt", ordner / "Nationen.txt");
  fs::copy_file(fs::path(TIRELO_KATALOG) / "Vereine.txt", ordner / "Vereine.txt");
  return ordner;
}

// Binary mode keeps the "\r\n" line ends exactly as written.
void Schreiben(const fs::path& datei, const std::string& inhalt) { std::ofstream(datei, std::ios::binary) << inhalt; }

// An FIE entry list of 999 fencers from 40 nations and 300 clubs.
std::string Meldeliste() {
  // The fixed seed gives the same list on every run, so timings compare between runs.
  std::mt19937 zufall(17);
  std::string xml =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<BaseCompetitionIndividuelle Version=\"3.3\">\n<Tireurs>\n";
  // ID, rank and licence follow i, while name, nation and club are drawn, so many fencers share a
  // nation or a club.
  for (int i = 1; i <= 999; ++i)
    xml += "<Tireur ID=\"" + std::to_string(i) + "\" Nom=\"NACHNAME" + std::to_string(zufall() % 5000) +
           "\" Prenom=\"Vorname" + std::to_string(i) + "\" Nation=\"N" + std::to_string(zufall() % 40) +
           "\" Club=\"Fechtclub " + std::to_string(zufall() % 300) + "\" Classement=\"" + std::to_string(i) +
           "\" Licence=\"L" + std::to_string(i) + "\" Sexe=\"M\" DateNaissance=\"01.01.2000\"/>\n";
  return xml + "</Tireurs>\n<Arbitres/>\n</BaseCompetitionIndividuelle>\n";
}

void BM_Import999(benchmark::State& state) {
  const fs::path ordner = NeuerOrdner("tirelo-import-");
  const fs::path datei = ordner / "meldungen.xml";
  Schreiben(datei, Meldeliste());
  for (auto _ : state) {
    state.PauseTiming();
    // Deleting the participant files and copying the catalogues back over whatever the last
    // iteration left makes every iteration start from the same folder; the check below expects all
    // 999 to be planned as new.
    fs::remove(ordner / "Turnier" / "Wettbewerb1" / "Teilnehmer.txt");
    fs::remove(ordner / "Turnier" / "Wettbewerb1" / "Zusatz.txt");
    fs::copy_file(fs::path(TIRELO_KATALOG) / "Nationen.txt", ordner / "Nationen.txt",
                  fs::copy_options::overwrite_existing);
    fs::copy_file(fs::path(TIRELO_KATALOG) / "Vereine.txt", ordner / "Vereine.txt",
                  fs::copy_options::overwrite_existing);
    // A fresh state is opened on the folder while timing is paused, so only reading the file,
    // planning and executing are measured.
    TStillerBediener bediener;
    TZustand z(ordner, bediener);
    z.NationenLaden();
    z.VereineLaden();
    z.TurnierOeffnen("Turnier");
    z.WettbewerbOeffnen(1);
    state.ResumeTiming();
    TImportPlan plan = ImportPlanen(z, ImportDateiLesen(datei).Zeilen);
    // Success needs 999 new entries and an empty list from ImportAusfuehren; anything else marks
    // the run failed instead of timing a partial import.
    if (plan.Neu.size() != 999 || !ImportAusfuehren(z, plan).empty()) state.SkipWithError("Import fehlgeschlagen");
  }
  fs::remove_all(ordner);
}
BENCHMARK(BM_Import999)->Unit(benchmark::kMillisecond);

// Pools of nine over the fencers 1..n in rank order, each beating those seated after him.
std::vector<TTableau> Pools(int n) {
  std::vector<TTableau> pools;
  // Fencers go in blocks of nine from 1, the last block taking the rest: 999 gives 111 pools, 738
  // gives 82, and 20 would give 9, 9 and 2.
  for (int erster = 1; erster <= n; erster += 9) {
    const int groesse = std::min(9, n - erster + 1);
    TTableau pool;
    for (int i = 1; i <= groesse; ++i) {
      std::string zellen;
      // Cell (i, j) is blank on the diagonal, "V5" above it and below it a defeat with (i + j) % 5
      // touches, so seat 3 against seat 1 reads "D4".
      for (int j = 1; j <= groesse; ++j)
        if (i == j)
          zellen.append("  ");
        else if (i < j)
          zellen.append("V5");
        else
          zellen.append("D").append(std::to_string((i + j) % 5));
      // Seat i beats everyone after him, so in a pool of nine seat 1 has 8 victories and seat 9
      // none; the index is v * 1000 / (size - 1), e.g. seat 3 gives 6 * 1000 / 8 = 750, and max(1,
      // ...) keeps a pool of one from dividing by zero.
      const int v = groesse - i;
      pool.push_back(PoolEintragLesen(
          std::to_string(erster + i - 1) + "=" + zellen + "|" + std::to_string(groesse - 1) + "|" + std::to_string(v) +
          "|25|20|5|" + std::to_string(v * 1000 / std::max(1, groesse - 1)) + "|/" + std::to_string(erster + i - 1)));
    }
    pools.push_back(std::move(pool));
  }
  return pools;
}

void Spielen(TZustand& z, TDABaum& baum, int von, int bis, TDASicht sicht) {
  // Sweeping MaxTableaus times reaches a tableau that only becomes ready after an earlier one's
  // results are taken over; a tableau not ready or already complete is passed over in that sweep.
  for (int runde = 0; runde < TDABaum::MaxTableaus; ++runde)
    for (int k = von; k <= bis; ++k) {
      // Asked, not read: a bracket just loaded has not worked out which tableaux are ready.
      if (!baum.TableauBereit(k) || baum.TableauKomplett(k)) continue;
      const TDATableau& t = baum.Tableau(k);
      for (int32_t n = t.ErstesGefecht; n <= t.LetztesGefecht(); ++n) {
        const TDAGefecht g = z.DAListe.Gefecht(n);
        // Fencer 1 wins 15:8 unless he is no fencer and fencer 2 is one, so a bout against an
        // empty slot always goes to the fencer present.
        const bool eins = IstFechter(g.Fechter1) || !IstFechter(g.Fechter2);
        const TDAErgebnis sieg{'V', 15}, niederlage{'D', 8};
        z.DAListe.Schreiben(
            n, TDAGefecht::MitErgebnissen(g.Fechter1, g.Fechter2, eins ? sieg : niederlage, eins ? niederlage : sieg));
      }
      // The results are taken over only after every bout of the tableau holds one.
      baum.ErgebnisUebernehmen(k, sicht);
    }
}

// 999 fencers through three passes (999, 738, 360) into a DA of 32 with
// repechage and bout for third place, every bout fenced.
fs::path GrossesErgebnisAnlegen() {
  const fs::path ordner = NeuerOrdner("tirelo-export-");
  std::string teilnehmer;
  for (int i = 1; i <= 999; ++i)
    teilnehmer += std::to_string(i) + "," + std::to_string(i) + ",\"Nachname " + std::to_string(i) + "\",Vorname,1,," +
                  std::to_string(i) + ",\" \",1,\" \",0\r\n";
  Schreiben(ordner / "Turnier" / "Wettbewerb1" / "Teilnehmer.txt", teilnehmer);
  // Three passes lead 999 to 738, 738 to 360 and 360 to 32.
  Schreiben(ordner / "Turnier" / "Wettbewerb1" / "Wettbewerb.txt",
            "Waffe=0\r\nTidR=5\r\nDurchg1=999|738\r\nDurchg2=738|360\r\nDurchg3=360|32\r\nARunden=3\r\n"
            "DirektA=2\r\nTiDA=15\r\nHLauf=1\r\nPlatz3=1\r\nStatus=317\r\n");
  TStillerBediener bediener;
  TZustand z(ordner, bediener);
  z.NationenLaden();
  z.VereineLaden();
  z.TurnierOeffnen("Turnier");
  z.WettbewerbOeffnen(1);
  z.TeilnehmerLaden();
  // Each pass stores pools over as many fencers as it starts with, matching the passes in the
  // competition file.
  const int starter[] = {999, 738, 360};
  for (int k = 1; k <= 3; ++k) {
    z.TableauListe = Pools(starter[k - 1]);
    z.TableausSpeichern(k);
  }
  // The 32 promoted are fencers 1 to 32 in rank order, as the pools rank lower numbers higher.
  z.AufAbListe.clear();
  for (int r = 1; r <= 32; ++r) {
    TAufAb zeile;
    zeile.Platz = r;
    zeile.ID = std::to_string(r);
    z.AufAbListe.push_back(zeile);
  }
  TDABaum baum(z);
  baum.DAErstellen();
  if (!StatusSpeichern(z, {4, TStand::Offen, TPhase::Tableaus})) std::abort();
  z.TableausSpeichern(4);
  baum.DALaden();
  // The bracket rows before VariantenZeilen are fenced in the DA view, stored and loaded again
  // before FinalTableausAnlegen lays the final tableaux, which are then fenced in the final view
  // up to Anzahl.
  Spielen(z, baum, 1, baum.VariantenZeilen() - 1, TDASicht::DA);
  baum.DASpeichern();
  baum.DALaden();
  baum.FinalTableausAnlegen();
  Spielen(z, baum, baum.VariantenZeilen(), baum.Anzahl(), TDASicht::Finale);
  baum.DASpeichern();
  // The export measures a finished competition: every tableau fenced, the 32 placed.
  for (int k = 1; k <= baum.Anzahl(); ++k)
    if (!baum.Tableau(k).Komplett) std::abort();
  // At least 32 fencers must hold a final place; otherwise the run aborts rather than time the
  // export of an unfinished competition.
  if (std::count_if(z.TeilnListe.begin(), z.TeilnListe.end(), [](const auto& t) { return t->EndPlatz > 0; }) < 32)
    std::abort();
  if (!StatusSpeichern(z, {5, z.Stand, z.Phase})) std::abort();
  z.TeilnehmerSpeichern();
  return ordner;
}

void BM_Export999(benchmark::State& state) {
  const fs::path ordner = GrossesErgebnisAnlegen();
  // The file extension picks the format: argument 1 writes XML, 0 writes CSV.
  const fs::path ziel = ordner / (state.range(0) ? "ergebnis.xml" : "ergebnis.csv");
  for (auto _ : state)
    if (!ErgebnisseExportieren(ordner, 1, ziel).empty()) state.SkipWithError("Export fehlgeschlagen");
  // The counter reports the size of the file the last iteration wrote.
  state.counters["Bytes"] = double(fs::file_size(ziel));
  fs::remove_all(ordner);
}
BENCHMARK(BM_Export999)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
