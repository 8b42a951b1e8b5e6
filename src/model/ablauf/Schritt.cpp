/*
 * Builds the results of operator changes and stores the competition status, restoring both the
 * status and the file lines when the write fails. It also names stages and journals a seeding.
 */
#include "model/ablauf/Schritt.h"

#include "model/state/Protokollieren.h"
#include "model/state/Zustand.h"

TSchritt Gescheitert(std::string meldung) { return {TAusgang::Gescheitert, std::move(meldung)}; }

bool StatusSpeichern(TZustand& z, const TStatus& neu, std::optional<TZeitpunkt> fristEnde) {
  const int32_t vorher = z.WettPara.Status;
  // The lines are copied first so that a failed write can put them back.
  const std::vector<std::string> zeilen = z.WettListe.Zeilen;
  // Any stand other than FristLaeuft clears the stored end; FristLaeuft without fristEnde keeps
  // the end already stored.
  if (neu.Stand != TStand::FristLaeuft)
    z.WettListe.Schreiben(FristEndeKey, "");
  else if (fristEnde)
    z.WettListe.Schreiben(FristEndeKey, FristEndeText(*fristEnde));
  z.WettPara.Status = StatusZahl(neu);
  z.WettListe.Schreiben("Status", std::to_string(z.WettPara.Status));
  const std::vector<std::string> versucht = z.WettListe.Zeilen;
  const bool gespeichert = z.WettbewerbSpeichern();
  // A file someone else changed has been read anew: that is what stands now.
  const bool neuGeladen = z.WettListe.Zeilen != versucht;
  // The lines are rolled back only when saving failed and the file was not read anew.
  if (!gespeichert && !neuGeladen) {
    z.WettPara.Status = vorher;
    z.WettListe.Zeilen = zeilen;
  }
  // The stage fields are read back from WettPara.Status, whether it holds the new, the previous or
  // a reread value.
  z.StatusLesen();
  return gespeichert;
}

std::string StufeName(const TZustand& z, int32_t stufe) {
  if (stufe == 0) return "Anmeldung";
  // With ARunden 3: 3 gives "3. Durchgang", 4 "Direktausscheid", 5 and above "Finale".
  if (stufe <= z.WettPara.ARunden) return std::to_string(stufe) + ". Durchgang";
  return stufe == z.WettPara.ARunden + 1 ? "Direktausscheid" : "Finale";
}

void GesetztProtokollieren(TZustand& z, int32_t stufe) {
  size_t fechter = 0;
  // Counts fencers over all pools of TableauListe.
  for (const TTableau& pool : z.TableauListe) fechter += pool.size();
  Protokollieren(z, StufeName(z, stufe) + " gesetzt: " + std::to_string(fechter) + " Fechter in " +
                        std::to_string(z.TableauListe.size()) + " Runden");
}
