#include "model/ablauf/Oeffnen.h"

#include <algorithm>
#include <optional>

#include "model/ablauf/Aenderung.h"
#include "model/ablauf/Durchgang.h"
#include "model/ablauf/Frist.h"
#include "model/state/Ansi.h"
#include "model/state/Protokollieren.h"
#include "model/pools/Blatt.h"
#include "model/state/Bediener.h"
#include "model/state/TextDatei.h"
#include "model/state/Zustand.h"

namespace fs = std::filesystem;

namespace {

enum class TInhalt { Fehlt, Unlesbar, Da };

// A file without a non-empty line counts as missing. One that cannot be read
// is left alone here: the view that loads it reports it, and the stage stays.
TInhalt InhaltVon(const fs::path& datei) {
  TDateiInhalt inhalt = TextDateiLesen(datei);
  if (inhalt.Fehler) return TInhalt::Unlesbar;
  bool da = std::any_of(inhalt.Zeilen.begin(), inhalt.Zeilen.end(), [](const auto& z) { return !z.empty(); });
  return da ? TInhalt::Da : TInhalt::Fehlt;
}

bool HatInhalt(const fs::path& datei) { return InhaltVon(datei) == TInhalt::Da; }

std::string Name(const fs::path& datei) { return "„" + datei.filename().string() + "“"; }

// Why the files do not carry the status s, or nothing when they do. A stage
// is judged only by what it left behind: pass 1 without pools is what the
// start of pass 1 stores before its seeding, and a stage with none of its
// files at all was not reached by this program's steps.
std::optional<std::string> Widerspruch(TZustand& z, const TStatus& s) {
  if (s.Stufe == 0) return std::nullopt;
  const fs::path runden = z.RundenDatei(s.Stufe);
  const TInhalt pools = InhaltVon(runden);
  if (s.Stufe > z.WettPara.ARunden) {
    const fs::path da = z.WettbewerbPfad() / "DA.txt";
    const TInhalt baum = InhaltVon(da);
    if (pools == TInhalt::Fehlt && baum == TInhalt::Da)
      return "die Setzliste des Direktausscheids (" + Name(runden) + ") fehlt oder ist leer";
    if (baum == TInhalt::Fehlt && pools == TInhalt::Da) return Name(da) + " fehlt oder ist leer";
    return std::nullopt;
  }
  if (pools == TInhalt::Fehlt)
    return s.Stufe >= 2 && HatInhalt(z.RundenDatei(s.Stufe - 1))
               ? std::optional<std::string>("die Tableaus (" + Name(runden) + ") fehlen")
               : std::nullopt;
  if (pools == TInhalt::Unlesbar || s.Stand == TStand::Offen) return std::nullopt;
  z.TableausLaden(s.Stufe);
  if (!AlleAusgewertet(z)) return "nicht alle Tableaus in " + Name(runden) + " sind ausgewertet";
  return std::nullopt;
}

// One step back towards what the files hold: a pass whose pools are not all
// evaluated is "not complete"; a stage whose files are missing goes back to
// the ranking of the stage before, as discarding it would.
TStatus Zurueck(const TZustand& z, const TStatus& s) {
  if (s.Stufe <= z.WettPara.ARunden && s.Stand != TStand::Offen && HatInhalt(z.RundenDatei(s.Stufe)))
    return {s.Stufe, TStand::Offen, s.Phase};
  if (s.Stufe <= 1) return {};
  return {s.Stufe - 1, TStand::FristAbgelaufen, TPhase::AufAb};
}

}  // namespace

TSchritt WettbewerbAufnehmen(TZustand& z, int n, bool fristMarke) {
  z.WettNr = n;
  z.WettbewerbOeffnen(n);
  z.TeilnehmerLaden();
  TSchritt frist = NichtAnwendbar();
  if (fristMarke) {
    frist = FristAbgelaufen(z, true);
  } else if (z.Stand == TStand::FristLaeuft && z.TurnPara.Frist[size_t(n)] == 0) {
    // The ranking may become final with the deadline's end: it is built from the pools.
    z.TableausLaden(z.Stufe);
    frist = FristEndet(z);
  } else if (z.Stand == TStand::FristAbgelaufen && z.Phase == TPhase::AufAb) {
    // Stored so by an older version, which finalised when the ranking was shown.
    z.TableausLaden(z.Stufe);
    frist = FinalisierenWennFaellig(z);
  }
  if (frist.Ausgang == TAusgang::Gescheitert) z.Bediener.Meldung(frist.Meldung);

  const TStatus gespeichert{z.Stufe, z.Stand, z.Phase};
  TStatus s = gespeichert;
  std::string gruende;
  while (auto grund = Widerspruch(z, s)) {
    gruende += (gruende.empty() ? "" : ";\n") + *grund;
    s = Zurueck(z, s);
  }
  if (gruende.empty()) return {};
  const TSchritt korrigiert = Aendern(z, [&]() -> TSchritt {
    z.TurnPara.Frist[size_t(n)] = 0;
    if (!StatusSpeichern(z, s)) return Gescheitert(StandUnveraendert);
    Protokollieren(z, "Stand beim \xd6" "ffnen auf " + StufeName(z, s.Stufe) + " zur\xfc" "ckgesetzt: " +
                          Utf8NachAnsi(gruende).value_or(gruende));
    return {};
  });
  z.Bediener.Meldung("Wettbewerb " + std::to_string(n) + ": Der gespeicherte Stand passt nicht zu den Dateien:\n" +
                     gruende + ".\nDer Wettbewerb wird im letzten Stand geöffnet, den seine Dateien tragen; " +
                     "keine Datei wurde gelöscht.");
  return korrigiert;
}
