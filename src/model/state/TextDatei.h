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

// Files beyond this size are refused as damaged: no file of a tournament comes near it.
inline constexpr std::uintmax_t MaxDateiGroesse = 16u * 1024u * 1024u;

// Error text of the platform, in German where the usual cases allow it.
std::string FehlerText(const std::error_code& fehler);
