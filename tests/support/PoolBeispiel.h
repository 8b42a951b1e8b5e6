#pragma once

#include <string>
#include <vector>

#include "model/state/Pool.h"

// A fenced pool of four, evaluated and ranked. Fencer 17 beat 23 by 5:3, lost
// to 31 by 2:5 and beat 40 by 5:4.
inline const std::vector<std::string> BeispielPool = {
    "17=  V5D2V5|3|2|12|12|0|667|/2",
    "23=D3  V5D1|3|1|9|14|-5|333|/4",
    "31=V5D4  V5|3|2|14|7|7|667|/1",
    "40=D4V5D0  |3|1|9|11|-2|333|/3",
};

// The value of an entry as evaluation gives it, before the ranking appends the place.
inline std::string WertOhnePlatz(const std::string& eintrag) {
  size_t anfang = eintrag.find('=') + 1;
  return eintrag.substr(anfang, eintrag.find('/') - anfang);
}

// A pool from its entries as the file holds them, and back: tests state
// pools in the file's own words.
inline TTableau Pool(const std::vector<std::string>& eintraege) {
  TTableau pool;
  for (const auto& e : eintraege) pool.push_back(PoolEintragLesen(e));
  return pool;
}

inline std::vector<std::string> Eintraege(const TTableau& pool) {
  std::vector<std::string> texte;
  for (const auto& e : pool) texte.push_back(PoolEintragSchreiben(e));
  return texte;
}
