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

// Reads an entry list file; refuses a missing, unreadable or oversized file
// and an unknown extension with a German message.
TImportDaten ImportDateiLesen(const std::filesystem::path& datei);

// The fencers of "Tireurs" in a BaseCompetitionIndividuelle or
// CompetitionIndividuelle. Read leniently: encoding from a byte-order mark or
// the declaration (UTF-8, ISO-8859-1, Windows-1252, none), unknown elements
// and attributes ignored, "Sexe" H for M. A document type that declares
// entities is refused; no entity or external reference is ever resolved.
TImportDaten XmlImportLesen(std::string_view bytes);

// A table with a header row naming its columns in German or in FIE terms,
// ";" or "," between the fields, UTF-8 (with or without byte-order mark) or
// Windows-1252.
TImportDaten CsvImportLesen(std::string_view bytes);
