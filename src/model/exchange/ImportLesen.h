#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One entry of an entry list as the file gives it, every text in UTF-8.
struct TImportZeile {
  int Zeile = 0;  // CSV: line of the file; XML: position of the fencer in "Tireurs"
  std::string Name;
  std::string Vorname;
  std::string Nation;
  std::string Verein;
  std::string Classement;
  std::string Lizenz;
  std::string FIEID;
  std::string Geburtsdatum;
  std::string Geschlecht;   // "M", "F" or empty
  std::string Haendigkeit;  // "G", "D" or empty
  // Values the file gives that cannot be used, as the preview names them:
  // "Geschlecht „X“".
  std::vector<std::string> Verworfen;
};

struct TImportDaten {
  std::vector<TImportZeile> Zeilen;
  std::string Fehler;  // set when the whole file is refused; nothing of it is used then
};

enum class TImportFormat { Xml, Csv };

// By the file's extension, .xml or .csv in any letter case.
std::optional<TImportFormat> FormatVon(const std::filesystem::path& datei);

// Entry lists larger than this are refused before they are read: 999 entries
// with all their results come nowhere near it.
inline constexpr std::uintmax_t MaxImportGroesse = 16u * 1024u * 1024u;

// "M" for the spellings of men (M, H for homme), "F" for women (F, W, D for
// Dame), empty for anything else.
std::string GeschlechtLesen(std::string_view text);
// Sets the gender of the entry from the file's text; a text that names none is noted as dropped.
void GeschlechtUebernehmen(TImportZeile& zeile, std::string text);

// "UTF-16LE" or "UTF-16BE" when the bytes are UTF-16, told by the byte-order
// mark or, without one, by a zero byte in every other place; else empty.
std::string Utf16Kodierung(std::string_view bytes);

// Reads an entry list file; refuses a missing, unreadable or oversized file
// and an unknown extension with a German message.
TImportDaten ImportDateiLesen(const std::filesystem::path& datei);

// The fencers of "Tireurs" in a BaseCompetitionIndividuelle or
// CompetitionIndividuelle. Read leniently: encoding from a byte-order mark or
// the declaration (UTF-8, ISO-8859-1, Windows-1252, none), unknown elements
// and attributes ignored, "Sexe" H for M. A document type that declares
// entities is refused; no entity or external reference is ever resolved.
// UTF-16 is refused, with or without byte-order mark.
TImportDaten XmlImportLesen(std::string_view bytes);

// A table with a header row naming its columns in German or in FIE terms
// (the usual spellings: "Nachname", "Land", "Ranglistenplatz", "Geb.-Datum"
// …; letter case, blanks, dots and hyphens do not count), ";" or "," between
// the fields, UTF-8 (with or without byte-order mark) or Windows-1252; UTF-16
// is refused.
TImportDaten CsvImportLesen(std::string_view bytes);
