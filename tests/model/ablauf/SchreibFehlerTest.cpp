// Every stage step against a disk that fails at its n-th write: the step
// says so, the stored stage stays, no file is lost, and a fresh program
// finds the files in agreement with each other.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "AblaufFixture.h"
#include "model/ablauf/Aufsteigen.h"
#include "model/ablauf/Direktausscheid.h"
#include "model/ablauf/Durchgang.h"
#include "model/ablauf/Frist.h"
#include "model/ablauf/Verwerfen.h"
#include "model/elimination/DABaum.h"
#include "model/passes/Rangliste.h"

namespace fs = std::filesystem;

namespace {

// One stage step together with the folder it starts from, the number of writes it makes without a
// fault and the status it must leave; the test then makes each of those writes fail in turn.
struct TSchrittFall {
  const char* wo;
  std::string wettbewerb;
  std::map<std::string, std::string> dateien;
  int schreibungen;          // files the step writes when all goes well, its record included
  std::string statusDanach;  // the stored status after the step without a fault
  // Runs the step; true when it reports success.
  std::function<bool(TZustand&, TDABaum&)> schritt;
};

// What a view does with a step's result: a failure is shown.
bool Gezeigt(TZustand& z, const TSchritt& schritt) {
  // A failed step's message goes to the operator script, so the test can require that every
  // failure is told.
  if (!schritt) z.Bediener.Meldung(schritt.Meldung);
  return bool(schritt);
}

// Reads every plain file of one competition folder into a map from file name to bytes.
std::map<std::string, std::string> Dateien(const fs::path& ordner) {
  std::map<std::string, std::string> inhalt;
  for (const auto& e : fs::directory_iterator(ordner)) {
    if (e.is_directory()) continue;  // the backups
    std::ifstream datei(e.path(), std::ios::binary);
    inhalt[e.path().filename().string()] = std::string(std::istreambuf_iterator<char>(datei), {});
  }
  return inhalt;
}

struct TSchreibFehlerTest : TAblaufFixture {
  std::vector<TSchrittFall> Faelle() {
    const std::string pools = Pools(BeispielPool);
    // The promotion's seeding callback replaces the pool list with one pool of two fencers and
    // accepts; only the outcome Aufgestiegen counts as success.
    auto aufsteigen = [](TZustand& z, TDABaum& baum) {
      return Aufsteigen(z, baum, [&z](int) {
               z.TableauListe = {Pool({"17=", "31="})};
               return true;
             }) == TAufstieg::Aufgestiegen;
    };
    // The fourth field of each case sets how far the test goes: it fails write 1 up to that count,
    // so a count set too low leaves the later writes of the step untested.
    return {
        {"pool confirmed",
         "ARunden=2\r\nDurchg1=4|2\r\nStatus=100\r\n",
         {{"Runden1.txt", pools}},
         3,
         "104",
         [](TZustand& z, TDABaum&) { return Gezeigt(z, PoolsGeaendert(z)); }},
        {"deadline started",
         "ARunden=2\r\nDurchg1=4|2\r\nStatus=104\r\n",
         {{"Runden1.txt", pools}},
         2,
         "108",
         [](TZustand& z, TDABaum&) { return Gezeigt(z, FristStarten(z, 5, std::chrono::system_clock::now())); }},
        {"deadline expired",
         "ARunden=2\r\nDurchg1=4|2\r\nStatus=104\r\n",
         {{"Runden1.txt", pools}},
         2,
         "112",
         [](TZustand& z, TDABaum&) { return Gezeigt(z, FristAbgelaufen(z, false)); }},
        {"ranking made final on the way to it",
         "ARunden=2\r\nDurchg1=4|2\r\nStatus=112\r\n",
         {{"Runden1.txt", pools}},
         3,
         "117",
         [](TZustand& z, TDABaum&) { return Gezeigt(z, PhaseWechseln(z, TPhase::AufAb)); }},
        {"to the ranking view",
         "ARunden=2\r\nDurchg1=4|2\r\nStatus=104\r\n",
         {{"Runden1.txt", pools}},
         2,
         "105",
         [](TZustand& z, TDABaum&) { return Gezeigt(z, PhaseWechseln(z, TPhase::AufAb)); }},
        {"promotion to pass 2",
         "ARunden=2\r\nDurchg1=4|2\r\nStatus=117\r\n",
         {{"Runden1.txt", pools}},
         3,
         "200",
         aufsteigen},
        {"promotion to the DA",
         "ARunden=1\r\nDurchg1=4|4\r\nDirektA=1\r\nStatus=117\r\n",
         {{"Runden1.txt", pools}},
         5,
         "200",
         [](TZustand& z, TDABaum& baum) {
           // Up and down are taken from the loaded pools before the promotion; its seeding
           // callback returns false here.
           AufAbAusTableaus(z);
           return Aufsteigen(z, baum, [](int) { return false; }) == TAufstieg::Aufgestiegen;
         }},
        {"discarding pass 2",
         "ARunden=2\r\nDurchg1=4|2\r\nStatus=200\r\n",
         {{"Runden1.txt", pools}, {"Runden2.txt", Pools({"17=", "31="})}},
         2,
         "117",  // the ranking of pass 1 is final again at once
         [](TZustand& z, TDABaum&) { return Gezeigt(z, StufeVerwerfen(z)); }},
    };
  }
};

}  // namespace

// The figures of the stage steps, with and without a fault.
TEST_F(TSchreibFehlerTest, EveryWriteOfEveryStepMayFail) {
  for (const TSchrittFall& f : Faelle()) {
    // n = 0 is the run without a fault; n from 1 to schreibungen makes the n-th write fail.
    for (int n = 0; n <= f.schreibungen; ++n) {
      for (bool ersetzt : {false, true}) {
        // ersetzt only matters when some write fails, so the fault-free run is done once, not
        // twice.
        if (n == 0 && ersetzt) continue;
        SCOPED_TRACE(std::string(f.wo) + ", write " + std::to_string(n) + (ersetzt ? " replaced" : ""));
        TTempOrdner eigener;
        TBedienerSkript b;
        TZustand zustand{eigener.Pfad(), b};
        TDABaum baum{zustand};
        const fs::path ordnerW = eigener.Pfad() / "Turnier/Wettbewerb1";
        eigener.Schreiben("Turnier/Wettbewerb1/Wettbewerb.txt", "Name3=Florett\r\n" + f.wettbewerb);
        eigener.Schreiben("Turnier/Wettbewerb1/Teilnehmer.txt", Teilnehmer());
        for (const auto& [name, inhalt] : f.dateien) eigener.Schreiben("Turnier/Wettbewerb1/" + name, inhalt);
        // The folder is opened before the fault is planned, so the writes of the opening itself
        // are not counted.
        Oeffnen(zustand);
        const int32_t statusVorher = zustand.WettPara.Status;
        const auto vorher = Dateien(ordnerW);

        SchreibFehlerEinplanen(zustand.Ablage, n, std::errc::no_space_on_device, ersetzt);
        const bool ok = f.schritt(zustand, baum);
        // The fault is cleared straight after the step, so the reading below and the fresh opening
        // work on a normal disk.
        SchreibFehlerEinplanen(zustand.Ablage, 0, {});
        const auto danach = Dateien(ordnerW);
        TKeyValueListe w;
        // The status is judged from the file on disk, which is what a restarted program would
        // find.
        w.Zeilen = ZeilenTrennen(danach.at("Wettbewerb.txt"));

        if (n == 0) {
          EXPECT_TRUE(ok);
          // Without a fault the step must succeed, store its status in file and memory, and tell
          // the operator nothing.
          EXPECT_EQ(w.Lesen("Status"), f.statusDanach);
          EXPECT_EQ(std::to_string(zustand.WettPara.Status), f.statusDanach);
          EXPECT_TRUE(b.Meldungen.empty());
        } else {
          EXPECT_FALSE(ok);
          EXPECT_FALSE(b.Meldungen.empty()) << "the operator is told";
          EXPECT_EQ(zustand.WettPara.Status, statusVorher) << "the stage stays in memory";
          EXPECT_EQ(w.Lesen("Status"), std::to_string(statusVorher)) << "nor on disk";
        }
        // Whether or not a write failed, each file present before the step must still exist and
        // must not be empty.
        for (const auto& [name, inhalt] : vorher) {
          ASSERT_TRUE(danach.count(name)) << name << " is lost";
          EXPECT_FALSE(danach.at(name).empty()) << name;
        }
        // A fresh program over the same folder finds nothing to correct.
        TBedienerSkript neu;
        // A second state over the same folder stands for a restart: any message it gives counts as
        // a failure, and its status must equal the one on disk.
        TZustand wieder{eigener.Pfad(), neu};
        Oeffnen(wieder);
        for (const auto& m : neu.Meldungen) ADD_FAILURE() << m;
        EXPECT_EQ(std::to_string(wieder.WettPara.Status), w.Lesen("Status"));
      }
    }
  }
}
