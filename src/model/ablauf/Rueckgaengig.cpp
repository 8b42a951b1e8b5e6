/*
 * Makes the backups taken before stage steps and restores them. VorSchrittSichern and
 * SicherungWiederherstellen both go through SicherungAnlegen. RueckgaengigZiel walks the backup
 * list from newest to oldest. The restore question joins SicherungStand, Verluste and the journal
 * lines written since the backup. A confirmed restore first backs up the present state, then plays
 * the backup back inside one Aendern and journals it. It then reopens the competition through
 * WettbewerbAufnehmen and reloads participants, pass and pools.
 */
#include "model/ablauf/Rueckgaengig.h"

#include <algorithm>

#include "model/ablauf/Aenderung.h"
#include "model/ablauf/Oeffnen.h"
#include "model/ablauf/Verluste.h"
#include "model/state/Ansi.h"
#include "model/state/Bediener.h"
#include "model/state/KeyValueListe.h"
#include "model/state/Protokoll.h"
#include "model/state/Protokollieren.h"
#include "model/state/TextDatei.h"
#include "model/state/Texte.h"
#include "model/state/Zustand.h"

namespace {

// The question's box must fit a screen of 768 lines: the newest journal lines
// only, each cut to two lines of the box at most; the journal view shows them all.
constexpr size_t GezeigteZeilen = 6;
// Counted in bytes of the ANSI journal text; a longer line is cut to 63 bytes plus "…".
constexpr size_t ZeilenLaenge = 64;

std::string Nummer(const TSicherung& s) { return "Sicherung " + std::to_string(s.Nummer); }

// For example "Sicherung 4 (vor Setzen 1. Durchgang, <Zeit>)".
std::string Beschreibung(const TSicherung& s) { return Nummer(s) + " (" + s.Schritt + ", " + s.Zeit + ")"; }

}  // namespace

TSchritt VorSchrittSichern(TZustand& z, const std::string& schritt, bool selbsttaetig) {
  TSicherung s;
  s.Schritt = "vor " + schritt;
  s.Selbsttaetig = selbsttaetig;
  // A non-zero error code fails the step, and the caller must then not carry it out.
  if (std::error_code ec =
          SicherungAnlegen(z.WettbewerbPfad(), s, std::chrono::system_clock::now(), z.Ablage.Stoerung()))
    return Gescheitert("Die Sicherung " + s.Schritt + " kann nicht geschrieben werden:\n" + FehlerText(ec) +
                       "\nDer Schritt wird nicht ausgeführt; der Wettbewerb bleibt im bisherigen Stand.");
  return {};
}

std::string SicherungStand(const TSicherung& sicherung) {
  TKeyValueListe wettbewerb;
  // Only the backup's Wettbewerb.txt is read; a Status that gives no positive number is shown as
  // registration.
  wettbewerb.Zeilen = TextDateiLesen(sicherung.Ordner / "Wettbewerb.txt").Zeilen;
  const int32_t zahl = ZahlOder(wettbewerb.Lesen("Status"), 0);
  const int32_t aRunden = ZahlOder(wettbewerb.Lesen("ARunden"), 0);
  if (zahl <= 0) return "Anmeldung";
  const TStatus s = StatusLesenAus(zahl);
  const bool rangliste = s.Phase == TPhase::AufAb;
  // With ARunden 2: stage 2 in AufAb gives "2. Durchgang, Rangliste", stage 3 "Direktausscheid",
  // stage 4 "Finale".
  if (s.Stufe <= aRunden) return std::to_string(s.Stufe) + ". Durchgang, " + (rangliste ? "Rangliste" : "Tableaus");
  if (s.Stufe == aRunden + 1) return rangliste ? "Direktausscheid, Setzliste" : "Direktausscheid";
  return "Finale";
}

std::optional<TSicherung> RueckgaengigZiel(const std::vector<TSicherung>& sicherungen) {
  // bis starts at the newest number so that the newest backup is considered first.
  int bis = sicherungen.empty() ? 0 : sicherungen.back().Nummer;
  // Backups 1 and 2 made by hand and 3 with Wiederhergestellt=2: at 3, bis becomes 1; 2 is skipped
  // as above bis; 1 is returned.
  for (auto it = sicherungen.rbegin(); it != sicherungen.rend(); ++it) {
    if (it->Nummer > bis) continue;
    if (it->Wiederhergestellt > 0)
      bis = it->Wiederhergestellt - 1;
    else if (!it->Selbsttaetig)
      return *it;
  }
  // Reached for an empty list, or when every remaining backup was made automatically or lies
  // inside a restored span.
  return std::nullopt;
}

std::string WiederherstellenFrage(const TZustand& z, const TSicherung& sicherung) {
  std::string text = Beschreibung(sicherung) +
                     " wiederherstellen?\n\nDer Wettbewerb kehrt zurück zu: " + SicherungStand(sicherung) + ".\n";
  for (const auto& verlust : Verluste(z, sicherung)) text += verlust + ".\n";
  const std::vector<TProtokollZeile> protokoll = ProtokollLesen(z.WettbewerbPfad());
  // ProtokollZeilen is the journal's line count when the backup was made, so only growth since
  // then is listed.
  if (protokoll.size() > sicherung.ProtokollZeilen) {
    const size_t neu = protokoll.size() - sicherung.ProtokollZeilen;
    text += "\nSeitdem im Protokoll:\n";
    // With 10 new lines, frueher is 4 and the last 6 are shown.
    if (const size_t frueher = neu - std::min(neu, GezeigteZeilen); frueher > 0)
      text += "… und " + (frueher == 1 ? std::string("1 früherer Eintrag") : std::to_string(frueher) + " frühere Einträge") +
              " (alle zeigt „Protokoll…“ unter „Allgemein“)\n";
    for (size_t i = protokoll.size() - std::min(neu, GezeigteZeilen); i < protokoll.size(); ++i) {
      const std::string& zeile = protokoll[i].Text;  // one byte a character
      // One byte per character lets the cut at 63 bytes keep whole characters; the text is
      // converted to UTF-8 only for the box.
      text += protokoll[i].Zeit + "  " +
              (zeile.size() > ZeilenLaenge ? AnsiNachUtf8(zeile.substr(0, ZeilenLaenge - 1)) + "…"
                                           : AnsiNachUtf8(zeile)) +
              "\n";
    }
  }
  return text + "\nDer jetzige Stand wird vorher gesichert.";
}

TSchritt SicherungWiederherstellen(TZustand& z, const TSicherung& sicherung) {
  // A declined question returns Abgebrochen before any file is written.
  if (!z.Bediener.Bejaht(WiederherstellenFrage(z, sicherung), TBediener::Art::Loeschen, TBediener::Knoepfe::JaNein))
    return Abgebrochen();
  const auto ordner = z.WettbewerbPfad();
  TSicherung davor;
  davor.Schritt = "vor Wiederherstellen " + std::to_string(sicherung.Nummer);
  // Wiederhergestellt makes RueckgaengigZiel continue below this restored backup's number.
  davor.Wiederhergestellt = sicherung.Nummer;
  // The backup of the present state is made outside Aendern, so it stays even when the playback
  // fails.
  if (std::error_code ec = SicherungAnlegen(ordner, davor, std::chrono::system_clock::now(), z.Ablage.Stoerung()))
    return Gescheitert("Der jetzige Stand kann nicht gesichert werden:\n" + FehlerText(ec) +
                       "\nEs wurde nichts wiederhergestellt.");
  const std::string eintrag = Beschreibung(sicherung) + " wiederhergestellt; der Stand davor ist " + Nummer(davor);
  // Every file of the backup, or none: the restore is one change.
  TSchritt geschrieben = Aendern(z, [&]() -> TSchritt {
    if (std::error_code fehler = SicherungZurueckspielen(z.Ablage, ordner, sicherung))
      return Gescheitert(Beschreibung(sicherung) + " ist nicht wiederhergestellt:\n" + FehlerText(fehler) +
                         "\nEs wurde nichts geändert; der Stand davor liegt auch in " + Nummer(davor) + ".");
    // The journal is kept in ANSI; if conversion fails, the UTF-8 text is written as it is.
    ProtokollierenIn(z, ordner, Utf8NachAnsi(eintrag).value_or(eintrag));
    return {};
  });
  // After a failed playback the competition is not reopened.
  if (!geschrieben) return geschrieben;
  // Whatever stands now is what the competition is opened with; a counter of
  // a deadline belongs to the state that was replaced.
  z.TurnPara.Frist[size_t(z.WettNr)] = 0;
  // AktTeiln is cleared because the participants are reloaded from the restored files.
  z.AktTeiln = nullptr;
  // WettbewerbAufnehmen checks the restored status against the files and may correct it; its
  // result is returned after the reloads.
  const TSchritt geoeffnet = WettbewerbAufnehmen(z, z.WettNr, false);
  z.TeilnehmerLaden();
  z.DurchgangBestimmen();
  z.TableausLaden(z.Stufe);
  return geoeffnet;
}

TSchritt Rueckgaengig(TZustand& z) {
  std::optional<TSicherung> ziel = RueckgaengigZiel(SicherungenLesen(z.WettbewerbPfad()));
  if (!ziel) return Gescheitert("Es gibt keinen Schritt, der rückgängig gemacht werden kann.");
  return SicherungWiederherstellen(z, *ziel);
}
