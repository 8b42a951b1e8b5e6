#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "model/state/FristEnde.h"
#include "model/state/TextDatei.h"

// The journal of a competition (in its folder) or of the tournament: one line
// per change, appended and flushed, never rewritten, so that a protest can be
// answered with what was entered when.
inline constexpr const char* ProtokollDateiName = "Protokoll.txt";

struct TProtokollZeile {
  std::string Zeit;  // "16.12.2026 14:32:05", local time
  std::string Text;  // Windows-1252, as every file
};

// "16.12.2026 14:32:05" in local time, as a journal line begins.
std::string ProtokollZeit(TZeitpunkt zeit);

// Appends "Zeit Text" to the journal in `ordner`; control characters in the
// text become blanks. A failure is returned, the change it records stands.
// `stoerung`: the fault hook of the store the line is written for.
std::error_code ProtokollEintragen(const std::filesystem::path& ordner, std::string_view text,
                                   TZeitpunkt zeit = std::chrono::system_clock::now(),
                                   const TDateiStoerung& stoerung = {});

// The journal line of a change, as ProtokollEintragen would append it, without its line end.
std::string ProtokollZeileBauen(std::string_view text, TZeitpunkt zeit = std::chrono::system_clock::now());
// Its text without the time.
std::string ProtokollText(std::string_view zeile);
// Appends whole lines in one write.
std::error_code ProtokollZeilenAnhaengen(const std::filesystem::path& ordner, const std::vector<std::string>& zeilen,
                                         const TDateiStoerung& stoerung = {});
// Whether the journal in `ordner` ends with these lines already.
bool ProtokollEndetMit(const std::filesystem::path& ordner, const std::vector<std::string>& zeilen);

// The lines in the order they were written. A line cut by a crash, the NUL
// bytes a power cut leaves of an append, and lines that are no journal lines
// are left out; every whole line after them is read.
std::vector<TProtokollZeile> ProtokollLesen(const std::filesystem::path& ordner);

// What the journal shows: the lines whose time or text holds filter
// (Windows-1252, letter case ignored), newest first.
std::vector<TProtokollZeile> ProtokollAuswahl(const std::vector<TProtokollZeile>& zeilen, std::string_view filter);
