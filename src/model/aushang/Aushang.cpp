#include "model/aushang/Aushang.h"

#include <sys/stat.h>

#include <algorithm>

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
  std::string bytes;
  // Whatever stands in its place unreadable (a folder, no rights) reads as missing.
  if (DateiLesen(datei, bytes)) return "-";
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

const TTabellenStueck& TAushang::Stueck(const TAushangTabelle& t, const TTabellenStueck* ohne, bool ohnePlaetze,
                                       std::vector<std::string>& benutzt) {
  std::string version = TabellenVersion(t, ohnePlaetze);
  auto it = stuecke_.find(version);
  if (it == stuecke_.end())
    it = stuecke_
             .emplace(version, ohnePlaetze ? StueckOhnePlaetze(t) : ohne ? PlaetzeEinsetzen(*ohne, t) : TabellenStueck(t))
             .first;
  benutzt.push_back(std::move(version));
  return it->second;
}

void TAushang::SeiteSchreiben(const TAushangSeite& seite, TErgebnis& ergebnis) {
  TStuecke stuecke, teile;
  std::vector<std::string>& benutzt = benutzt_[seite.Name];
  benutzt.clear();
  for (const auto& t : seite.Tabellen) {
    if (seite.Teile) teile.push_back(&Stueck(t, nullptr, true, benutzt));
    stuecke.push_back(&Stueck(t, seite.Teile ? teile.back() : nullptr, false, benutzt));
  }
  std::string version = SeitenVersion(seite, stuecke);
  auto alt = versionen_.find(seite.Name);
  if (alt != versionen_.end() && alt->second == version) return;
  // The version counts only once all its files are there; a failed write is tried again.
  if (seite.Teile && !TeileSchreiben(seite, teile, ergebnis)) return;
  if (Schreiben(seite.Name + ".html", SeiteHtml(seite, stuecke, version, teile), ergebnis) &&
      Schreiben(seite.Name + ".json", SeiteJson(seite, stuecke, version), ergebnis))
    versionen_[seite.Name] = version;
}

bool TAushang::TeileSchreiben(const TAushangSeite& seite, const TStuecke& stuecke, TErgebnis& ergebnis) {
  std::vector<std::string>& geschrieben = teile_[seite.Name];
  // The tables a page lost go, so that a listed name always is the page's.
  for (size_t i = stuecke.size(); i < geschrieben.size(); ++i) {
    std::error_code ec;
    fs::remove(Ordner() / (TeilName(seite, i) + ".html"), ec);
  }
  geschrieben.resize(stuecke.size());
  bool alle = true;
  for (size_t i = 0; i < stuecke.size(); ++i) {
    if (geschrieben[i] == stuecke[i]->Version) continue;
    geschrieben[i].clear();
    if (Schreiben(TeilName(seite, i) + ".html", stuecke[i]->Html, ergebnis))
      geschrieben[i] = stuecke[i]->Version;
    else
      alle = false;
  }
  return alle && Schreiben(seite.Name + "-teile.json", TeileJson(seite, stuecke), ergebnis);
}

void TAushang::StueckeAufraeumen() {
  size_t benutzt = 0;
  for (const auto& [name, versionen] : benutzt_) benutzt += versionen.size();
  if (stuecke_.size() <= 2 * benutzt + 64) return;
  std::unordered_map<std::string, TTabellenStueck> behalten;
  for (const auto& [name, versionen] : benutzt_)
    for (const auto& v : versionen)
      if (auto it = stuecke_.find(v); it != stuecke_.end()) behalten.insert(stuecke_.extract(it));
  stuecke_ = std::move(behalten);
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
    teile_.clear();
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
  StueckeAufraeumen();
  return ergebnis;
}
