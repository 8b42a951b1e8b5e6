/*
 * Splits the stored status number into stage, state and phase and builds it back; 305 reads as
 * Stufe 3, Stand 5 / 4 = Komplett, Phase 5 % 4 = AufAb.
 */
#include "model/state/Status.h"

TStatus StatusLesenAus(int32_t zahl) { return {zahl / 100, TStand((zahl % 100) / 4), TPhase(zahl % 4)}; }

int32_t StatusZahl(const TStatus& status) {
  return status.Stufe * 100 + int32_t(status.Stand) * 4 + int32_t(status.Phase);
}

bool StatusPasst(int32_t zahl, int32_t aRunden, int32_t daArt) {
  if (zahl < 0) return false;
  TStatus s = StatusLesenAus(zahl);
  // Stages above the pool passes pass only with a nonzero daArt, or stage aRunden + 1 when pool
  // passes exist.
  return s.Stand <= TStand::Endgueltig && s.Phase <= TPhase::AufAb && s.Stufe <= aRunden + 2 &&
         (s.Stufe <= aRunden || daArt != 0 || (aRunden > 0 && s.Stufe == aRunden + 1));
}
