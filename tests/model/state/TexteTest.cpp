/*
 * Checks the text helpers: fields by separator, percentage text, strict number parsing, ASCII-only
 * and Windows-1252 upper-casing, conversion between Windows-1252 and UTF-8, and German name order.
 */
#include <gtest/gtest.h>

#include "model/state/Ansi.h"
#include "model/state/Texte.h"

TEST(Feld, PiecesAtSeparator) {
  struct Fall {
    const char* text;
    char c;
    int n;
    const char* erwartet;
  } faelle[] = {
      {"24|18", '|', 2, "18"}, {"24", '|', 2, ""},    {"24|", '|', 2, ""},   {"a||b", '|', 2, ""},
      {"a||b", '|', 3, "b"},   {"a|b|c", '|', 0, ""}, {"", '|', 1, ""},      {"x=1=2", '=', 2, "1"},
      {"a|b|c", '|', 1, "a"},  {"a|b|c", '|', 4, ""}, {"12/3", '/', 2, "3"},
  };
  // Pieces count from 1. Piece n lies after the (n-1)th separator, so n of 0, n past the last
  // piece and an empty piece all give an empty result. For example, "x=1=2" with '=' and n 2 gives
  // "1".
  for (const auto& f : faelle) EXPECT_EQ(Feld(f.text, f.c, f.n), f.erwartet) << f.text << " " << f.n;
  EXPECT_EQ(TeilFeld("24|18", 2), "18");
}

TEST(ProzentText, RoundsHalfUpAndIsEmptyForNoTotal) {
  // The first argument is the total. 1 of 8 is 12.5 percent, which rounds half up to 13; 2 of 3 is
  // 66.7, giving 67. A total of 0 gives an empty text.
  EXPECT_EQ(ProzentText(8, 1), "(13%)");
  EXPECT_EQ(ProzentText(24, 18), "(75%)");
  EXPECT_EQ(ProzentText(3, 2), "(67%)");
  EXPECT_EQ(ProzentText(23, 10), "(43%)");
  EXPECT_EQ(ProzentText(0, 5), "");
}

TEST(ZahlLesen, AcceptsOnlyWholeDecimal32BitNumbers) {
  EXPECT_EQ(ZahlLesen("112"), 112);
  EXPECT_EQ(ZahlLesen("-5"), -5);
  EXPECT_EQ(ZahlLesen("+7"), 7);
  EXPECT_EQ(ZahlLesen(""), std::nullopt);
  EXPECT_EQ(ZahlLesen("1 "), std::nullopt);
  EXPECT_EQ(ZahlLesen("12a"), std::nullopt);
  // 2^32 does not fit in 32 bits and is refused instead of wrapping. A leading sign is accepted,
  // but trailing blanks and letters are not.
  EXPECT_EQ(ZahlLesen("4294967296"), std::nullopt);
  EXPECT_EQ(ZahlOder("x", 5), 5);
}

TEST(GrossAscii, LeavesNonAsciiLettersAlone) {
  // "Öztürk" in Windows-1252: the lower-case ü stays.
  EXPECT_EQ(GrossAscii("\xD6zt\xFCrk"), "\xD6ZT\xFCRK");
  EXPECT_EQ(VergleicheOhneGross("abc", "ABD"), -1);
  EXPECT_TRUE(GleichOhneGross("Status", "status"));
}

TEST(Ansi, RoundTripsWindows1252AndRefusesOtherCharacters) {
  EXPECT_EQ(AnsiNachUtf8("M\xFCller \x80"), "Müller €");
  // Each character that has a Windows-1252 byte maps to it, typographic quotes included. A single
  // character without one makes the whole conversion fail.
  EXPECT_EQ(Utf8NachAnsi("Säbel „x“"), std::optional<std::string>("S\xE4"
                                                                  "bel \x84x\x93"));
  EXPECT_EQ(Utf8NachAnsi("Łódź"), std::nullopt);
}

TEST(Grossbuchstaben, RaisesUmlautsAndKeepsSharpS) {
  const std::pair<const char*, const char*> faelle[] = {
      {"Müller", "MÜLLER"}, {"Krüger", "KRÜGER"}, {"Weiß", "WEIß"}, {"Šimek", "ŠIMEK"}, {"Élodie-ÿ", "ÉLODIE-Ÿ"}};
  // Unlike GrossAscii, Grossbuchstaben also raises accented letters, while ß stays as it is.
  for (const auto& [klein, gross] : faelle) EXPECT_EQ(AnsiNachUtf8(Grossbuchstaben(*Utf8NachAnsi(klein))), gross);
}

TEST(VergleicheDeutsch, SortsNamesAsAGermanListDoes) {
  // Each list is in German order (DIN 5007, variant 1).
  const std::vector<std::vector<const char*>> listen = {
      {"Bäcker", "Becker-Löw"},
      {"Köhler", "Krüger"},
      {"Ohm", "Öztürk", "Zimmermann"},
      {"Maßmann", "Masta"},
      {"de la Cruz", "Dubois", "Écuyer", "Eder"},
      {"Mueller", "Müller", "Muller"},
  };
  for (const auto& liste : listen)
    for (size_t i = 1; i < liste.size(); ++i) {
      // Each neighbouring pair must compare in order in both directions. Umlauts count as their
      // base letters, so Mueller comes before Müller, and Müller ties with Muller.
      const std::string a = *Utf8NachAnsi(liste[i - 1]), b = *Utf8NachAnsi(liste[i]);
      EXPECT_LE(VergleicheDeutsch(a, b), 0) << liste[i - 1] << " / " << liste[i];
      EXPECT_GE(VergleicheDeutsch(b, a), 0) << liste[i] << " / " << liste[i - 1];
    }
  // Equal but for umlauts and letter case: equal keys, so a stable sort keeps the order.
  EXPECT_EQ(VergleicheDeutsch(*Utf8NachAnsi("MÜLLER"), *Utf8NachAnsi("muller")), 0);
}
