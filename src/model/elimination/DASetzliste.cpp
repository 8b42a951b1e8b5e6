#include "model/elimination/DASetzliste.h"

#include "model/pools/PoolEintrag.h"
#include "model/state/KeyValueListe.h"

std::string SetzlistenEintrag(const TAufAb& zeile, int32_t platz) {
  TPoolEintrag e{zeile, zeile.ID, {}, true};
  e.Platz = platz;
  return zeile.ID + "=" + PoolWert(e);
}

int32_t SetzlistenRang(const TTableau& setzliste, std::string_view id) {
  if (id.empty()) return 0;
  for (const auto& eintrag : setzliste)
    if (TKeyValueListe::KeyVon(eintrag) == id) return PoolEintragLesen(eintrag).Platz;
  return 0;
}
