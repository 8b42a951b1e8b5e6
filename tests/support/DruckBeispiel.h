#pragma once

#include <string>

#include "model/elimination/DABaum.h"
#include "model/state/Zustand.h"
#include "support/BedienerSkript.h"
#include "support/TempOrdner.h"

// A small competition for the printed documents: twelve fencers from three
// nations, one pool pass of two pools (7 and 5) and a direct elimination of
// 16 with a bout for third place. The fencer with ID n is called Namen[n].
// It starts with the pools seeded and not yet fenced.
struct TDruckBeispiel {
  TTempOrdner Ordner;
  TBedienerSkript Bediener;
  TZustand Z{Ordner.Pfad(), Bediener};
  TDABaum Baum{Z};

  TDruckBeispiel();
  // Every bout fenced (the lower ID wins 5 to ID mod 5), ranked and final:
  // places by ID are 1, 8, 2, 9, 3, 4, 10, 5, 11, 6, 12, 7.
  void DurchgangFechten();
  // Promotion into the DA and every tableau up to the final fenced; fencer 1
  // of a bout wins unless he is a bye.
  void DAFechten();

  // Surnames as the file holds them (Windows-1252).
  static std::string Name(int id);
};
