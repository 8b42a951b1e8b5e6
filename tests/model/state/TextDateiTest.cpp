/*
 * Checks the text file layer. Lines are split at CRLF, CR or LF, and splitting stops at a NUL;
 * joining ends every line with CRLF. A write replaces the whole file in one step, including a
 * rename step, and leaves no extra file behind. A write can be given the file identity as read and
 * then refuses with FremdGeaendert if the file on disk no longer has it. A fault hook lets a test
 * make one step fail.
 */
#include <gtest/gtest.h>

#include "model/state/TextDatei.h"
#include "support/TempOrdner.h"

using Zeilen = std::vector<std::string>;

TEST(TextDatei, SplitsAtEveryKindOfLineEndAndStopsAtNul) {
  EXPECT_EQ(ZeilenTrennen("a\r\nb\rc\nd"), (Zeilen{"a", "b", "c", "d"}));
  // A trailing line end adds no empty last line, while an empty line between two others is kept.
  EXPECT_EQ(ZeilenTrennen("a\r\n\r\nb\r\n"), (Zeilen{"a", "", "b"}));
  // Everything from the NUL on is dropped, including the later line d.
  EXPECT_EQ(ZeilenTrennen("a\nb\0c\nd"), (Zeilen{"a", "b"}));
  EXPECT_EQ(ZeilenTrennen(""), Zeilen{});
  // Joining ends every line with CRLF, the last one and empty ones too.
  EXPECT_EQ(ZeilenVerbinden({"a", ""}), "a\r\n\r\n");
}

TEST(TextDatei, AControlCodeInAHandEditedFileIsReadAsTypedInputAndTheFileCanBeWrittenAgain) {
  // A tab becomes a blank, other codes are left out, as in a field.
  EXPECT_EQ(ZeilenTrennen("1,0,\"von\tBerg\",\x01x\r\n"), Zeilen{"1,0,\"von Berg\",x"});
  TTempOrdner ordner;
  ordner.Schreiben("Teilnehmer.txt", "1,0,\"von\tBerg\"\r\n");
  TDateiInhalt inhalt = TextDateiLesen(ordner.Pfad() / "Teilnehmer.txt");
  EXPECT_FALSE(TextDateiSchreiben(ordner.Pfad() / "Teilnehmer.txt", inhalt.Zeilen));
  EXPECT_EQ(ordner.Lesen("Teilnehmer.txt"), "1,0,\"von Berg\"\r\n");
}

TEST(TextDatei, WritesCrLfAndReplacesAtomically) {
  TTempOrdner ordner;
  auto datei = ordner.Pfad() / "x.txt";
  ordner.Schreiben("x.txt", "alt\n");
  ASSERT_FALSE(TextDateiSchreiben(datei, {"neu", "zwei"}));
  EXPECT_EQ(ordner.Lesen("x.txt"), "neu\r\nzwei\r\n");
  // Exactly one directory entry remains, so the replacement leaves no temporary file behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ordner.Pfad()), {}), 1);
}

TEST(TextDatei, FailedWriteLeavesTheOldFile) {
  TTempOrdner ordner;
  ordner.Schreiben("x.txt", "alt\r\n");
  // The hook is asked at each step with its path and fails only the rename. The old content and
  // the single directory entry then show that the failed write left nothing behind.
  const TDateiStoerung umbenennenScheitert = [](TDateiSchritt s, const std::filesystem::path&) {
    return s == TDateiSchritt::Umbenennen ? std::make_error_code(std::errc::io_error) : std::error_code();
  };
  std::error_code ec = TextDateiSchreiben(ordner.Pfad() / "x.txt", {"neu"}, nullptr, nullptr, umbenennenScheitert);
  EXPECT_EQ(ec, std::errc::io_error);
  EXPECT_EQ(ordner.Lesen("x.txt"), "alt\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ordner.Pfad()), {}), 1);
}

TEST(TextDatei, TheIdentityOfTheFileReadGuardsTheReplacement) {
  TTempOrdner ordner;
  auto datei = ordner.Pfad() / "x.txt";
  ordner.Schreiben("x.txt", "alt\r\n");
  TDateiInhalt gelesen = TextDateiLesen(datei);
  EXPECT_EQ(gelesen.Kennung, DateiKennung(datei));
  TDateiKennung geschrieben;
  // Handing in the identity read and a place for the new one lets the next write check against
  // what this write produced.
  ASSERT_FALSE(TextDateiSchreiben(datei, {"eigen"}, &gelesen.Kennung, &geschrieben));
  EXPECT_EQ(geschrieben, DateiKennung(datei));
  // Now someone else writes: the older identity no longer matches.
  ordner.Schreiben("x.txt", "fremd\r\n");
  EXPECT_EQ(TextDateiSchreiben(datei, {"eigen2"}, &geschrieben), TDateiFehler::FremdGeaendert);
  EXPECT_EQ(ordner.Lesen("x.txt"), "fremd\r\n");
  // A file that was missing when read and stands there now is someone else's too.
  TDateiKennung fehlte;
  // A default identity stands for a file that was missing when read, so a file present now counts
  // as changed by someone else.
  EXPECT_EQ(TextDateiSchreiben(datei, {"eigen3"}, &fehlte), TDateiFehler::FremdGeaendert);
}

TEST(TextDatei, ReadsMissingAndTooLargeFilesAsSuch) {
  TTempOrdner ordner;
  auto fehlt = TextDateiLesen(ordner.Pfad() / "fehlt.txt");
  EXPECT_FALSE(fehlt.Vorhanden);
  // At one byte over MaxDateiGroesse, the file is reported as present but with an error instead of
  // being read.
  ordner.Schreiben("gross.txt", std::string(MaxDateiGroesse + 1, 'a'));
  auto gross = TextDateiLesen(ordner.Pfad() / "gross.txt");
  EXPECT_TRUE(gross.Vorhanden);
  EXPECT_TRUE(gross.Fehler);
}
