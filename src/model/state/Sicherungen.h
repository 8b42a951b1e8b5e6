#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "model/state/FristEnde.h"
#include "model/state/TextDatei.h"

class TDateiablage;

// The numbered backups of a competition, each a folder in "Sicherung" of the
// competition's folder ("007-vor-Aufsteigen-2.Durchgang-1432"). A backup
// holds every file of the competition as it was, except its journal, which
// is never taken back, and the kept copies of damaged files (which stay
// where they are), and a description of its own.
inline constexpr const char* SicherungOrdnerName = "Sicherung";
inline constexpr const char* SicherungInfoName = "Sicherung.txt";

struct TSicherung {
  int Nummer = 0;
  std::string Schritt;  // what it was made before, UTF-8: "vor Aufsteigen 2. Durchgang"
  std::filesystem::path Ordner;
  std::string Zeit;            // "16.12.2026 14:32:05", as the journal writes it
  size_t ProtokollZeilen = 0;  // journal lines written before it
  int Wiederhergestellt = 0;   // made before a restore of this backup; 0 = before a stage step
  // Before a step the program takes by itself when the stage is shown: taking
  // it back alone would only have it taken again.
  bool Selbsttaetig = false;
};

// The complete backups of a competition by number; a folder that a crash
// left half written has no number yet and is not listed.
std::vector<TSicherung> SicherungenLesen(const std::filesystem::path& wettOrdner);

// Copies the competition's files into a temporary folder, flushes every file
// and the folder, and only then gives it its numbered name, made from
// s.Schritt and the time. Fills in number, folder, time and the journal's
// length. A leftover of a crashed backup is removed first. `stoerung`: the
// fault hook of the store the backup is made for.
std::error_code SicherungAnlegen(const std::filesystem::path& wettOrdner, TSicherung& s, TZeitpunkt zeit,
                                 const TDateiStoerung& stoerung);

// Puts the files of the backup back exactly: every one written atomically,
// "Wettbewerb.txt" (the status) last; then the files it does not hold are
// removed. The journal, the kept copies of damaged files and the backups stay.
std::error_code SicherungZurueckspielen(TDateiablage& ablage, const std::filesystem::path& wettOrdner,
                                        const TSicherung& sicherung);
