#include "model/ablauf/Beendet.h"

#include "model/state/Zustand.h"

// Status 0 never counts as ended. Without a direct elimination, the final ranking of the last pass
// ends the competition; otherwise it ends at stage ARunden + 2 once a participant holds place 1
// from round 'K'.
bool WettbewerbBeendet(const TZustand& z) {
  const int32_t aRunden = z.WettPara.ARunden;
  if (z.WettPara.Status == 0) return false;
  if (z.WettPara.DAArt == 0)
    return z.Stufe > aRunden || (z.Stufe == aRunden && z.Phase == TPhase::AufAb && z.Stand == TStand::Endgueltig);
  if (z.Stufe != aRunden + 2) return false;
  // The final's winner is the last place given.
  for (const auto& t : z.TeilnListe)
    if (t->EndPlatz == 1 && t->EndRunde == 'K') return true;
  return false;
}
