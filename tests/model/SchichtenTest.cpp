/*
 * Enforces the include layering of the source tree. Verstoesse walks every .h and .cpp file, takes
 * the tree and folder from the first two parts of its relative path, and checks each quoted
 * include with Verstoss. In the model tree it also rejects any angle-bracket include beginning
 * with Q. One test expects no violation in the real sources; the other runs Verstoss over a table
 * of allowed and refused cases.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Layers of each tree, lowest first. A folder may include its own files and
// those of lower layers; folders of the same layer stay apart. The model
// never includes the interface.
const std::map<std::string, int> ModellSchichten = {{"state", 0},  {"participants", 1}, {"pools", 2},
                                                    {"passes", 3}, {"elimination", 4},  {"ablauf", 5},
                                                    {"lesen", 6},  {"print", 7},        {"exchange", 8},
                                                    {"aushang", 8}};
// Participants, pools, passes and elimination share layer 1, so no one of them may include
// another; shell at 3 may include everything below it.
const std::map<std::string, int> OberflaechenSchichten = {{"common", 0},   {"participants", 1}, {"pools", 1},
                                                          {"passes", 1},   {"elimination", 1},  {"print", 2},
                                                          {"exchange", 2}, {"aushang", 2},      {"shell", 3}};

struct TEinbindung {
  std::string Datei;
  int Zeile;
  std::string Ziel;
};

// Why the include breaks the house, or "" when it is allowed.
std::string Verstoss(const std::string& baum, const std::string& ordner, const std::string& ziel) {
  // Traced example: tree "model", folder "passes", target "model/pools/Blatt.h" gives target tree
  // "model" and folder "pools"; pools (2) lies below passes (3), so the include is allowed.
  const auto trenner = ziel.find('/');
  const std::string zielBaum = ziel.substr(0, trenner);
  // A target without '/' leaves find at npos, so substr returns the whole name, e.g. "Blatt.h",
  // which is refused here.
  if (zielBaum != "model" && zielBaum != "ui") return "nennt seinen Baum nicht";
  const auto zweiter = ziel.find('/', trenner + 1);
  if (zweiter == std::string::npos) return "liegt in keinem Ordner";
  const std::string zielOrdner = ziel.substr(trenner + 1, zweiter - trenner - 1);
  if (baum == "model" && zielBaum == "ui") return "das Modell bindet die Oberfläche ein";
  const auto& schichten = zielBaum == "model" ? ModellSchichten : OberflaechenSchichten;
  if (!schichten.count(zielOrdner)) return "unbekannter Ordner " + zielOrdner;
  // Across trees only ui including model gets this far, and it is allowed into any model folder.
  if (baum != zielBaum) return "";  // the interface builds on any part of the model
  if (!schichten.count(ordner)) return "unbekannter Ordner " + ordner;
  if (ordner == zielOrdner) return "";
  // Only strictly lower layers may be included. Equal layers in different folders are refused,
  // e.g. exchange and aushang (both 8), or print including ui/shell (3 is not below 2).
  if (schichten.at(zielOrdner) < schichten.at(ordner)) return "";
  return ordner + " darf " + zielOrdner + " nicht einbinden";
}

std::vector<std::string> Verstoesse(const fs::path& quellen) {
  // Only quoted includes are checked against the layers; angle-bracket includes matter only
  // through QtKopf in the model.
  static const std::regex Einbinden(R"re(^\s*#\s*include\s*"([^"]+)")re");
  static const std::regex QtKopf(R"re(^\s*#\s*include\s*<Q)re");
  std::vector<std::string> gefunden;
  for (const auto& eintrag : fs::recursive_directory_iterator(quellen)) {
    if (!eintrag.is_regular_file()) continue;
    const auto endung = eintrag.path().extension();
    if (endung != ".h" && endung != ".cpp") continue;
    const fs::path relativ = fs::relative(eintrag.path(), quellen);
    // For a file lying directly in a tree, the second part is its own file name, which then counts
    // as the folder.
    auto teil = relativ.begin();
    const std::string baum = teil->string();
    const std::string ordner = std::next(teil)->string();
    std::ifstream datei(eintrag.path());
    std::string zeile;
    for (int nr = 1; std::getline(datei, zeile); ++nr) {
      std::smatch treffer;
      std::string grund;
      if (std::regex_search(zeile, treffer, Einbinden))
        grund = Verstoss(baum, ordner, treffer[1]);
      else if (baum == "model" && std::regex_search(zeile, QtKopf))
        grund = "das Modell bindet Qt ein";
      // Each finding reads "relative path:line: reason", so a failing comparison names the exact
      // include.
      if (!grund.empty()) gefunden.push_back(relativ.string() + ":" + std::to_string(nr) + ": " + grund);
    }
  }
  return gefunden;
}

TEST(Schichten, EveryIncludeOfTheSourcesFollowsTheLayers) {
  EXPECT_EQ(Verstoesse(TIRELO_QUELLEN), std::vector<std::string>{});
}

TEST(Schichten, TheRuleRefusesWhatBreaksTheHouse) {
  struct TFall {
    const char* Baum;
    const char* Ordner;
    const char* Ziel;
    bool Erlaubt;
  };
  const TFall faelle[] = {
      {"model", "passes", "model/pools/Blatt.h", true},      {"model", "pools", "model/passes/Rangliste.h", false},
      {"model", "state", "ui/common/QtText.h", false},       {"model", "print", "model/ablauf/Aufsteigen.h", true},
      {"model", "exchange", "model/aushang/Seite.h", false}, {"model", "pools", "Blatt.h", false},
      {"ui", "pools", "model/passes/Rangliste.h", true},     {"ui", "pools", "ui/common/TFSicht.h", true},
      {"ui", "participants", "ui/passes/TFAufAb.h", false},  {"ui", "print", "ui/shell/TFComp.h", false},
      {"ui", "shell", "ui/print/QtDrucken.h", true},         {"model", "lesen", "model/print/DruckHtml.h", false},
      {"model", "print", "model/lesen/Lesemodell.h", true},
  };
  // On a mismatch the folder and target are printed to show which case failed.
  for (const auto& f : faelle)
    EXPECT_EQ(Verstoss(f.Baum, f.Ordner, f.Ziel).empty(), f.Erlaubt) << f.Ordner << " -> " << f.Ziel;
}

}  // namespace
