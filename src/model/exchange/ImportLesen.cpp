/*
 * Chooses the reader by file extension, checks that the file is a regular file within
 * MaxImportGroesse, reads its bytes and passes them to the XML or CSV reader. It also holds the
 * helpers shared by both readers, gender reading and UTF-16 detection.
 */
#include "model/exchange/ImportLesen.h"

#include <algorithm>
#include <fstream>

#include "model/state/TextDatei.h"
#include "model/state/Texte.h"

namespace fs = std::filesystem;

std::optional<TImportFormat> FormatVon(const fs::path& datei) {
  // Compared in capitals, so "liste.Csv" is read as CSV.
  std::string endung = GrossAscii(datei.extension().string());
  if (endung == ".XML") return TImportFormat::Xml;
  if (endung == ".CSV") return TImportFormat::Csv;
  return std::nullopt;
}

// Any other text, the empty one included, gives an empty result.
std::string GeschlechtLesen(std::string_view text) {
  const std::string gross = GrossAscii(text);
  if (gross == "M" || gross == "H") return std::string(1, 'M');
  if (gross == "F" || gross == "W" || gross == "D") return std::string(1, 'F');
  return {};
}

std::string Utf16Kodierung(std::string_view bytes) {
  if (bytes.starts_with("\xFF\xFE")) return "UTF-16LE";
  if (bytes.starts_with("\xFE\xFF")) return "UTF-16BE";
  // Neither UTF-8 nor Windows-1252 text holds a zero byte; the header of a
  // table or the declaration of a document is ASCII, which UTF-16 pads with
  // one zero byte per character, after it (LE) or before it (BE).
  const size_t paare = std::min<size_t>(bytes.size(), 4096) / 2;
  size_t nullVorn = 0, nullHinten = 0;
  for (size_t i = 0; i < paare; ++i) {
    nullVorn += bytes[2 * i] == '\0';
    nullHinten += bytes[2 * i + 1] == '\0';
  }
  // Fewer than four bytes are never judged UTF-16.
  if (paare < 2) return {};
  // At least half the pairs need a zero in one position and fewer than one eighth in the other:
  // "Na" as bytes 'N',0,'a',0 gives two of two trailing zeros and no leading one, so UTF-16LE.
  if (nullHinten * 2 >= paare && nullVorn * 8 < paare) return "UTF-16LE";
  if (nullVorn * 2 >= paare && nullHinten * 8 < paare) return "UTF-16BE";
  return {};
}

// Keeps the raw text for the message when it cannot be read.
void GeschlechtUebernehmen(TImportZeile& zeile, std::string text) {
  zeile.Geschlecht = GeschlechtLesen(text);
  if (zeile.Geschlecht.empty() && !text.empty()) zeile.Verworfen.push_back("Geschlecht „" + text + "“");
}

TImportDaten ImportDateiLesen(const fs::path& datei) {
  TImportDaten daten;
  auto format = FormatVon(datei);
  if (!format) {
    daten.Fehler = "Unbekanntes Dateiformat „" + datei.filename().string() + "“: erwartet wird .xml oder .csv.";
    return daten;
  }
  std::error_code ec;
  const bool regulaer = fs::is_regular_file(datei, ec);
  const std::uintmax_t groesse = regulaer ? fs::file_size(datei, ec) : 0;
  if (ec || !regulaer) {
    // A path that exists but is no regular file gets an error code too, so the message always has
    // a reason.
    if (!ec) ec = std::make_error_code(std::errc::no_such_file_or_directory);
    daten.Fehler = "Die Datei „" + datei.string() + "“ kann nicht gelesen werden:\n" + FehlerText(ec);
    return daten;
  }
  // Refused by its size before any byte is read.
  if (groesse > MaxImportGroesse) {
    daten.Fehler = "Die Datei „" + datei.filename().string() + "“ ist mit " + std::to_string(groesse / (1024 * 1024)) +
                   " MB zu groß für eine Meldeliste (höchstens " + std::to_string(MaxImportGroesse / (1024 * 1024)) +
                   " MB).";
    return daten;
  }
  // Read at most one byte beyond the limit, so a file that grows meanwhile is refused too.
  std::string bytes(size_t(groesse) + 1, '\0');
  std::ifstream ein(datei, std::ios::binary);
  ein.read(bytes.data(), std::streamsize(bytes.size()));
  if (ein.bad() || !ein.is_open()) {
    daten.Fehler = "Die Datei „" + datei.string() + "“ kann nicht gelesen werden.";
    return daten;
  }
  // The count actually read, so a file that shrank meanwhile gives fewer bytes.
  bytes.resize(size_t(ein.gcount()));
  if (bytes.size() > MaxImportGroesse) {
    daten.Fehler = "Die Datei „" + datei.filename().string() + "“ ist zu groß für eine Meldeliste.";
    return daten;
  }
  return *format == TImportFormat::Xml ? XmlImportLesen(bytes) : CsvImportLesen(bytes);
}
