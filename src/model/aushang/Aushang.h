#pragma once

#include <array>
#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/aushang/AushangSeite.h"
#include "model/aushang/AushangSeiten.h"

class TAushangLeser;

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
  TAushang(const TAushang&) = delete;
  TAushang& operator=(const TAushang&) = delete;
  ~TAushang();

  // Reads the files of the competitions that changed since the last call,
  // builds the pages that rest on them and writes every page whose content
  // changed, the version file last. Cheap when nothing changed: a few file
  // stamps.
  TErgebnis Aktualisieren();

  std::filesystem::path Ordner() const;

 private:
  // Stamp (identity, size, time) and content fingerprint of one file.
  struct TDateiStand {
    std::string Stempel, Abdruck;
  };
  struct TWettbewerb {
    std::unique_ptr<TAushangLeser> Leser;
    std::vector<TDateiStand> Dateien;  // empty until read whole
    std::vector<TAushangSeite> Seiten;
    TAushangUebersicht Uebersicht;
    long long Geaendert = 0;  // newest file time
  };

  std::string TurnierStempel() const;
  // Reads what changed of competition n and builds the pages resting on it;
  // false when none of its files changed.
  bool WettbewerbAktualisieren(int n, bool turnierNeu, TErgebnis& ergebnis);
  bool Schreiben(const std::string& datei, const std::string& inhalt, TErgebnis& ergebnis);
  // The rendered table (without its places with `ohnePlaetze`) from the
  // cache, its version noted in `benutzt`; made from `ohne` when given.
  const TTabellenStueck& Stueck(const TAushangTabelle& t, const TTabellenStueck* ohne, bool ohnePlaetze,
                                std::vector<std::string>& benutzt);
  void SeiteSchreiben(const TAushangSeite& seite, TErgebnis& ergebnis);
  bool TeileSchreiben(const TAushangSeite& seite, const TStuecke& stuecke, TErgebnis& ergebnis);
  // Drops the rendered tables no page holds any more, once they pile up.
  void StueckeAufraeumen();

  std::filesystem::path programm_;
  const std::atomic<bool>* abbruch_;
  std::string turnier_;  // stamp of the tournament and the catalogues
  // Every competition is read whole at the next call: at the start, in a new
  // folder, after a failed write or an interrupted run.
  bool alles_ = true;
  std::array<TWettbewerb, 10> wettbewerbe_;  // [0] unused
  std::map<std::string, std::string> versionen_;
  std::unordered_map<std::string, TTabellenStueck> stuecke_;  // by version
  std::map<std::string, std::vector<std::string>> benutzt_;   // per page: its tables' versions
  std::map<std::string, std::vector<std::string>> teile_;     // per page: the versions of its table files
};
