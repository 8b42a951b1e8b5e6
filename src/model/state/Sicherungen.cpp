/*
 * Makes and restores numbered backup folders under a competition's "Sicherung" folder.
 * SicherungAnlegen takes the number after the highest existing one, copies the competition's files
 * and a key=value description into a ".neu-" folder, flushes it and only then renames it to its
 * numbered name. SicherungenLesen lists only folders whose names begin with a number, so
 * unfinished copies never show. SicherungZurueckspielen writes each saved file back through the
 * store, the status file last, and then removes the files the backup lacks.
 */
#include "model/state/Sicherungen.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <set>

#include "model/state/Ansi.h"
#include "model/state/Dateiablage.h"
#include "model/state/KeyValueListe.h"
#include "model/state/Protokoll.h"
#include "model/state/TextDatei.h"
#include "model/state/Transaktion.h"
#include "model/state/Texte.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* TempVorsilbe = ".neu-";
constexpr const char* StatusDateiName = "Wettbewerb.txt";

// The files that make up the competition: everything in its folder but the
// journal, the kept copies of damaged files and the folders (the backups
// among them).
std::vector<fs::path> WettbewerbsDateien(const fs::path& ordner, std::error_code& ec) {
  std::vector<fs::path> dateien;
  // A listing error ends the loop with ec set for the caller; an entry whose type cannot be read
  // is skipped.
  for (fs::directory_iterator it(ordner, ec), ende; !ec && it != ende; it.increment(ec)) {
    std::error_code typFehler;
    // Nor what an unfinished write or change left behind.
    if (!it->is_regular_file(typFehler) || it->path().filename() == ProtokollDateiName ||
        it->path().filename() == TransaktionDateiName || IstTempName(it->path()) || IstBeschaedigtKopie(it->path()))
      continue;
    dateien.push_back(it->path());
  }
  return dateien;
}

// "007-vor-..." gives 7; a name without a leading number gives 0.
int NummerVon(const std::string& name) {
  size_t strich = name.find('-');
  // A name starting with '-' or without one gives 0, and a negative prefix is clamped to 0, so
  // such folders never count as backups.
  if (strich == 0 || strich == std::string::npos) return 0;
  return std::max(0, ZahlOder(std::string_view(name).substr(0, strich), 0));
}

// "vor Löschen der Daten" -> "vor-Loeschen-der-Daten", "2. Durchgang" -> "2.Durchgang".
std::string OrdnerName(std::string_view schritt) {
  // The spelled-out replacements keep folder names to plain ASCII letters.
  static const std::pair<std::string_view, std::string_view> umlaute[] = {
      {"ä", "ae"}, {"ö", "oe"}, {"ü", "ue"}, {"Ä", "Ae"}, {"Ö", "Oe"}, {"Ü", "Ue"}, {"ß", "ss"}};
  std::string name;
  for (size_t i = 0; i < schritt.size(); ++i) {
    char c = schritt[i];
    // Letters, digits and dots are kept; a blank becomes one '-' unless the name is empty or
    // already ends in '.' or '-'; any other byte that starts no listed umlaut is dropped.
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.') {
      name += c;
    } else if (c == ' ') {
      if (!name.empty() && name.back() != '.' && name.back() != '-') name += '-';
    } else {
      for (auto [umlaut, ersatz] : umlaute)
        if (schritt.substr(i, umlaut.size()) == umlaut) {
          name += ersatz;
          // Skips the umlaut's further bytes; the loop's ++i passes its last one.
          i += umlaut.size() - 1;
          break;
        }
    }
  }
  return name;
}

std::string DreiStellen(int n) {
  char text[16];
  // 7 gives "007"; 1234 stays "1234".
  std::snprintf(text, sizeof text, "%03d", n);
  return text;
}

// The number after the last backup. Folders that a crashed backup left
// behind never got a number; they are removed on the way.
int NaechsteNummer(const fs::path& sicherungen) {
  std::error_code ec;
  std::vector<fs::path> reste;
  int letzte = 0;
  for (fs::directory_iterator it(sicherungen, ec), ende; !ec && it != ende; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // Names beginning ".neu-" are copies that never reached their rename; every other name counts
    // by its leading number.
    if (name.rfind(TempVorsilbe, 0) == 0)
      reste.push_back(it->path());
    else
      letzte = std::max(letzte, NummerVon(name));
  }
  // Removal errors are ignored; the result is one past the highest number seen, 1 in an empty
  // folder.
  for (const auto& rest : reste) fs::remove_all(rest, ec);
  return letzte + 1;
}

std::error_code InhaltKopieren(const fs::path& wettOrdner, const fs::path& ziel, const std::vector<std::string>& info,
                               const TDateiStoerung& stoerung) {
  std::error_code ec;
  std::vector<fs::path> dateien = WettbewerbsDateien(wettOrdner, ec);
  if (ec) return ec;
  for (const auto& datei : dateien)
    if ((ec = DateiKopieren(datei, ziel / datei.filename(), false, stoerung))) return ec;
  if ((ec = NeueDateiSchreiben(ziel / SicherungInfoName, ZeilenVerbinden(info), false, stoerung))) return ec;
  return OrdnerFlushen(ziel, stoerung);
}

}  // namespace

std::vector<TSicherung> SicherungenLesen(const fs::path& wettOrdner) {
  std::vector<TSicherung> liste;
  std::error_code ec;
  for (fs::directory_iterator it(wettOrdner / SicherungOrdnerName, ec), ende; !ec && it != ende; it.increment(ec)) {
    std::string name = it->path().filename().string();
    TSicherung s;
    s.Nummer = NummerVon(name);
    std::error_code typFehler;
    // Names without a leading number, the ".neu-" leftovers among them, and plain files are
    // skipped.
    if (s.Nummer == 0 || !it->is_directory(typFehler)) continue;
    s.Ordner = it->path();
    TKeyValueListe info;
    info.Zeilen = TextDateiLesen(s.Ordner / SicherungInfoName).Zeilen;
    s.Schritt = AnsiNachUtf8(info.Lesen("Schritt"));
    s.Zeit = info.Lesen("Zeit");
    s.ProtokollZeilen = size_t(std::max(0, ZahlOder(info.Lesen("Protokoll"), 0)));
    s.Wiederhergestellt = std::max(0, ZahlOder(info.Lesen("Wiederhergestellt"), 0));
    s.Selbsttaetig = info.Lesen("Selbsttaetig") == "1";
    liste.push_back(std::move(s));
  }
  // Directory order is unspecified, so the list is sorted by number.
  std::sort(liste.begin(), liste.end(), [](const auto& a, const auto& b) { return a.Nummer < b.Nummer; });
  return liste;
}

std::error_code SicherungAnlegen(const fs::path& wettOrdner, TSicherung& s, TZeitpunkt zeit,
                                 const TDateiStoerung& stoerung) {
  const fs::path sicherungen = wettOrdner / SicherungOrdnerName;
  std::error_code ec;
  if (!fs::is_directory(sicherungen, ec) && (ec = OrdnerAnlegen(sicherungen, stoerung))) return ec;
  // Also clears leftovers of crashed backups in the folder.
  s.Nummer = NaechsteNummer(sicherungen);
  s.Zeit = ProtokollZeit(zeit);
  s.ProtokollZeilen = ProtokollLesen(wettOrdner).size();
  // With Zeit "16.12.2026 14:32:05", characters 11-12 and 14-15 give "1432", so number 7 before
  // "vor Aufsteigen 2. Durchgang" gives "007-vor-Aufsteigen-2.Durchgang-1432".
  s.Ordner = sicherungen /
             (DreiStellen(s.Nummer) + "-" + OrdnerName(s.Schritt) + "-" + s.Zeit.substr(11, 2) + s.Zeit.substr(14, 2));
  // The step is stored in Windows-1252; one that cannot be converted falls back to its ASCII
  // folder spelling.
  std::vector<std::string> info{"Schritt=" + Utf8NachAnsi(s.Schritt).value_or(OrdnerName(s.Schritt)), "Zeit=" + s.Zeit,
                                "Protokoll=" + std::to_string(s.ProtokollZeilen)};
  if (s.Wiederhergestellt > 0) info.push_back("Wiederhergestellt=" + std::to_string(s.Wiederhergestellt));
  if (s.Selbsttaetig) info.push_back("Selbsttaetig=1");

  // The ".neu-" prefix marks the folder as unfinished for NaechsteNummer and SicherungenLesen
  // until the rename.
  const fs::path temp = sicherungen / (TempVorsilbe + DreiStellen(s.Nummer) + "-" + std::to_string(::getpid()));
  if ((ec = OrdnerAnlegen(temp, stoerung))) return ec;
  ec = InhaltKopieren(wettOrdner, temp, info, stoerung);
  if (!ec) ec = OrdnerUmbenennen(temp, s.Ordner, stoerung);
  // On any failure the temporary folder is removed, errors ignored, and the first error returned;
  // s keeps the number and folder chosen.
  if (ec) {
    std::error_code aufraeumen;
    fs::remove_all(temp, aufraeumen);
  }
  return ec;
}

std::error_code SicherungZurueckspielen(TDateiablage& ablage, const fs::path& wettOrdner, const TSicherung& sicherung) {
  std::error_code ec;
  std::vector<fs::path> gesichert = WettbewerbsDateien(sicherung.Ordner, ec);
  if (ec) return ec;
  std::set<fs::path> namen;
  // The description belongs to the backup itself and is never copied back.
  for (const auto& datei : gesichert)
    if (datei.filename() != SicherungInfoName) namen.insert(datei.filename());
  // The status last: until it is back, the competition claims its later stage
  // and opening it checks the files against it.
  std::vector<fs::path> reihenfolge(namen.begin(), namen.end());
  std::stable_partition(reihenfolge.begin(), reihenfolge.end(), [](const fs::path& n) { return n != StatusDateiName; });
  for (const auto& name : reihenfolge) {
    std::string bytes;
    if ((ec = DateiLesen(sicherung.Ordner / name, bytes))) return ec;
    // A failure returns at once, leaving the files already replaced in place.
    if ((ec = ablage.Ersetzen(wettOrdner / name, bytes))) return ec;
  }
  std::vector<fs::path> jetzt = WettbewerbsDateien(wettOrdner, ec);
  if (ec) return ec;
  // A backup without a status file stems from a competition in registration:
  // its status goes first, so the rest is never read against a later stage.
  std::stable_partition(jetzt.begin(), jetzt.end(), [](const fs::path& p) { return p.filename() == StatusDateiName; });
  // Files the backup does not hold are removed, the status first when it is among them.
  for (const auto& datei : jetzt)
    if (!namen.count(datei.filename()) && (ec = ablage.Entfernen(datei))) return ec;
  return OrdnerFlushen(wettOrdner, ablage.Stoerung());
}
