#include "model/ablauf/Verwerfen.h"

#include "model/ablauf/Aenderung.h"
#include "model/ablauf/Durchgang.h"
#include "model/ablauf/Rueckgaengig.h"
#include "model/state/Protokollieren.h"
#include "model/state/Zustand.h"

namespace fs = std::filesystem;

TSchritt StufeVerwerfen(TZustand& z) {
  if (z.Stufe < 1) return NichtAnwendbar();
  TAenderung aenderung(z);
  if (TSchritt sicherung = VorSchrittSichern(z, "Verwerfen " + StufeName(z, z.Stufe)); !sicherung) return sicherung;
  const std::string verworfen = StufeName(z, z.Stufe);
  TStatus zurueck = z.Stufe > 1 ? TStatus{z.Stufe - 1, TStand::FristAbgelaufen, TPhase::AufAb} : TStatus{};
  if (!StatusSpeichern(z, zurueck)) return Gescheitert(StandUnveraendert);
  z.TurnPara.Frist[size_t(z.WettNr)] = 0;
  Protokollieren(z, verworfen + " verworfen");
  // Back at the ranking of the pass before, which is final again at once;
  // the backup before the discard holds what was.
  z.DurchgangBestimmen();
  z.TableausLaden(z.Stufe);
  if (TSchritt final = FinalisierenWennFaellig(z, false); final.Ausgang == TAusgang::Gescheitert)
    return aenderung.Abschliessen(final);
  return aenderung.Abschliessen({});
}

TSchritt WettbewerbLoeschen(TZustand& z) {
  TAenderung aenderung(z);
  if (TSchritt sicherung = VorSchrittSichern(z, "Löschen der Daten"); !sicherung) return sicherung;
  fs::path ordner = z.WettbewerbPfad();
  std::error_code ec;
  std::vector<fs::path> dateien{ordner / "Teilnehmer.txt", ordner / "DA.txt",
                                ordner / "Zusatz.txt"};  // Zusatz: licences and personal data of imported entries
  for (int n = 1; fs::exists(ordner / ("Runden" + std::to_string(n) + ".txt"), ec); ++n)
    dateien.push_back(ordner / ("Runden" + std::to_string(n) + ".txt"));
  dateien.push_back(ordner / "Wettbewerb.txt");
  for (const fs::path& datei : dateien)
    if (fs::exists(datei, ec)) (void)z.Ablage.Entfernen(datei);
  // The journal stays: it is never rewritten, and least of all when the data goes.
  Protokollieren(z, "Daten des Wettbewerbs gel\xf6scht");
  return aenderung.Abschliessen({});
}
