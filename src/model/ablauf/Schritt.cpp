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
  const bool gespeichert = z.WettbewerbSpeichern();
  if (!gespeichert) {
    z.WettPara.Status = vorher;
    z.WettListe.Zeilen = zeilen;
  }
  z.StatusLesen();
  return gespeichert;
}
