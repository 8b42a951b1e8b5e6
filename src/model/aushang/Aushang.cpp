#include "model/aushang/Aushang.h"

#include <sys/stat.h>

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

}  // namespace

TAushang::TAushang(fs::path programmPfad, const std::atomic<bool>* abbruch)
    : programm_(std::move(programmPfad)), abbruch_(abbruch) {}

fs::path TAushang::Ordner() const { return programm_ / "Turnier" / "Aushang"; }

std::string TAushang::Stempel(int n, long long& neueste) const {
  if (n == 0)
    return DateiStempel(programm_ / "Turnier" / "Turnier.txt", neueste) +
           DateiStempel(programm_ / "Nationen.txt", neueste) + DateiStempel(programm_ / "Vereine.txt", neueste);
  fs::path ordner = programm_ / "Turnier" / ("Wettbewerb" + std::to_string(n));
  std::string stempel = DateiStempel(ordner / "Wettbewerb.txt", neueste) +
                        DateiStempel(ordner / "Teilnehmer.txt", neueste) + DateiStempel(ordner / "DA.txt", neueste);
  for (int r = 1; r <= 10; ++r) stempel += DateiStempel(ordner / ("Runden" + std::to_string(r) + ".txt"), neueste);
  return stempel;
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
    stempel_ = {};
    versionen_.clear();
  }
  std::array<std::string, 10> neu;
  std::array<long long, 10> zeiten{};
  for (int n = 0; n <= Wettbewerbe; ++n) neu[size_t(n)] = Stempel(n, zeiten[size_t(n)]);
  bool turnierNeu = neu[0] != stempel_[0];
  std::vector<int> geaendert;
  for (int n = 1; n <= Wettbewerbe; ++n)
    if (turnierNeu || neu[size_t(n)] != stempel_[size_t(n)]) geaendert.push_back(n);
  if (geaendert.empty()) return ergebnis;

  TAushangLeser leser(programm_);
  leser.TurnierLesen();
  for (int n : geaendert) {
    if (abbruch_ && *abbruch_) return ergebnis;
    leser.WettbewerbLesen(n);
    uebersicht_[size_t(n)] = WettbewerbsUebersicht(leser, n);
    seiten_[size_t(n)] = WettbewerbsSeiten(leser, n);
    for (const auto& seite : seiten_[size_t(n)]) SeiteSchreiben(seite, ergebnis);
    geaendert_[size_t(n)] = zeiten[size_t(n)];
  }
  std::vector<TAushangUebersicht> alle(uebersicht_.begin() + 1, uebersicht_.end());
  SeiteSchreiben(IndexSeite(leser, alle), ergebnis);
  // The projector follows the competition the office worked on last.
  int aktuell = 1;
  for (int n = 1; n <= Wettbewerbe; ++n)
    if (uebersicht_[size_t(n)].Begonnen &&
        (!uebersicht_[size_t(aktuell)].Begonnen || geaendert_[size_t(n)] > geaendert_[size_t(aktuell)]))
      aktuell = n;
  SeiteSchreiben(GrossbildSeite(seiten_[size_t(aktuell)], uebersicht_[size_t(aktuell)]), ergebnis);

  std::string version = "{";
  for (const auto& [name, v] : versionen_) {
    if (version.size() > 1) version += ',';
    version += JsonText(name);
    version += ':';
    version += JsonText(v);
  }
  if (Schreiben("version.json", version + "}", ergebnis) && ergebnis.Fehler.empty()) stempel_ = neu;
  return ergebnis;
}
