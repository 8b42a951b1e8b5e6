#include "model/aushang/Aushang.h"

#include <sys/stat.h>

#include <algorithm>
#include <fstream>

#include "model/aushang/AushangLeser.h"
#include "model/state/TextDatei.h"

namespace fs = std::filesystem;

namespace {

constexpr int Wettbewerbe = 9;

// Atomic renames give a changed file a new identity, so a change shows even
// within the file system's time resolution.
std::string DateiStempel(const fs::path& datei, long long& neueste) {
  struct stat st {};
  if (::stat(datei.c_str(), &st) != 0) return "-;";
  long long zeit = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
  neueste = std::max(neueste, zeit);
  return std::to_string(st.st_ino) + ":" + std::to_string(st.st_size) + ":" + std::to_string(zeit) + ";";
}

// The files a competition's pages are built from, in this order.
enum : size_t { WettbewerbDatei, TeilnehmerDatei, DADatei, ErsteRundenDatei };
constexpr int RundenDateien = 10;

std::vector<fs::path> WettbewerbsDateien(const fs::path& ordner) {
  std::vector<fs::path> dateien{ordner / "Wettbewerb.txt", ordner / "Teilnehmer.txt", ordner / "DA.txt"};
  for (int r = 1; r <= RundenDateien; ++r) dateien.push_back(ordner / ("Runden" + std::to_string(r) + ".txt"));
  return dateien;
}

// The program rewrites a file even when its content stays (the competition
// file at every confirmed pool): only a changed content counts.
std::string InhaltsAbdruck(const fs::path& datei) {
  std::ifstream ein(datei, std::ios::binary);
  if (!ein) return "-";
  std::string bytes((std::istreambuf_iterator<char>(ein)), {});
  return Fingerabdruck(bytes);
}

constexpr std::array<TTeil, 3> DATeile{TTeil::Setzliste, TTeil::Tableaus, TTeil::Finale};

}  // namespace

TAushang::TAushang(fs::path programmPfad, const std::atomic<bool>* abbruch)
    : programm_(std::move(programmPfad)), abbruch_(abbruch) {}

TAushang::~TAushang() = default;

fs::path TAushang::Ordner() const { return programm_ / "Turnier" / "Aushang"; }

std::string TAushang::TurnierStempel() const {
  long long neueste = 0;
  return DateiStempel(programm_ / "Turnier" / "Turnier.txt", neueste) +
         DateiStempel(programm_ / "Nationen.txt", neueste) + DateiStempel(programm_ / "Vereine.txt", neueste);
}

bool TAushang::WettbewerbAktualisieren(int n, bool turnierNeu, TErgebnis& ergebnis) {
  TWettbewerb& w = wettbewerbe_[size_t(n)];
  const std::vector<fs::path> pfade =
      WettbewerbsDateien(programm_ / "Turnier" / ("Wettbewerb" + std::to_string(n)));
  std::vector<TDateiStand> neu(pfade.size());
  long long zeit = 0;
  bool gestempelt = w.Dateien.empty();
  std::vector<size_t> geaendert;
  for (size_t i = 0; i < pfade.size(); ++i) {
    neu[i].Stempel = DateiStempel(pfade[i], zeit);
    if (!w.Dateien.empty() && neu[i].Stempel == w.Dateien[i].Stempel) {
      neu[i].Abdruck = w.Dateien[i].Abdruck;
      continue;
    }
    gestempelt = true;
    neu[i].Abdruck = InhaltsAbdruck(pfade[i]);
    if (w.Dateien.empty() || neu[i].Abdruck != w.Dateien[i].Abdruck) geaendert.push_back(i);
  }
  if (!gestempelt && !turnierNeu) return false;
  w.Geaendert = zeit;

  // Which pages rest on which file: names and stage on the participants and
  // the competition file, the bracket on DA.txt and the pool file after the
  // last pass, a pass's pools and ranking on its own pool file.
  bool ganz = turnierNeu || w.Dateien.empty() || !w.Leser;
  std::array<bool, TeilAnzahl> teile{};
  std::vector<int> durchgaenge;
  const size_t gelesen = w.Leser ? w.Leser->Durchgaenge().size() : 0;
  const int aRunden = w.Leser ? w.Leser->Zustand().WettPara.ARunden : 0;
  for (size_t i : geaendert) {
    if (i == WettbewerbDatei || i == TeilnehmerDatei) ganz = true;
    int r = int(i - ErsteRundenDatei) + 1;
    if (i == DADatei || (i >= ErsteRundenDatei && r == aRunden + 1)) {
      ganz = true;
      for (TTeil t : DATeile) teile[size_t(t)] = true;
    } else if (i >= ErsteRundenDatei && size_t(r) <= gelesen) {
      durchgaenge.push_back(r);
      if (size_t(r) == gelesen) teile[size_t(TTeil::Pools)] = true;
      teile[size_t(TTeil::Rangliste)] = true;
    }
  }
  if (!w.Leser) w.Leser = std::make_unique<TAushangLeser>(programm_);
  if (turnierNeu) w.Leser->TurnierLesen();
  for (int r : durchgaenge)
    if (!ganz && !w.Leser->DurchgangLesen(r)) ganz = true;
  if (ganz) {
    w.Leser->WettbewerbLesen(n);
    if (turnierNeu || w.Dateien.empty() ||
        std::any_of(geaendert.begin(), geaendert.end(), [](size_t i) { return i <= TeilnehmerDatei; }))
      teile.fill(true);
  }
  w.Dateien = std::move(neu);
  w.Uebersicht = WettbewerbsUebersicht(*w.Leser, n);
  if (w.Seiten.size() != size_t(TeilAnzahl)) w.Seiten.resize(size_t(TeilAnzahl));
  for (int t = 0; t < TeilAnzahl; ++t) {
    if (!teile[size_t(t)]) continue;
    w.Seiten[size_t(t)] = WettbewerbsSeite(*w.Leser, n, TTeil(t));
    SeiteSchreiben(w.Seiten[size_t(t)], ergebnis);
  }
  return ganz || !geaendert.empty();
}

bool TAushang::Schreiben(const std::string& datei, const std::string& inhalt, TErgebnis& ergebnis) {
  // The pages are the worker's own files, written without any store's fault hook.
  std::error_code ec = DateiTauschen(Ordner() / datei, inhalt);
  if (!ec) {
    ++ergebnis.Geschrieben;
    return true;
  }
  if (ergebnis.Fehler.empty()) ergebnis.Fehler = datei + ": " + FehlerText(ec);
  return false;
}

void TAushang::SeiteSchreiben(const TAushangSeite& seite, TErgebnis& ergebnis) {
  std::string inhalt = SeitenInhalt(seite);
  std::string version = Fingerabdruck(SeiteHtml(seite, inhalt, ""));
  auto alt = versionen_.find(seite.Name);
  if (alt != versionen_.end() && alt->second == version) return;
  // The version counts only once both files are there; a failed write is tried again.
  if (Schreiben(seite.Name + ".html", SeiteHtml(seite, inhalt, version), ergebnis) &&
      Schreiben(seite.Name + ".json", SeiteJson(seite, version), ergebnis))
    versionen_[seite.Name] = version;
}

TAushang::TErgebnis TAushang::Aktualisieren() {
  TErgebnis ergebnis;
  std::error_code ec;
  // Only this folder is ever created, and only inside an existing tournament.
  if (!fs::is_directory(Ordner(), ec)) {
    if (!fs::create_directory(Ordner(), ec)) {
      ergebnis.Fehler = "Aushang: " + FehlerText(ec ? ec : std::make_error_code(std::errc::no_such_file_or_directory));
      return ergebnis;
    }
    // A new folder holds none of the pages written before (it was removed or
    // replaced meanwhile): every page is written again.
    alles_ = true;
    versionen_.clear();
  }
  std::string turnier = TurnierStempel();
  bool turnierNeu = alles_ || turnier != turnier_;
  // Whatever stops this run short, the next one starts from scratch.
  alles_ = true;
  bool geaendert = false;
  for (int n = 1; n <= Wettbewerbe; ++n) {
    if (abbruch_ && *abbruch_) return ergebnis;
    geaendert = WettbewerbAktualisieren(n, turnierNeu, ergebnis) || geaendert;
  }
  turnier_ = turnier;
  if (!geaendert) {
    alles_ = false;
    return ergebnis;
  }

  std::vector<TAushangUebersicht> alle;
  for (int n = 1; n <= Wettbewerbe; ++n) alle.push_back(wettbewerbe_[size_t(n)].Uebersicht);
  SeiteSchreiben(IndexSeite(*wettbewerbe_[1].Leser, alle), ergebnis);
  // The projector follows the competition the office worked on last.
  int aktuell = 1;
  for (int n = 1; n <= Wettbewerbe; ++n) {
    const TWettbewerb &w = wettbewerbe_[size_t(n)], &a = wettbewerbe_[size_t(aktuell)];
    if (w.Uebersicht.Begonnen && (!a.Uebersicht.Begonnen || w.Geaendert > a.Geaendert)) aktuell = n;
  }
  const TWettbewerb& a = wettbewerbe_[size_t(aktuell)];
  SeiteSchreiben(GrossbildSeite(a.Seiten, a.Uebersicht), ergebnis);

  std::string version = "{";
  for (const auto& [name, v] : versionen_) {
    if (version.size() > 1) version += ',';
    version += JsonText(name);
    version += ':';
    version += JsonText(v);
  }
  if (Schreiben("version.json", version + "}", ergebnis) && ergebnis.Fehler.empty()) alles_ = false;
  return ergebnis;
}
