#pragma once

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "model/state/TextDatei.h"

// A change of several files and journal lines made as one. Every new file is
// first written whole and flushed under a temporary name beside its target;
// then one record "Transaktion.txt" names them and the journal lines. From
// the moment the record is on disk the change counts as made: the files are
// renamed over their targets (the competition file, which holds the status,
// last), the journal lines appended, the record removed. A kill before the
// record leaves the old files (the temporary ones are removed on opening); a
// kill after it is finished on opening from the record, so data, status and
// journal always agree.
inline constexpr const char* TransaktionDateiName = "Transaktion.txt";

struct TBereitgestellt {
  std::filesystem::path Ziel;
  std::filesystem::path Temp;  // empty: the target is removed
  TDateiKennung Kennung;       // of the new file, the same after the rename
};

struct TProtokollVermerk {
  std::filesystem::path Ordner;  // whose journal takes the line
  std::string Zeile;             // the whole line, time included, without its line end
};

struct TTransaktionsVermerk {
  std::vector<TBereitgestellt> Dateien;  // in the order they are renamed
  std::vector<TProtokollVermerk> Zeilen;
};

// Every write below is given the fault hook of the store the change is made
// for (TDateiablage).

// Writes the record into `ordner`, atomically and flushed.
std::error_code VermerkSchreiben(const std::filesystem::path& ordner, const TTransaktionsVermerk& vermerk,
                                 const TDateiStoerung& stoerung);

// Carries out what the record in `ordner` says: the files still waiting are
// renamed, the journal lines not yet at the end of their journal appended,
// the record removed. Safe to repeat after a kill at any point.
std::error_code VermerkAusfuehren(const std::filesystem::path& ordner, const TTransaktionsVermerk& vermerk,
                                  const TDateiStoerung& stoerung);

// Reads the record in `ordner`; false when there is none.
bool VermerkLesen(const std::filesystem::path& ordner, TTransaktionsVermerk& vermerk, std::error_code& fehler);

struct TNachgeholt {
  std::vector<std::string> Texte;  // the journal texts of a change finished now, without their time
  std::error_code Fehler;          // the record could not be read or carried out
};

// On opening a folder: a change that a kill interrupted after its record is
// finished.
TNachgeholt TransaktionNachholen(const std::filesystem::path& ordner, const TDateiStoerung& stoerung);

// Removes the temporary files in `ordner` that a killed write or a change
// that never reached its record left behind. Those a record in one of
// `vermerkOrdner` names are kept for it: they may lie beside the files of
// another folder (the catalogues of an import). While a record there cannot
// be read, nothing is removed.
void TempResteEntfernen(const std::filesystem::path& ordner, const std::vector<std::filesystem::path>& vermerkOrdner);
