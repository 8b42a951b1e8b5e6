/*
 * Tests the line format of a bout list. DAZeileLesen splits
 * "number=fencer1|fencer2|result1|result2|" into a numbered entry, and DAZeileText writes it back
 * byte for byte. TDAListe holds every line of a file, finds a bout by the first line with its
 * number, and on a write replaces that line or appends a new one. A result is a letter and exactly
 * two digits. Lines the program would not write itself are kept raw and damaged ones are flagged,
 * so writing never loses what was read. It also covers which bouts count as decided and which
 * writes are refused.
 */
#include <gtest/gtest.h>

#include "model/state/DAListe.h"

namespace {

using TForm = TDAGefecht::TForm;

// One file line and what reading it must yield. A nummer of 0 marks a line that no bout is looked
// up by, and an empty text stands for an absent fencer or result.
struct TZeilenFall {
  const char* zeile;
  int32_t nummer;
  const char* fechter1;
  const char* fechter2;
  const char* ergebnis1;
  const char* ergebnis2;
  bool roh;  // kept as it was read rather than written from the bout
  // Set when a part of the line could not be read, as V5 in "15=101|116|V5|D04|" or the trailing x
  // in line "18=". Each such line is also kept raw.
  bool beschaedigt;
};

}  // namespace

TEST(DAZeile, EveryLineReadsAsABoutAndWritesBackAsItWas) {
  const TZeilenFall faelle[] = {
      // What the program writes itself: the bout gives the line back.
      {"1=101|116|V10|D04|", 1, "101", "116", "V10", "D04", false, false},
      {"2=109|108", 2, "109", "108", "", "", false, false},
      {"3=105|112|", 3, "105", "112", "", "", false, false},
      {"4=113|104|||", 4, "113", "104", "", "", false, false},
      {"5=|", 5, "", "", "", "", false, false},
      {"6=0|102|D00|V10|", 6, "0", "102", "D00", "V10", false, false},
      {"7=|0|", 7, "", "0", "", "", false, false},
      {"8=101|116||D04|", 8, "101", "116", "", "D04", false, false},
      {"14=||", 14, "", "", "", "", false, false},
      {"60=\xc4=b|c|", 60, "\xc4=b", "c", "", "", false, false},
      // Spellings an older file or a hand may hold: read in full, kept as they are.
      {"9=", 9, "", "", "", "", true, false},
      {"10=101", 10, "101", "", "", "", true, false},
      {"11=101|116|V10", 11, "101", "116", "V10", "", true, false},
      {"12=101|116|V10|D04", 12, "101", "116", "V10", "D04", true, false},
      {"13=101|116|V10|D04||", 13, "101", "116", "V10", "D04", true, false},
      // Damaged: read as far as they go, kept as they are.
      {"15=101|116|V5|D04|", 15, "101", "116", "", "D04", true, true},
      {"16=101|116|v10|d04|", 16, "101", "116", "", "", true, true},
      {"17=101|116|V100|D04|", 17, "101", "116", "", "D04", true, true},
      {"18=101|116|V10|D04|x", 18, "101", "116", "V10", "D04", true, true},
      // No bout is looked up by these lines.
      {"01=101|116|", 0, "", "", "", "", true, true},
      {"+1=101|116|", 0, "", "", "", "", true, true},
      {"0=101|116|", 0, "", "", "", "", true, true},
      {"99999999999=101|116|", 0, "", "", "", "", true, true},
      {"Kopfzeile", 0, "", "", "", "", true, true},
      {"", 0, "", "", "", "", true, false},
  };
  for (const TZeilenFall& f : faelle) {
    const TDAEintrag e = DAZeileLesen(f.zeile);
    EXPECT_EQ(e.Nummer, f.nummer) << f.zeile;
    EXPECT_EQ(e.Gefecht.Fechter1, f.fechter1) << f.zeile;
    EXPECT_EQ(e.Gefecht.Fechter2, f.fechter2) << f.zeile;
    EXPECT_EQ(DAErgebnisText(e.Gefecht.Ergebnis1), f.ergebnis1) << f.zeile;
    EXPECT_EQ(DAErgebnisText(e.Gefecht.Ergebnis2), f.ergebnis2) << f.zeile;
    EXPECT_EQ(e.Roh.has_value(), f.roh) << f.zeile;
    EXPECT_EQ(e.Beschaedigt, f.beschaedigt) << f.zeile;
    // Every line, raw or not, must come back exactly as read. For a damaged line the fields alone
    // could not give it, so the kept text is what is written.
    EXPECT_EQ(DAZeileText(e), f.zeile);
    // Written from the bout alone, a line the program writes comes back the same.
    if (!f.roh) {
      // Rebuilt without the kept text, the form stored in the bout decides the spelling. That is
      // how "2=109|108" with no trailing bar and "3=105|112|" with one stay apart.
      EXPECT_EQ(DAZeileText({e.Nummer, e.Gefecht, std::nullopt, false}), f.zeile);
    }
  }
}

TEST(DAZeile, TheBoutsBuiltInMemorySpellTheirFormsAsTheFileDoes) {
  const TDAErgebnis v15{'V', 15}, d07{'D', 7};
  // KampflosEntschieden gives the points to the side that is not "0" and D00 to the "0" side; with
  // both "0", the first side takes the points.
  const std::pair<TDAGefecht, const char*> faelle[] = {
      {TDAGefecht::Frei(), "1=|"},
      {TDAGefecht::Getauscht("12", "0"), "1=12|0"},
      {TDAGefecht::Besetzt("12", "0"), "1=12|0|"},
      {TDAGefecht::Besetzt("", ""), "1=||"},
      {TDAGefecht::MitErgebnissen("12", "7", v15, d07), "1=12|7|V15|D07|"},
      {TDAGefecht::MitErgebnissen("12", "7", {}, {}), "1=12|7|||"},
      {*TDAGefecht::KampflosEntschieden("12", "0", 15), "1=12|0|V15|D00|"},
      {*TDAGefecht::KampflosEntschieden("0", "12", 5), "1=0|12|D00|V05|"},
      {*TDAGefecht::KampflosEntschieden("0", "0", 5), "1=0|0|V05|D00|"},
  };
  for (const auto& [gefecht, zeile] : faelle) {
    TDAListe liste;
    ASSERT_TRUE(liste.Schreiben(1, gefecht)) << zeile;
    EXPECT_EQ(liste.Zeilen(), std::vector<std::string>{zeile});
    // Read back, it is the same bout.
    EXPECT_EQ(TDAListe::Lesen(liste.Zeilen()), liste) << zeile;
  }
  // With neither side "0" there is no walkover, so no bout is returned.
  EXPECT_FALSE(TDAGefecht::KampflosEntschieden("12", "7", 5));
}

TEST(DAGefecht, OnlyTwoKnownFencersWithAVictoryAndADefeatDecideABout) {
  const TDAErgebnis v10{'V', 10}, d04{'D', 4}, v04{'V', 4};
  EXPECT_TRUE(TDAGefecht::MitErgebnissen("1", "2", v10, d04).Entschieden());
  // "0" still counts as a fencer here, unlike the empty string in the case below.
  EXPECT_TRUE(TDAGefecht::MitErgebnissen("1", "0", v10, {'D', 0}).Entschieden());
  EXPECT_FALSE(TDAGefecht::MitErgebnissen("1", "2", v10, v04).Entschieden());
  EXPECT_FALSE(TDAGefecht::MitErgebnissen("1", "2", v10, {}).Entschieden());
  EXPECT_FALSE(TDAGefecht::MitErgebnissen("", "2", v10, d04).Entschieden());
  // Three digits are written, yet they never read back as a result.
  EXPECT_FALSE(TDAGefecht::MitErgebnissen("1", "2", {'V', 100}, d04).Entschieden());

  // The winner follows the results, not the order: with D04 first and V10 second, "2" wins.
  const TDAGefecht zweiterSiegt = TDAGefecht::MitErgebnissen("1", "2", d04, v10);
  EXPECT_EQ(zweiterSiegt.Sieger(), "2");
  EXPECT_EQ(zweiterSiegt.Verlierer(), "1");
}

TEST(DAListe, ABoutIsTheFirstLineWithItsNumberAndWritingKeepsEveryOtherLine) {
  const std::vector<std::string> datei = {"Kopfzeile", "1=101|116|V5|D04|", "", "2=109|108", "1=103|104|", "01=9|9|"};
  // Lesen keeps the head and the blank line too, so Zeilen gives the file back and Anzahl counts
  // all six lines, not bouts.
  TDAListe liste = TDAListe::Lesen(datei);
  EXPECT_EQ(liste.Zeilen(), datei);
  EXPECT_EQ(liste.Anzahl(), datei.size());
  // Bout 1 is the damaged first "1=" line; the later "1=103|104|" is never found, and "01=" is not
  // bout 1.
  EXPECT_EQ(liste.Gefecht(1).Fechter1, "101");
  EXPECT_FALSE(liste.Gefecht(1).Entschieden());
  EXPECT_EQ(liste.Gefecht(3), TDAGefecht::Frei());
  EXPECT_EQ(liste.Eintrag(3), nullptr);

  // The damaged first bout 1 goes; the second line with its number, the head and the blank line stay.
  ASSERT_TRUE(liste.Schreiben(1, TDAGefecht::MitErgebnissen("101", "116", {'V', 5}, {'D', 4})));
  // Number 7 has no line yet, so it is appended at the end while every other line keeps its place.
  ASSERT_TRUE(liste.Schreiben(7, TDAGefecht::Besetzt("0", "")));
  EXPECT_EQ(liste.Zeilen(), (std::vector<std::string>{"Kopfzeile", "1=101|116|V05|D04|", "", "2=109|108", "1=103|104|",
                                                      "01=9|9|", "7=0||"}));
  EXPECT_TRUE(liste.Gefecht(1).Entschieden());
  EXPECT_FALSE(liste.Eintrag(1)->Beschaedigt);
}

TEST(DAListe, AWriteThatWouldBreakTheLineIsRefused) {
  const TDAListe vorher = TDAListe::Lesen({"1=101|116|"});
  // A bar, a carriage return or a NUL in a fencer would break the line format, so Schreiben
  // refuses and the list stays equal to before.
  for (const TDAGefecht& gefecht : {TDAGefecht::Besetzt("1|2", "3"), TDAGefecht::Besetzt("1", "2\r"),
                                    TDAGefecht::Besetzt("1", std::string(1, '\0'))}) {
    TDAListe liste = vorher;
    EXPECT_FALSE(liste.Schreiben(1, gefecht)) << gefecht.Fechter1 << gefecht.Fechter2;
    EXPECT_EQ(liste, vorher);
  }
  TDAListe liste = vorher;
  // Number 0 is refused as well, since no line is ever looked up by it.
  EXPECT_FALSE(liste.Schreiben(0, TDAGefecht::Besetzt("1", "2")));
  EXPECT_EQ(liste, vorher);
}

TEST(DAListe, ABoutIsLaidOutOnceItsLineHoldsMoreThanTheFreeBout) {
  // Only the free bout "1=|" and the bare "2=" are not laid out. Any further field, even an empty
  // one as in "3=||", lays the bout out, and a number with no line never is.
  const TDAListe liste = TDAListe::Lesen({"1=|", "2=", "3=||", "4=1|2|", "5=|||||"});
  EXPECT_FALSE(liste.Angelegt(1));
  EXPECT_FALSE(liste.Angelegt(2));
  EXPECT_TRUE(liste.Angelegt(3));
  EXPECT_TRUE(liste.Angelegt(4));
  EXPECT_TRUE(liste.Angelegt(5));
  EXPECT_FALSE(liste.Angelegt(6));
}

TEST(DAErgebnis, TheTextIsALetterAndExactlyTwoDigits) {
  EXPECT_EQ(DAErgebnisLesen("V05"), (TDAErgebnis{'V', 5}));
  EXPECT_EQ(DAErgebnisLesen("D15"), (TDAErgebnis{'D', 15}));
  // Only V or D followed by exactly two digits reads as a result: no lowercase, no third digit, no
  // leading space.
  for (const char* text : {"", "V", "V5", "V050", "v05", "X05", "V0a", " V05"})
    EXPECT_FALSE(DAErgebnisLesen(text)) << text;
  EXPECT_EQ(DAErgebnisText({'V', 5}), "V05");
  EXPECT_EQ(DAErgebnisText({'D', 0}), "D00");
  // An absent result writes as empty text, which keeps empty result fields the same when written
  // back.
  EXPECT_EQ(DAErgebnisText({}), "");
}
