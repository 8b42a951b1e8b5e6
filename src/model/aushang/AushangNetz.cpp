#include "model/aushang/AushangNetz.h"

#include <string>

#include "model/state/Texte.h"

TAushangNetz AushangNetzLesen(const TKeyValueListe& turnier) {
  TAushangNetz netz;
  netz.An = turnier.Lesen("Aushang") == "1";
  int32_t port = ZahlOder(turnier.Lesen("AushangPort"), AushangPortVorgabe);
  netz.Port = port >= 1 && port <= 65535 ? port : AushangPortVorgabe;
  return netz;
}

void AushangNetzSchreiben(TKeyValueListe& turnier, const TAushangNetz& netz) {
  // Off removes the key, so the file reads as before the server existed.
  turnier.Schreiben("Aushang", netz.An ? "1" : "");
  turnier.Schreiben("AushangPort", netz.Port == AushangPortVorgabe ? "" : std::to_string(netz.Port));
}
