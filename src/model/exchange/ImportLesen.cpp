#include "model/exchange/ImportLesen.h"

#include <fstream>

#include "model/state/TextDatei.h"
#include "model/state/Texte.h"

namespace fs = std::filesystem;

std::optional<TImportFormat> FormatVon(const fs::path& datei) {
  std::string endung = GrossAscii(datei.extension().string());
  if (endung == ".XML") return TImportFormat::Xml;
  if (endung == ".CSV") return TImportFormat::Csv;
  return std::nullopt;
}

std::string GeschlechtLesen(std::string_view text) {
  const std::string gross = GrossAscii(text);
  if (gross == "M" || gross == "H") return std::string(1, 'M');
  if (gross == "F" || gross == "W" || gross == "D") return std::string(1, 'F');
  return {};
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
    if (!ec) ec = std::make_error_code(std::errc::no_such_file_or_directory);
    daten.Fehler = "Die Datei „" + datei.string() + "“ kann nicht gelesen werden:\n" + FehlerText(ec);
    return daten;
  }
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
  bytes.resize(size_t(ein.gcount()));
  if (bytes.size() > MaxImportGroesse) {
    daten.Fehler = "Die Datei „" + datei.filename().string() + "“ ist zu groß für eine Meldeliste.";
    return daten;
  }
  return *format == TImportFormat::Xml ? XmlImportLesen(bytes) : CsvImportLesen(bytes);
}
