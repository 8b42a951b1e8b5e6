/*
 * Checks the journal file. Entries are appended as whole lines made of a 19-character timestamp, a
 * blank and the text. Control codes inside a text become blanks, and reading returns the lines in
 * file order. Reading skips lines without a timestamp, lines cut short and runs of NUL bytes, yet
 * still returns every whole line after them. The selection for display reverses that order and
 * keeps lines whose time or text contains the filter, ignoring letter case, umlauts included.
 */
#include "model/state/Protokoll.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/TempOrdner.h"

namespace fs = std::filesystem;

namespace {

std::string Inhalt(const fs::path& datei) {
  std::ifstream f(datei, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

void Anhaengen(const fs::path& datei, std::string_view bytes) {
  std::ofstream(datei, std::ios::binary | std::ios::app) << bytes;
}

}  // namespace

TEST(Protokoll, AppendsWholeLinesAndReadsThemBackInOrder) {
  TTempOrdner ordner;
  // A fixed instant makes the test independent of the clock. The second entry is 61 seconds later,
  // so the two timestamps differ even at minute precision.
  const auto zeit = std::chrono::system_clock::from_time_t(1'700'000'000);
  ASSERT_FALSE(ProtokollEintragen(ordner.Pfad(), "Teilnehmer hinzugefügt: M\xfcller", zeit));
  ASSERT_FALSE(ProtokollEintragen(ordner.Pfad(), "Runde 3:\tMeyer\nSchulz", zeit + std::chrono::seconds(61)));

  auto zeilen = ProtokollLesen(ordner.Pfad());
  ASSERT_EQ(zeilen.size(), 2u);
  EXPECT_EQ(zeilen[0].Text, "Teilnehmer hinzugefügt: M\xfcller");
  EXPECT_EQ(zeilen[1].Text, "Runde 3: Meyer Schulz");  // control codes never split a line
  EXPECT_EQ(zeilen[0].Zeit.size(), 19u);
  EXPECT_NE(zeilen[0].Zeit, zeilen[1].Zeit);
  // The file only ever grows: the first line stands unchanged at its start.
  std::string datei = Inhalt(ordner.Pfad() / ProtokollDateiName);
  // rfind at position 0 tests a prefix. The first line must stand at the start of the file exactly
  // as time, blank, text and CRLF.
  EXPECT_EQ(datei.rfind(zeilen[0].Zeit + " " + zeilen[0].Text + "\r\n", 0), 0u);
}

TEST(Protokoll, ALineCutByACrashIsLeftOutAndDoesNotSwallowTheNext) {
  TTempOrdner ordner;
  ASSERT_FALSE(ProtokollEintragen(ordner.Pfad(), "erste"));
  // A timestamp cut off without a line end stands for an append broken by a crash. The next entry
  // must still be read as a line of its own.
  Anhaengen(ordner.Pfad() / ProtokollDateiName, "16.12.2026 14:3");
  auto zeilen = ProtokollLesen(ordner.Pfad());
  ASSERT_EQ(zeilen.size(), 1u);
  EXPECT_EQ(zeilen[0].Text, "erste");

  ASSERT_FALSE(ProtokollEintragen(ordner.Pfad(), "nach dem Absturz"));
  zeilen = ProtokollLesen(ordner.Pfad());
  ASSERT_EQ(zeilen.size(), 2u);
  EXPECT_EQ(zeilen[1].Text, "nach dem Absturz");
}

// A power cut during an append can leave NUL bytes where the line should be;
// the program appends on after them. Every whole line after them is read.
TEST(Protokoll, TheLinesAfterTheNulBytesOfAPowerCutAreRead) {
  // Each case replaces the second line with damage: NULs alone, NULs after a cut line, NULs before
  // a line end, or two NUL runs around a cut line. In every case the entries written afterwards
  // must all be read.
  const std::string nul(4096, '\0');
  struct TFall {
    const char* Name;
    std::string Schaden;  // what stands between the first and the third line
  } faelle[] = {
      {"only NUL", nul},
      {"a cut line, then NUL", "16.12.2026 14:32:05 zwei" + nul},
      {"NUL, then a line end", nul + "\r\n"},
      {"two runs around a cut line", nul.substr(0, 7) + "16.12.2026 14:3" + nul},
  };
  for (const auto& f : faelle) {
    TTempOrdner ordner;
    ASSERT_FALSE(ProtokollEintragen(ordner.Pfad(), "erste"));
    Anhaengen(ordner.Pfad() / ProtokollDateiName, f.Schaden);
    ASSERT_FALSE(ProtokollEintragen(ordner.Pfad(), "dritte"));
    ASSERT_FALSE(ProtokollEintragen(ordner.Pfad(), "vierte"));
    std::vector<std::string> texte;
    for (const auto& z : ProtokollLesen(ordner.Pfad())) texte.push_back(z.Text);
    EXPECT_EQ(texte, (std::vector<std::string>{"erste", "dritte", "vierte"})) << f.Name;
  }
}

TEST(Protokoll, AMissingOrForeignFileReadsAsNoLines) {
  TTempOrdner ordner;
  EXPECT_TRUE(ProtokollLesen(ordner.Pfad()).empty());
  // The first line has no timestamp and the second is empty. Only the third, with a valid time, is
  // returned.
  Anhaengen(ordner.Pfad() / ProtokollDateiName, "keine Zeit hier\r\n\r\n01.02.2026 10:00:00 echt\r\n");
  auto zeilen = ProtokollLesen(ordner.Pfad());
  ASSERT_EQ(zeilen.size(), 1u);
  EXPECT_EQ(zeilen[0].Zeit, "01.02.2026 10:00:00");
  EXPECT_EQ(zeilen[0].Text, "echt");
}

// What the journal view shows: newest first, only lines holding the filter in
// their time or text, letter case aside, umlauts too.
TEST(Protokoll, TheSelectionIsNewestFirstAndFiltersWithoutRegardToLetterCase) {
  // The texts are Windows-1252 bytes, so the case-insensitive filter must handle the non-ASCII
  // letters as such.
  const std::vector<TProtokollZeile> zeilen = {{"01.02.2026 10:00:00", "Teilnehmer angemeldet: M\xfcller, Eva"},
                                               {"01.02.2026 10:05:00", "Runde 1: Meyer\x96Schulz V5/D3 (vorher offen)"},
                                               {"02.02.2026 09:00:00", "\xdc" "BERSICHT"}};
  auto texte = [&](std::string_view filter) {
    std::vector<std::string> t;
    // Only the first five characters of each text are compared, which is enough to tell the three
    // lines apart.
    for (const auto& z : ProtokollAuswahl(zeilen, filter)) t.push_back(z.Text.substr(0, 5));
    return t;
  };
  struct TFall {
    std::string_view filter;
    std::vector<std::string> erwartet;
  } faelle[] = {
      {"", {"\xdc" "BERS", "Runde", "Teiln"}},
      {"M\xdcLLER", {"Teiln"}},
      {"\xfc" "bersicht", {"\xdc" "BERS"}},
      {"01.02.2026 10:05", {"Runde"}},
      {"meyer\x96schulz", {"Runde"}},
      {"fehlt", {}},
  };
  for (const auto& f : faelle) EXPECT_EQ(texte(f.filter), f.erwartet) << f.filter;
}
