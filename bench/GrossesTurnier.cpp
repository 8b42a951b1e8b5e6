/*
 * Writes a whole tournament folder as plain text files: the nation catalogue copied, 300 clubs,
 * and for each of nine competitions its settings, participants and the fenced pools of pass 1. The
 * generator seeded with 2026 makes names, nations, clubs and ranks the same on every call.
 */
#include "GrossesTurnier.h"

#include <fstream>
#include <random>
#include <string>

namespace fs = std::filesystem;

namespace {

void Schreiben(const fs::path& datei, const std::string& inhalt) {
  // Parent folders are made first, so the first file of a competition creates its folder.
  fs::create_directories(datei.parent_path());
  std::ofstream(datei, std::ios::binary) << inhalt;
}

// A fenced pool of nine: fencer i beats everybody seated after him.
std::string Pool(int erster) {
  std::string zeile;
  // One line holds all nine quoted entries, comma separated; seat i has 9 - i victories and index
  // victories * 125, e.g. seat 2 gives 7 and 875, and the trailing number is the seat.
  for (int i = 1; i <= 9; ++i) {
    std::string zellen;
    for (int j = 1; j <= 9; ++j) {
      if (i == j)
        zellen += "  ";
      else if (i < j)
        zellen += "V5";
      else
        zellen.append("D").append(std::to_string((i + j) % 5));
    }
    const int siege = 9 - i;
    if (i > 1) zeile += ',';
    zeile.append("\"").append(std::to_string(erster + i - 1)).append("=").append(zellen).append("|8|");
    zeile.append(std::to_string(siege)).append("|25|20|5|").append(std::to_string(siege * 125));
    zeile.append("|/").append(std::to_string(i)).append("\"");
  }
  return zeile + "\r\n";
}

}  // namespace

fs::path GrossesTurnierAnlegen(const fs::path& basis, int anzahl) {
  std::random_device zufallsquelle;
  fs::path ordner;
  // The loop retries until a new folder is created.
  do ordner = basis / ("tirelo-gross-" + std::to_string(zufallsquelle()));
  while (!fs::create_directory(ordner));
  fs::copy_file(fs::path(TIRELO_KATALOG) / "Nationen.txt", ordner / "Nationen.txt");
  std::string vereine;
  for (int v = 1; v <= 300; ++v) {
    const std::string nummer = std::to_string(v);
    vereine.append(nummer).append("=Fechtclub Nummer ").append(nummer).append("\r\n");
  }
  Schreiben(ordner / "Vereine.txt", vereine);
  std::mt19937 zufall(2026);
  for (int w = 1; w <= 9; ++w) {
    fs::path wettbewerb = ordner / "Turnier" / ("Wettbewerb" + std::to_string(w));
    // Pass sizes use integer division: 999 leads to 749, then 499.
    Schreiben(wettbewerb / "Wettbewerb.txt",
              "Tab=Wettbewerb " + std::to_string(w) +
                  "\r\nName3=Einzel\r\nWaffe=1\r\nTidR=5\r\nDurchg1=" + std::to_string(anzahl) + "|" +
                  std::to_string(anzahl * 3 / 4) + "\r\nDurchg2=" + std::to_string(anzahl * 3 / 4) + "|" +
                  std::to_string(anzahl / 2) + "\r\nARunden=2\r\nDirektA=2\r\nTiDA=15\r\nHLauf=1\r\nStatus=104\r\n");
    std::string teilnehmer;
    // Nations run 1 to 128 and clubs 1 to 300; about two in three fencers get a ranking place from
    // 1 to 999, the rest 0.
    for (int i = 1; i <= anzahl; ++i)
      teilnehmer += std::to_string(i) + "," + std::to_string(i) + ",\"Nachname " + std::to_string(zufall() % 5000) +
                    "\",Vorname," + std::to_string(1 + zufall() % 128) + "," + std::to_string(1 + zufall() % 300) +
                    "," + std::to_string(zufall() % 3 ? 1 + zufall() % 999 : 0) + ",\" \",1,\" \",0\r\n";
    Schreiben(wettbewerb / "Teilnehmer.txt", teilnehmer);
    std::string runden;
    // Only anzahl / 9 pools are written, so fencers beyond a multiple of nine are in none.
    for (int p = 0; p < anzahl / 9; ++p) runden += Pool(1 + 9 * p);
    Schreiben(wettbewerb / "Runden1.txt", runden);
  }
  return ordner;
}
