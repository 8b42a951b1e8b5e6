#pragma once

#include <array>
#include <atomic>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "model/aushang/AushangSeite.h"
#include "model/aushang/AushangSeiten.h"

// Keeps "Turnier/Aushang/" in step with the tournament's files. It only reads
// the program's files and writes nothing but that folder, so it may run on a
// thread of its own beside the program.
class TAushang {
 public:
  // A set `abbruch` ends a run early, between two competitions; the next run does the rest.
  explicit TAushang(std::filesystem::path programmPfad, const std::atomic<bool>* abbruch = nullptr);

  struct TErgebnis {
    int Geschrieben = 0;  // files written
    std::string Fehler;   // the platform's text of the first failed write, UTF-8
  };
  // Reads the competitions whose files changed since the last call and
  // writes every page whose content changed, the version file last. Cheap
  // when nothing changed: a few file stamps.
  TErgebnis Aktualisieren();

  std::filesystem::path Ordner() const;

 private:
  // Identity, size and time of each file a competition's pages are built from.
  std::string Stempel(int n, long long& neueste) const;
  bool Schreiben(const std::string& datei, const std::string& inhalt, TErgebnis& ergebnis);
  void SeiteSchreiben(const TAushangSeite& seite, TErgebnis& ergebnis);

  std::filesystem::path programm_;
  const std::atomic<bool>* abbruch_;
  std::array<std::string, 10> stempel_;  // [0]: the tournament and the catalogues
  std::array<TAushangUebersicht, 10> uebersicht_;
  std::array<std::vector<TAushangSeite>, 10> seiten_;
  std::array<long long, 10> geaendert_{};  // newest file time of each competition
  std::map<std::string, std::string> versionen_;
};
