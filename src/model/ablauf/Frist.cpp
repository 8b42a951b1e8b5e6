#include "model/ablauf/Frist.h"

#include <algorithm>

#include "model/ablauf/Aenderung.h"
#include "model/ablauf/Durchgang.h"
#include "model/pools/Frist.h"
#include "model/state/Ansi.h"
#include "model/state/Ortszeit.h"
#include "model/state/Protokollieren.h"
#include "model/state/Zustand.h"

namespace {

constexpr int MaxFristMinuten = 15;
constexpr std::string_view FristAbgelaufenText = "Einspruchsfrist abgelaufen";

}  // namespace

TSchritt FristStarten(TZustand& z, int minuten, TZeitpunkt jetzt) {
  if (z.Stand != TStand::Komplett || minuten < 0 || minuten > MaxFristMinuten) return NichtAnwendbar();
  const int32_t ticks = FristTicks(minuten);
  // Rounded up to the second: a deadline never ends earlier than its counter.
  const TZeitpunkt ende = jetzt + std::chrono::milliseconds(500 * ticks + 999);
  TAenderung aenderung(z);
  if (!StatusSpeichern(z, {z.Stufe, TStand::FristLaeuft, z.Phase}, std::chrono::floor<std::chrono::seconds>(ende)))
    return Gescheitert("Die Einspruchsfrist ist nicht gestartet. " + std::string(StandUnveraendert));
  z.TurnPara.Frist[size_t(z.WettNr)] = ticks;
  Protokollieren(z, "Einspruchsfrist gestartet: " + std::to_string(minuten) + (minuten == 1 ? " Minute" : " Minuten"));
  return aenderung.Abschliessen({});
}

TSchritt FristAbgelaufen(TZustand& z, bool zuDenTableaus) {
  TStatus neu{z.Stufe, TStand::FristAbgelaufen, zuDenTableaus ? TPhase::Tableaus : z.Phase};
  TAenderung aenderung(z);
  if (!StatusSpeichern(z, neu)) return Gescheitert(StandUnveraendert);
  Protokollieren(z, FristAbgelaufenText);
  return aenderung.Abschliessen({});
}

TSchritt FristEndet(TZustand& z) {
  TAenderung aenderung(z);
  if (TSchritt frist = FristAbgelaufen(z, false); !frist) return aenderung.Abschliessen(frist);
  if (TSchritt final = FinalisierenWennFaellig(z); final.Ausgang == TAusgang::Gescheitert)
    return aenderung.Abschliessen(final);
  return aenderung.Abschliessen({});
}

TFristNachStart FristWiederaufnehmen(TZustand& z, int n, TZeitpunkt jetzt) {
  TFristNachStart ergebnis;
  if (z.Stand != TStand::FristLaeuft) return ergebnis;
  auto ende = FristEndeLesen(z.WettListe.Lesen(FristEndeKey));
  if (!ende) return ergebnis;
  if (*ende > jetzt) {
    // A clock set back meanwhile must not stretch the deadline beyond what can be started.
    auto rest = std::chrono::duration_cast<std::chrono::milliseconds>(*ende - jetzt).count() / 500;
    z.TurnPara.Frist[size_t(n)] = int32_t(std::clamp<int64_t>(rest, 1, FristTicks(MaxFristMinuten)));
    ergebnis.Laeuft = true;
    return ergebnis;
  }
  // The end, not "while the program was off": it may have run out while the
  // program was open on another competition, before a crash.
  if (FristAbgelaufen(z, false))
    ergebnis.Meldung = "Die Einspruchsfrist von „" + AnsiNachUtf8(z.WettListe.Lesen("Name3")) + "“ ist um " +
                       OrtszeitText(*ende, "%H:%M") + " Uhr abgelaufen.";
  return ergebnis;
}
