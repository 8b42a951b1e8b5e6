#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

// Whole-file text access: lines split at CR LF, lone CR or lone LF, reading
// stops at the first NUL byte; every line is written with CR LF.
struct TDateiInhalt {
  bool Vorhanden = false;
  std::error_code Fehler;  // set when the file exists but could not be read
  std::vector<std::string> Zeilen;
};

TDateiInhalt TextDateiLesen(const std::filesystem::path& pfad);
std::vector<std::string> ZeilenTrennen(std::string_view bytes);
std::string ZeilenVerbinden(const std::vector<std::string>& zeilen);

// Writes a temporary file beside the target, flushes it to disk and renames it
// over the target, so the old or the new file survives a crash, never a torn one.
std::error_code TextDateiSchreiben(const std::filesystem::path& pfad, const std::vector<std::string>& zeilen);

// Test seam for faults of the disk: the n-th write from now (1 = the next)
// fails with the given error, before the target is touched, as a failing
// write, flush or rename leaves it; with ersetzt the target is replaced and
// the error reported all the same, as when only the folder flush fails.
// n = 0 plans nothing.
void SchreibFehlerEinplanen(int n, std::errc fehler, bool ersetzt = false);

// Files beyond this size are refused as damaged: no file of a tournament comes near it.
inline constexpr std::uintmax_t MaxDateiGroesse = 16u * 1024u * 1024u;

// Error text of the platform, in German where the usual cases allow it.
std::string FehlerText(const std::error_code& fehler);
