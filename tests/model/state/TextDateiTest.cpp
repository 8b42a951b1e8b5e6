#include <gtest/gtest.h>

#include "model/state/TextDatei.h"
#include "support/TempOrdner.h"

using Zeilen = std::vector<std::string>;

TEST(TextDatei, SplitsAtEveryKindOfLineEndAndStopsAtNul) {
  EXPECT_EQ(ZeilenTrennen("a\r\nb\rc\nd"), (Zeilen{"a", "b", "c", "d"}));
  EXPECT_EQ(ZeilenTrennen("a\r\n\r\nb\r\n"), (Zeilen{"a", "", "b"}));
  EXPECT_EQ(ZeilenTrennen("a\nb\0c\nd"), (Zeilen{"a", "b"}));
  EXPECT_EQ(ZeilenTrennen(""), Zeilen{});
  EXPECT_EQ(ZeilenVerbinden({"a", ""}), "a\r\n\r\n");
}

TEST(TextDatei, WritesCrLfAndReplacesAtomically) {
  TTempOrdner ordner;
  auto datei = ordner.Pfad() / "x.txt";
  ordner.Schreiben("x.txt", "alt\n");
  ASSERT_FALSE(TextDateiSchreiben(datei, {"neu", "zwei"}));
  EXPECT_EQ(ordner.Lesen("x.txt"), "neu\r\nzwei\r\n");
  EXPECT_FALSE(ordner.Existiert("x.txt.neu"));
}

TEST(TextDatei, FailedWriteLeavesTheOldFile) {
  TTempOrdner ordner;
  ordner.Schreiben("x.txt", "alt\r\n");
  // A folder where the temporary file must go makes the write fail for every user.
  std::filesystem::create_directory(ordner.Pfad() / "x.txt.neu");
  EXPECT_TRUE(TextDateiSchreiben(ordner.Pfad() / "x.txt", {"neu"}));
  EXPECT_EQ(ordner.Lesen("x.txt"), "alt\r\n");
}

TEST(TextDatei, ReadsMissingAndTooLargeFilesAsSuch) {
  TTempOrdner ordner;
  auto fehlt = TextDateiLesen(ordner.Pfad() / "fehlt.txt");
  EXPECT_FALSE(fehlt.Vorhanden);
  ordner.Schreiben("gross.txt", std::string(MaxDateiGroesse + 1, 'a'));
  auto gross = TextDateiLesen(ordner.Pfad() / "gross.txt");
  EXPECT_TRUE(gross.Vorhanden);
  EXPECT_TRUE(gross.Fehler);
}
