/*
 * Checks that a document title becomes a file name. Characters a file name cannot hold turn into
 * single spaces, and path parts, trailing dots and control characters are dropped. A blank title
 * falls back to the given default, and long names are cut on a character boundary.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

#include "model/state/Dateiname.h"

namespace {

TEST(Dateiname, LeavesOutWhatAFileNameCannotHold) {
  auto ausTitel = [](std::string_view titel) { return Dateiname(DateinamenTeil(titel), "Dokument"); };
  const std::pair<const char*, const char*> faelle[] = {{"Auf- / Absteiger", "Auf- Absteiger"},
                                                        {"Setzliste", "Setzliste"},
                                                        {"a:b*c?\"d<e>f|g\\h", "a b c d e f g h"},
                                                        {"../geheim", "geheim"},
                                                        {" \t ", "Dokument"},
                                                        {"Tableau Runde 2", "Tableau Runde 2"},
                                                        {"Degen.", "Degen"},
                                                        {"Säbel\u0085\x7f Damen", "Säbel Damen"}};
  for (const auto& [titel, name] : faelle) EXPECT_EQ(ausTitel(titel), name) << titel;
  // Cut to a length every file system takes, never inside a character.
  std::string lang = ausTitel(std::string(199, 'x') + "ä" + std::string(100, 'y'));
  EXPECT_EQ(lang, std::string(199, 'x'));
}

}  // namespace
