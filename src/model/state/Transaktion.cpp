/*
 * Reads, writes and carries out the change record "Transaktion.txt" of a folder, and removes the
 * temporary files that changes left behind. Each record line is a key, a path relative to the
 * folder, "|" and a second field. For a "Datei=" line that field is the temporary file, or empty
 * when the target is removed; for a "Protokoll=" line it is the whole journal line.
 * VermerkSchreiben stores the record, VermerkAusfuehren carries it out and removes it last, and
 * TransaktionNachholen reads and carries it out on opening. TempResteEntfernen keeps every
 * temporary file that a readable record still names.
 */
#include "model/state/Transaktion.h"

#include <algorithm>
#include <set>

#include "model/state/Protokoll.h"

namespace fs = std::filesystem;

namespace {

// A line with neither key, or with no "|", is skipped on reading.
constexpr std::string_view DateiKey = "Datei=";
constexpr std::string_view ZeileKey = "Protokoll=";

// Paths in the record are relative to its folder, so that a copied program folder still finds them.
std::string Relativ(const fs::path& pfad, const fs::path& ordner) {
  // Pure path arithmetic with no disk access; both sides are normalised so "a/./b" and "a/b"
  // agree. Example: pfad "/p/T/Wettbewerb1/Teilnehmer.txt" and ordner "/p/T" give
  // "Wettbewerb1/Teilnehmer.txt".
  return pfad.lexically_normal().lexically_relative(ordner.lexically_normal()).string();
}

}  // namespace

// Entries are appended to `vermerk`, which is not cleared first. The result is false only for a
// missing record, and true with `fehler` set for one that cannot be read.
bool VermerkLesen(const fs::path& ordner, TTransaktionsVermerk& vermerk, std::error_code& fehler) {
  TDateiInhalt inhalt = TextDateiLesen(ordner / TransaktionDateiName);
  if (!inhalt.Vorhanden) return false;
  if ((fehler = inhalt.Fehler)) return true;
  for (const std::string& zeile : inhalt.Zeilen) {
    std::string_view z = zeile;
    // The split is at the first "|", so a journal line may itself hold further "|".
    const size_t trenner = z.find('|');
    if (trenner == std::string_view::npos) continue;
    if (z.rfind(DateiKey, 0) == 0) {
      std::string_view ziel = z.substr(DateiKey.size(), trenner - DateiKey.size());
      std::string_view temp = z.substr(trenner + 1);
      // The path fields are joined back onto `ordner`; the file's Kennung stays default.
      vermerk.Dateien.push_back({ordner / ziel, temp.empty() ? fs::path() : ordner / temp, {}});
    } else if (z.rfind(ZeileKey, 0) == 0) {
      std::string_view wo = z.substr(ZeileKey.size(), trenner - ZeileKey.size());
      vermerk.Zeilen.push_back({ordner / wo, std::string(z.substr(trenner + 1))});
    }
  }
  return true;
}

std::error_code VermerkSchreiben(const fs::path& ordner, const TTransaktionsVermerk& vermerk,
                                 const TDateiStoerung& stoerung) {
  // Files come first and journal lines after, each in vector order, so VermerkLesen rebuilds the
  // same lists.
  std::vector<std::string> zeilen;
  for (const TBereitgestellt& d : vermerk.Dateien)
    zeilen.push_back(std::string(DateiKey) + Relativ(d.Ziel, ordner) + "|" +
                     (d.Temp.empty() ? std::string() : Relativ(d.Temp, ordner)));
  for (const TProtokollVermerk& p : vermerk.Zeilen)
    zeilen.push_back(std::string(ZeileKey) + Relativ(p.Ordner, ordner) + "|" + p.Zeile);
  return TextDateiSchreiben(ordner / TransaktionDateiName, zeilen, nullptr, nullptr, stoerung);
}

std::error_code VermerkAusfuehren(const fs::path& ordner, const TTransaktionsVermerk& vermerk,
                                  const TDateiStoerung& stoerung) {
  std::error_code ec;
  std::vector<fs::path> ordnerListe;
  // Entries are handled in record order: a target is removed, a temporary file is taken over, or
  // the entry is skipped. The first error returns with the record left in place, so the next
  // opening tries again.
  for (const TBereitgestellt& d : vermerk.Dateien) {
    std::error_code da;
    if (d.Temp.empty()) {
      // remove also returns false for a target already gone; only an error stops.
      if (!fs::remove(d.Ziel, da) && da) return da;
    } else if (!fs::exists(d.Temp, da)) {
      // A missing temporary file means this entry was already taken over.
      continue;  // renamed before a kill
    } else if ((ec = BereitgestellteUebernehmen(d.Temp, d.Ziel, stoerung))) {
      return ec;
    }
    // Each distinct target folder is kept once, so its entries are flushed after all renames and
    // before any journal line is written.
    if (std::find(ordnerListe.begin(), ordnerListe.end(), d.Ziel.parent_path()) == ordnerListe.end())
      ordnerListe.push_back(d.Ziel.parent_path());
  }
  for (const fs::path& o : ordnerListe)
    if ((ec = OrdnerFlushen(o, stoerung))) return ec;
  std::vector<fs::path> journale;
  for (const TProtokollVermerk& p : vermerk.Zeilen)
    if (std::find(journale.begin(), journale.end(), p.Ordner) == journale.end()) journale.push_back(p.Ordner);
  // Lines are grouped by journal and keep their record order within each group.
  for (const fs::path& journal : journale) {
    std::vector<std::string> zeilen;
    for (const TProtokollVermerk& p : vermerk.Zeilen)
      if (p.Ordner == journal) zeilen.push_back(p.Zeile);
    // Lines that an earlier run already appended before a kill are not appended a second time.
    if (ProtokollEndetMit(journal, zeilen)) continue;
    if ((ec = ProtokollZeilenAnhaengen(journal, zeilen, stoerung))) return ec;
  }
  // The record goes only after every step has succeeded. Flushing the folder makes the removal
  // last.
  fs::remove(ordner / TransaktionDateiName, ec);
  if (ec) return ec;
  return OrdnerFlushen(ordner, stoerung);
}

TNachgeholt TransaktionNachholen(const fs::path& ordner, const TDateiStoerung& stoerung) {
  TNachgeholt nachgeholt;
  TTransaktionsVermerk vermerk;
  // With no record, both Texte and Fehler stay empty.
  if (VermerkLesen(ordner, vermerk, nachgeholt.Fehler)) {
    if (nachgeholt.Fehler) return nachgeholt;
    if ((nachgeholt.Fehler = VermerkAusfuehren(ordner, vermerk, stoerung))) return nachgeholt;
    for (const TProtokollVermerk& p : vermerk.Zeilen) nachgeholt.Texte.push_back(ProtokollText(p.Zeile));
  }
  return nachgeholt;
}

void TempResteEntfernen(const fs::path& ordner, const std::vector<fs::path>& vermerkOrdner) {
  std::set<fs::path> gebraucht;
  for (const fs::path& o : vermerkOrdner) {
    TTransaktionsVermerk vermerk;
    std::error_code fehler;
    // A record that cannot be read may need any of them.
    if (VermerkLesen(o, vermerk, fehler) && fehler) return;
    for (const TBereitgestellt& d : vermerk.Dateien)
      if (!d.Temp.empty()) gebraucht.insert(d.Temp.lexically_normal());
  }
  std::error_code ec;
  // An error while listing ends the loop quietly, and failed removals are ignored. The names are
  // compared lexically, so they must match the paths the record wrote.
  for (fs::directory_iterator it(ordner, ec), ende; !ec && it != ende; it.increment(ec)) {
    std::error_code weg;
    if (it->is_regular_file(weg) && IstTempName(it->path()) && !gebraucht.count(it->path().lexically_normal()))
      fs::remove(it->path(), weg);
  }
}
