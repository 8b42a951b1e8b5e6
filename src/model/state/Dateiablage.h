#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "model/state/TextDatei.h"
#include "model/state/Transaktion.h"

class TBediener;

// "<name>.beschaedigt-<date>-<time>": the copy of a damaged file kept before it
// was first overwritten. It is no file of the competition: it stays where the
// operator was told it is, and backups neither copy nor remove it.
bool IstBeschaedigtKopie(const std::filesystem::path& datei);

// Writes every file atomically and keeps a copy of a file that could not be
// read completely before it is first overwritten, so damaged data stays
// available for repair. A file that someone else has changed since this
// program read or wrote it is not overwritten (FremdGeaendert): the caller
// reads it anew.
class TDateiablage {
 public:
  explicit TDateiablage(TBediener& bediener) : bediener_(bediener) {}

  // The fault hook (tests) of every write made for this store: its files,
  // records, journal lines and backups. Another store, such as the page
  // worker's, is never asked. Empty in the program.
  void StoerungSetzen(TDateiStoerung stoerung) { stoerung_ = std::move(stoerung); }
  const TDateiStoerung& Stoerung() const { return stoerung_; }

  // Reads the file and remembers which file it was.
  TDateiInhalt Lesen(const std::filesystem::path& pfad);
  // Returns true when the file was not yet known as damaged, so that each
  // damage is reported once.
  bool AlsBeschaedigtMerken(const std::filesystem::path& pfad);
  bool IstBeschaedigt(const std::filesystem::path& pfad) const;
  // True when the file at pfad is no longer the one this store last read or wrote.
  bool FremdGeaendert(const std::filesystem::path& pfad) const;
  // Writes the lines; on failure shows the platform's error text and returns false.
  bool Schreiben(const std::filesystem::path& pfad, const std::vector<std::string>& zeilen);
  // The same, but the caller shows its own message on failure (a refused
  // backup has already been reported and returns operation_canceled).
  std::error_code SchreibenStill(const std::filesystem::path& pfad, const std::vector<std::string>& zeilen);
  // A restore puts a kept file back as it was, whatever stands there now: the
  // bytes replace the file atomically and become what this store knows of it.
  std::error_code Ersetzen(const std::filesystem::path& pfad, std::string_view bytes);
  // Removes a file that a restore does not bring back.
  std::error_code Entfernen(const std::filesystem::path& pfad);

  // A change made as one (Transaktion.h). From TransaktionBeginnen on, every
  // write through this store is only staged beside its target and every
  // journal line only noted; TransaktionAbschliessen makes them the files and
  // the journal together, TransaktionVerwerfen drops them. `ordner` keeps the
  // record. A record that an earlier failure left behind is finished first.
  void TransaktionBeginnen(const std::filesystem::path& ordner);
  bool TransaktionOffen() const { return transaktion_.has_value(); }
  void ProtokollVormerken(const std::filesystem::path& ordner, std::string zeile);
  struct TFestschreibung {
    bool Gemacht = false;   // the record is on disk: the change counts as made
    std::error_code Fehler;  // not made; or made, but still to be finished on opening
  };
  TFestschreibung TransaktionAbschliessen();
  void TransaktionVerwerfen();

 private:
  bool KopieBewahren(const std::filesystem::path& pfad);
  std::error_code Bereitstellen(const std::filesystem::path& pfad, std::string_view bytes,
                                const TDateiKennung* gelesen);
  void Vormerken(TBereitgestellt datei);
  struct TOffen;
  static void EigeneTempsEntfernen(const TOffen& offen);

  TBediener& bediener_;
  TDateiStoerung stoerung_;
  std::set<std::filesystem::path> beschaedigt_;
  std::set<std::filesystem::path> gesichert_;
  std::map<std::filesystem::path, TDateiKennung> kennungen_;
  struct TOffen {
    std::filesystem::path Ordner;
    TTransaktionsVermerk Vermerk;
    // A record that could not be finished yet (a journal that cannot be
    // written, say): the new one carries it on, so nothing of it is lost.
    std::optional<TTransaktionsVermerk> Geerbt;
  };
  std::optional<TOffen> transaktion_;
};
