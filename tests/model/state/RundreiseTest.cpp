#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/Rundreise.h"

namespace fs = std::filesystem;

namespace {

std::map<std::string, std::string> Dateien(const fs::path& ordner) {
  std::map<std::string, std::string> dateien;
  for (const auto& e : fs::recursive_directory_iterator(ordner)) {
    if (!e.is_regular_file() || e.path().extension() != ".txt") continue;
    std::ifstream ein(e.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << ein.rdbuf();
    dateien[e.path().string()] = bytes.str();
  }
  return dateien;
}

}  // namespace

// The program's files shipped and kept as fixtures come back from their
// records as they are; the whole-run test does the same for every folder of a run.
TEST(Rundreise, EveryFixtureReadsAndWritesBackByteForByte) {
  for (const fs::path& ordner : {fs::path(TIRELO_FIXTURES), fs::path(TIRELO_KATALOG)}) {
    const auto dateien = Dateien(ordner);
    ASSERT_FALSE(dateien.empty()) << ordner;
    EXPECT_EQ(RundreiseAbweichungen(dateien, true), (std::map<std::string, std::string>{})) << ordner;
  }
}

// Pools and bouts edited by hand keep what the program would write differently.
TEST(Rundreise, HandEditedPoolsAndBoutsComeBackAsTheyWere) {
  const std::map<std::string, std::string> dateien = {
      {"W/Runden1.txt", "\"7=V5D3  V5|3|2|13|9|4|667|/2\",8=+1|0|0|0|0|0|0|,9=,10=01|x|\r\n"},
      {"W/DA.txt", "01=7|8|V15|D3|\r\n1=7|8|v15|D03|\r\n\r\n2=|\r\n"},
  };
  EXPECT_EQ(RundreiseAbweichungen(dateien, false), (std::map<std::string, std::string>{}));
}
