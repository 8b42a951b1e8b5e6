/*
 * Tests the name helpers on Windows-1252 text. Kapitalisiert raises the first letter after each
 * blank, hyphen or dot and leaves all other letters unchanged. GleichOhneGrossschreibung compares
 * two texts while ignoring letter case.
 */
#include <gtest/gtest.h>

#include "model/participants/Namen.h"

TEST(Namen, CapitalisesWordStartsAndLowersNothing) {
  struct Fall {
    const char* eingabe;
    const char* erwartet;
  } faelle[] = {
      {"hans-peter", "Hans-Peter"},
      {"van der berg", "Van Der Berg"},
      {"mcDONALD", "McDONALD"},
      {"st.pauli", "St.Pauli"},
      {"\xE4rger", "\xC4rger"},                        // ärger
      {"m\xFCller-\xF6tztal", "M\xFCller-\xD6tztal"},  // müller-ötztal
      {"\xE9lise \xFFves", "\xC9lise \x9Fves"},        // élise ÿves
      {"\xDF.x", "\xDF.X"},                            // ß has no single capital
      {"a  b--c", "A  B--C"},
      {"", ""},
  };
  for (const auto& f : faelle) EXPECT_EQ(Kapitalisiert(f.eingabe), f.erwartet) << f.eingabe;
}

TEST(Namen, CaseFoldCoversWindows1252Letters) {
  EXPECT_TRUE(GleichOhneGrossschreibung("\x9A\x9C\x9E\xFFz\xB5", "\x8A\x8C\x8E\x9FZ\xB5"));  // šœžÿzµ
  EXPECT_FALSE(GleichOhneGrossschreibung("\xF7", "\xD7"));  // ÷ is no letter, × neither
  EXPECT_TRUE(GleichOhneGrossschreibung("tsv m\xFCnchen", "TSV M\xDCNCHEN"));
  // Letter case is the only difference ignored, so a trailing blank makes the texts unequal.
  EXPECT_FALSE(GleichOhneGrossschreibung("TSV", "TSV "));
}
