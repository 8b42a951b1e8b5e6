#include "model/ablauf/Schritt.h"

#include "model/state/Zustand.h"

TSchritt Gescheitert(std::string meldung) { return {false, std::move(meldung)}; }

bool StatusSpeichern(TZustand& z, const TStatus& neu, std::optional<TZeitpunkt> fristEnde) {
  const int32_t vorher = z.WettPara.Status;
  const std::vector<std::string> zeilen = z.WettListe.Zeilen;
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
  if (!gespeichert && !neuGeladen) {
    z.WettPara.Status = vorher;
    z.WettListe.Zeilen = zeilen;
  }
  z.StatusLesen();
  return gespeichert;
}
