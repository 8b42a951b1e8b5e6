#include "model/ablauf/Verwerfen.h"

#include "model/ablauf/Rueckgaengig.h"
#include "model/state/Protokollieren.h"
#include "model/state/Zustand.h"

namespace fs = std::filesystem;

TSchritt StufeVerwerfen(TZustand& z) {
  if (z.Stufe < 1) return {false, {}};
  if (TSchritt sicherung = VorSchrittSichern(z, "Verwerfen " + StufeName(z, z.Stufe)); !sicherung) return sicherung;
  const std::string verworfen = StufeName(z, z.Stufe);
  TStatus zurueck = z.Stufe > 1 ? TStatus{z.Stufe - 1, TStand::FristAbgelaufen, TPhase::AufAb} : TStatus{};
  if (!StatusSpeichern(z, zurueck)) return Gescheitert(StandUnveraendert);
  z.TurnPara.Frist[size_t(z.WettNr)] = 0;
  Protokollieren(z, verworfen + " verworfen");
  return {};
}

TSchritt WettbewerbLoeschen(TZustand& z) {
  if (TSchritt sicherung = VorSchrittSichern(z, "Löschen der Daten"); !sicherung) return sicherung;
  fs::path ordner = z.WettbewerbPfad();
  std::error_code ec;
  fs::remove(ordner / "Wettbewerb.txt", ec);
  fs::remove(ordner / "Teilnehmer.txt", ec);
  // Up to the first pass without a file; one that cannot be deleted is skipped.
  for (int n = 1;; ++n) {
    fs::path runden = ordner / ("Runden" + std::to_string(n) + ".txt");
    if (!fs::exists(runden, ec)) break;
    fs::remove(runden, ec);
  }
  fs::remove(ordner / "DA.txt", ec);
  fs::remove(ordner / "Zusatz.txt", ec);  // licences and personal data of imported entries
  // The journal stays: it is never rewritten, and least of all when the data goes.
  Protokollieren(z, "Daten des Wettbewerbs gel\xf6scht");
  return {};
}
