/*
 * Provides helpers for the DA seeding list: the victory index, writing a seeding entry, and
 * looking up a fencer's seeding rank by ID.
 */
#include "elimination/DASetzliste.h"

#include "state/KeyValueListe.h"
#include "state/Texte.h"

int32_t SiegIndex(int32_t v, int32_t g) {
  if (g == 0) return 0;
  int64_t zaehler = int64_t(v) * 1000;
  int64_t nenner = g;
  // The sign is kept apart so that rounding works on magnitudes, and 64 bits keep v·1000 from
  // overflowing. Example: v=3, g=2000 gives 3000/2000 = 1 remainder 1000. The remainder is exactly
  // half and 1 is odd, so the result is 2. With v=1 the quotient 0 is even and stays 0.
  bool negativ = (zaehler < 0) != (nenner < 0);
  if (zaehler < 0) zaehler = -zaehler;
  if (nenner < 0) nenner = -nenner;
  int64_t q = zaehler / nenner;
  int64_t rest2 = 2 * (zaehler % nenner);
  if (rest2 > nenner || (rest2 == nenner && q % 2 == 1)) ++q;
  return int32_t(negativ ? -q : q);
}

std::string SetzlistenEintrag(const TAufAb& zeile, int32_t platz) {
  return zeile.ID + "=|" + std::to_string(zeile.G) + "|" + std::to_string(zeile.V) + "|" +
         std::to_string(zeile.TG) + "|" + std::to_string(zeile.TE) + "|" + std::to_string(zeile.Diff) + "|" +
         std::to_string(zeile.Index) + "|/" + std::to_string(platz);
}

int32_t SetzlistenRang(const TTableau& setzliste, std::string_view id) {
  // An empty ID returns 0 at once and never matches an entry.
  if (id.empty()) return 0;
  for (const auto& eintrag : setzliste)
    if (TKeyValueListe::KeyVon(eintrag) == id)
      return ZahlOder(Feld(eintrag, '/', 2), 0);
  return 0;
}
