/*
 * Lists in German what restoring a backup would lose by comparing the open competition's files
 * with the backup's. It counts participants present now but absent from the backup, pool lines
 * that carry results and have no identical line in the backup, and decided DA bouts that differ
 * from the backup. The DA bouts are grouped by the letter DAGefechtBuchstabe gives, with one
 * sentence per letter.
 */
#include "model/ablauf/Verluste.h"

#include <map>
#include <set>

#include "model/elimination/DAVarianten.h"
#include "model/state/DAListe.h"
#include "model/state/Pool.h"
#include "model/state/TeilnZeile.h"
#include "model/state/TextDatei.h"
#include "model/state/Zustand.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> Zeilen(const fs::path& datei) { return TextDateiLesen(datei).Zeilen; }

std::set<std::string> TeilnIDs(const fs::path& datei) {
  std::set<std::string> ids;
  for (const auto& zeile : Zeilen(datei)) {
    TTeiln t;
    TeilnZeileLesen(zeile, t);  // a damaged line still names its participant
    if (!t.ID.empty()) ids.insert(t.ID);
  }
  return ids;
}

// A pool sheet with results: an entry of it carries the evaluated figures.
bool MitErgebnissen(const std::string& zeile) {
  for (const auto& eintrag : PoolZeileLesen(zeile))
    if (eintrag.Ausgewertet) return true;
  return false;
}

std::string Anzahl(size_t n, const char* eins, const char* mehr) {
  return std::to_string(n) + " " + (n == 1 ? eins : mehr);
}

}  // namespace

std::vector<std::string> Verluste(const TZustand& z, const TSicherung& sicherung) {
  std::vector<std::string> verluste;
  const fs::path jetzt = z.WettbewerbPfad();

  const std::set<std::string> vorher = TeilnIDs(sicherung.Ordner / "Teilnehmer.txt");
  size_t neu = 0;
  // Counts each ID that appears now but not in the backup; these participants would disappear on
  // restore.
  for (const auto& id : TeilnIDs(jetzt / "Teilnehmer.txt")) neu += vorher.count(id) == 0;
  if (neu > 0) verluste.push_back(Anzahl(neu, "Teilnehmer wird", "Teilnehmer werden") + " entfernt");

  for (int stufe = 1; stufe <= z.WettPara.ARunden; ++stufe) {
    const std::string name = "Runden" + std::to_string(stufe) + ".txt";
    const std::vector<std::string> gesichert = Zeilen(sicherung.Ordner / name);
    // Pool lines are compared as whole text, so any change to a line with results counts it as
    // lost.
    const std::set<std::string> bleiben(gesichert.begin(), gesichert.end());
    size_t tableaus = 0;
    // For example, three result lines now, one of them identical in the backup, gives 2 Tableaus.
    for (const auto& zeile : Zeilen(jetzt / name)) tableaus += MitErgebnissen(zeile) && !bleiben.count(zeile);
    if (tableaus > 0)
      verluste.push_back("Ergebnisse von " + Anzahl(tableaus, "Tableau", "Tableaus") + " im " + std::to_string(stufe) +
                         ". Durchgang gehen verloren");
  }

  const TDAListe da = TDAListe::Lesen(Zeilen(sicherung.Ordner / "DA.txt"));
  const TDAListe daJetzt = TDAListe::Lesen(Zeilen(jetzt / "DA.txt"));
  // An ordered map, so the sentences come out in letter order.
  std::map<char, size_t> gefechte;
  for (const TDAEintrag& zeile : daJetzt.Eintraege()) {
    const TDAEintrag* gesichert = da.Eintrag(zeile.Nummer);
    // Skipped are entry number 0, undecided bouts, and entries equal to those in the backup.
    if (zeile.Nummer == 0 || !zeile.Gefecht.Entschieden() || (gesichert && *gesichert == zeile)) continue;
    // A zero letter from DAGefechtBuchstabe means the bout is not counted.
    if (char buchstabe = DAGefechtBuchstabe(z.WettPara.DAArt, zeile.Nummer)) ++gefechte[buchstabe];
  }
  for (auto [buchstabe, n] : gefechte)
    verluste.push_back(std::to_string(n) + (n == 1 ? " Ergebnis" : " Ergebnisse") + " in " +
                       DATableauText(z.WettPara.DAArt, buchstabe) + (n == 1 ? " geht" : " gehen") + " verloren");
  return verluste;
}
