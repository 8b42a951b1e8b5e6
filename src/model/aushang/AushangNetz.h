#pragma once

#include "model/ablauf/Schritt.h"
#include "model/state/KeyValueListe.h"

class TZustand;

// The built-in server's settings in "Turnier.txt": "Aushang" ("1" = on) and
// "AushangPort". A file without them reads as off on port 8080.
struct TAushangNetz {
  bool An = false;
  int Port = 8080;
};

inline constexpr int AushangPortVorgabe = 8080;

TAushangNetz AushangNetzLesen(const TKeyValueListe& turnier);
void AushangNetzSchreiben(TKeyValueListe& turnier, const TAushangNetz& netz);
// Stores the server's settings in the tournament as one change with its journal line.
TSchritt AushangNetzAendern(TZustand& z, const TAushangNetz& netz);
