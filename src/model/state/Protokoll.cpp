/*
 * Writes and reads journal lines of the form "dd.mm.yyyy hh:mm:ss text" in the folder's journal
 * file. Writers join lines with CRLF and append them in one call, and ProtokollEndetMit compares
 * the file's tail with that same joined text. ProtokollLesen keeps only whole lines, skips NUL
 * runs and drops every line whose first 19 characters do not fit the time pattern.
 */
#include "model/state/Protokoll.h"

#include <cctype>

#include "model/state/Ortszeit.h"
#include "model/state/TextDatei.h"
#include "model/state/Texte.h"

namespace fs = std::filesystem;

namespace {

// Each '0' stands for one digit and every other character must match exactly; its 19 characters
// also fix where the text starts.
constexpr std::string_view ZeitMuster = "00.00.0000 00:00:00";

std::string ZeitText(TZeitpunkt zeit) { return OrtszeitText(zeit, "%d.%m.%Y %H:%M:%S"); }

bool IstZeit(std::string_view text) {
  if (text.size() != ZeitMuster.size()) return false;
  for (size_t i = 0; i < text.size(); ++i)
    if (ZeitMuster[i] == '0' ? !std::isdigit((unsigned char)text[i]) : text[i] != ZeitMuster[i]) return false;
  return true;
}

}  // namespace

std::string ProtokollZeit(TZeitpunkt zeit) { return ZeitText(zeit); }

std::string ProtokollZeileBauen(std::string_view text, TZeitpunkt zeit) {
  std::string zeile = ZeitText(zeit) + ' ';
  // Bytes below 0x20 and DEL become blanks, so a text can never break the line or end it early;
  // bytes 0x80 and up stay as Windows-1252 letters.
  for (char c : text) zeile += (unsigned char)c < 0x20 || c == 0x7f ? ' ' : c;
  return zeile;
}

std::string ProtokollText(std::string_view zeile) {
  // A line of at most 19 characters is returned unchanged; a longer one loses the time and its
  // blank, so "16.12.2026 14:32:05 X" gives "X".
  return std::string(zeile.size() > ZeitMuster.size() ? zeile.substr(ZeitMuster.size() + 1) : zeile);
}

std::error_code ProtokollZeilenAnhaengen(const fs::path& ordner, const std::vector<std::string>& zeilen,
                                         const TDateiStoerung& stoerung) {
  std::string bytes;
  for (const std::string& zeile : zeilen) bytes += zeile + "\r\n";
  return DateiAnhaengen(ordner / ProtokollDateiName, bytes, stoerung);
}

bool ProtokollEndetMit(const fs::path& ordner, const std::vector<std::string>& zeilen) {
  std::string erwartet;
  for (const std::string& zeile : zeilen) erwartet += zeile + "\r\n";
  std::string bytes;
  // An unreadable journal counts as not ending with the lines; otherwise the tail must match byte
  // for byte, CRLFs included.
  if (DateiLesen(ordner / ProtokollDateiName, bytes)) return false;
  return bytes.size() >= erwartet.size() && bytes.compare(bytes.size() - erwartet.size(), erwartet.size(), erwartet) == 0;
}

std::error_code ProtokollEintragen(const fs::path& ordner, std::string_view text, TZeitpunkt zeit,
                                   const TDateiStoerung& stoerung) {
  return ProtokollZeilenAnhaengen(ordner, {ProtokollZeileBauen(text, zeit)}, stoerung);
}

namespace {

// The journal lines among whole lines of text; anything else is left out.
void ZeilenAufnehmen(std::string_view bytes, std::vector<TProtokollZeile>& zeilen) {
  for (const auto& z : ZeilenTrennen(bytes)) {
    std::string_view zeile = z;
    if (zeile.size() <= ZeitMuster.size() || zeile[ZeitMuster.size()] != ' ' ||
        !IstZeit(zeile.substr(0, ZeitMuster.size())))
      continue;
    zeilen.push_back(
        {std::string(zeile.substr(0, ZeitMuster.size())), std::string(zeile.substr(ZeitMuster.size() + 1))});
  }
}

}  // namespace

std::vector<TProtokollZeile> ProtokollLesen(const fs::path& ordner) {
  std::vector<TProtokollZeile> zeilen;
  std::string bytes;
  if (DateiLesen(ordner / ProtokollDateiName, bytes)) return zeilen;
  // Only a line that reached its line end was written whole.
  const size_t ende = bytes.rfind('\n');
  // Without any newline everything is dropped; otherwise the cut piece after the last newline
  // goes.
  bytes.erase(ende == std::string::npos ? 0 : ende + 1);
  // A run of NUL bytes is what a power cut leaves of an append that never
  // reached the disk: the line it cut is lost, the lines appended after it stand.
  std::string_view rest = bytes;
  for (size_t nul; (nul = rest.find('\0')) != std::string_view::npos;) {
    // Text up to the last line end before the run is whole; the piece between that line end and
    // the run is dropped.
    const size_t zeilenEnde = rest.find_last_of("\r\n", nul);
    ZeilenAufnehmen(rest.substr(0, zeilenEnde == std::string_view::npos ? 0 : zeilenEnde + 1), zeilen);
    // The bytes end with a line end, so something follows the run.
    rest.remove_prefix(rest.find_first_not_of('\0', nul));
  }
  ZeilenAufnehmen(rest, zeilen);
  return zeilen;
}

std::vector<TProtokollZeile> ProtokollAuswahl(const std::vector<TProtokollZeile>& zeilen, std::string_view filter) {
  const std::string gesucht = Grossbuchstaben(filter);
  std::vector<TProtokollZeile> auswahl;
  // Walks backwards for newest first; the filter is matched against time and text joined by a
  // blank, both in capitals.
  for (auto it = zeilen.rbegin(); it != zeilen.rend(); ++it)
    if (gesucht.empty() || Grossbuchstaben(it->Zeit + ' ' + it->Text).find(gesucht) != std::string::npos)
      auswahl.push_back(*it);
  return auswahl;
}
