/*
 * Checks and applies the participant form of the edited entry in TeilnPuffer. AnmeldeFelder fills
 * the form from the buffer and its extra record. AnmeldungOK checks the fields in a fixed order:
 * name, numbers, licence, nation, club. It stops at the first failure and writes into TeilnPuffer
 * only when every check passed. Check_ID resolves a nation or club text to a catalogue key and may
 * add a new entry after asking the operator. It keeps the catalogue in memory and on disk alike.
 */
#include "model/participants/Anmeldung.h"

#include "model/participants/Katalog.h"
#include "model/participants/Namen.h"
#include "model/state/Ansi.h"
#include "model/state/AnzeigeName.h"
#include "model/state/Bediener.h"
#include "model/state/Texte.h"
#include "model/state/Zusatz.h"
#include "model/state/Zustand.h"

namespace {

constexpr int32_t MaxRLPlatz = 999;

// An empty number field means 0.
std::optional<int32_t> FeldZahl(const std::string& text) {
  // Also covers the empty string, where no non-blank is found.
  if (text.find_first_not_of(' ') == std::string::npos) return 0;
  return EingabeZahl(text);
}

}  // namespace

TAnmeldeFelder AnmeldeFelder(const TZustand& z) {
  const TTeiln& t = z.TeilnPuffer;
  // The extra records are read only for an entry that already has an ID. A failed load behaves
  // like an empty list.
  const TZusatzListe zusatz = t.ID.empty() ? TZusatzListe{} : ZusatzLaden(z).value_or(TZusatzListe{});
  const TZusatz* zs = ZusatzVon(zusatz, t.ID, t.Name, t.Vorname);
  return {t.Name,
          t.Vorname,
          z.NationText(t.Nation),
          z.VereinText(t.Verein),
          std::to_string(t.RLPlatz),
          std::to_string(t.SNR),
          t.EMail,
          zs ? zs->Lizenz : std::string()};
}

std::optional<std::string> Check_ID(TZustand& z, const std::string& text, const std::string& name,
                                    const std::string& dateiBasis, TKeyValueListe& katalog, std::string& neuerText) {
  // A text that differs from an entry only in letter case means that entry.
  std::string key = KatalogSchluessel(katalog, text);
  // An empty field and a known text return without asking, so an empty field is never added to the
  // catalogue.
  if (text.empty() || !key.empty()) return key;
  // Answered No, as a run without windows always does, this refuses the whole entry.
  if (!z.Bediener.Bejaht(name + " unbekannt. Neu aufnehmen?", TBediener::Art::Bestaetigung, TBediener::Knoepfe::JaNein))
    return std::nullopt;
  key = NeuerKatalogSchluessel(katalog);
  std::vector<std::string> vorher = katalog.Zeilen;
  if (!katalog.Schreiben(key, text)) {
    z.Bediener.Meldung(name + " enthält Steuerzeichen und wird nicht aufgenommen.");
    return std::nullopt;
  }
  std::vector<std::string> mitNeuem = katalog.Zeilen;
  if (!z.KatalogSpeichern(dateiBasis)) {
    // Keep memory and file alike: an entry only in memory would be lost at
    // the next start while participants already point at it. A catalogue
    // read anew (someone else changed the file) already is the file.
    if (katalog.Zeilen == mitNeuem) katalog.Zeilen = std::move(vorher);
    return std::nullopt;
  }
  // Set only after saving succeeded, so a failed save never reports a new text.
  neuerText = Feld(text, ',', 1);
  KatalogEintraegeProtokollieren(z, dateiBasis, {text});
  return key;
}

TAnmeldeErgebnis AnmeldungOK(TZustand& z, TAnmeldeFelder& felder, bool geaendert) {
  TAnmeldeErgebnis ergebnis;
  // An unchanged form passes without any checks.
  if (!geaendert) return ergebnis;
  // Checked before anything is added to a catalogue for an entry that is refused anyway.
  if (felder.Name.find_first_not_of(' ') == std::string::npos) {
    z.Bediener.Meldung("Bitte den Namen des Teilnehmers eingeben.");
    ergebnis.Art = TAnmeldeErgebnis::NameFehlt;
    return ergebnis;
  }
  const std::optional<int32_t> rl = FeldZahl(felder.RL);
  const std::optional<int32_t> snr = FeldZahl(felder.SNR);
  // Only the first problem is reported. For example, RL "1000" with SNR "x" gives only "Maximum
  // für RL ist 999" and RLUngueltig.
  const char* fehler = !rl || *rl < 0     ? "Die Ranglistenposition muss eine Zahl von 0 bis 999 sein."
                       : *rl > MaxRLPlatz ? "Maximum für RL ist 999"
                       : !snr || *snr < 0 ? "Die Startnummer muss eine Zahl ab 0 sein."
                                          : nullptr;
  if (fehler) {
    z.Bediener.Meldung(fehler);
    ergebnis.Art = !rl || *rl < 0 || *rl > MaxRLPlatz ? TAnmeldeErgebnis::RLUngueltig : TAnmeldeErgebnis::SNRUngueltig;
    return ergebnis;
  }

  const size_t anfang = felder.Lizenz.find_first_not_of(' ');
  // Blanks around the licence are dropped and the trimmed text is written back into the form. A
  // blank-only licence becomes empty and skips the duplicate check.
  felder.Lizenz = anfang == std::string::npos
                      ? std::string()
                      : felder.Lizenz.substr(anfang, felder.Lizenz.find_last_not_of(' ') - anfang + 1);
  const TZusatzListe zusatz = felder.Lizenz.empty() ? TZusatzListe{} : ZusatzLaden(z).value_or(TZusatzListe{});
  // The edited participant's own ID is passed along with the licence.
  if (const TTeiln* traeger = LizenzTraeger(z, zusatz, felder.Lizenz, z.TeilnPuffer.ID)) {
    const std::string nation = z.NationText(traeger->Nation);
    z.Bediener.Meldung("Die Lizenz „" + AnsiNachUtf8(felder.Lizenz) + "“ ist schon für " +
                       AnsiNachUtf8(AnzeigeName(*traeger)) + (nation.empty() ? "" : " (" + AnsiNachUtf8(nation) + ")") +
                       " gemeldet. Eine Lizenz gehört zu genau einem Teilnehmer des Wettbewerbs.");
    ergebnis.Art = TAnmeldeErgebnis::LizenzDoppelt;
    return ergebnis;
  }

  // Nation texts are compared upper-cased, while club texts keep their case.
  felder.Nation = GrossAscii(felder.Nation);
  auto nation = Check_ID(z, felder.Nation, "Nation", "Nationen", z.NationKatalog, ergebnis.NeueNation);
  if (!nation) {
    ergebnis.Art = TAnmeldeErgebnis::NationAbgelehnt;
    return ergebnis;
  }
  // Clubs keep the case they were typed in: "Cercle d'Escrime de Strasbourg" is right as it is.
  auto verein = Check_ID(z, felder.Verein, "Verein", "Vereine", z.VereinKatalog, ergebnis.NeuerVerein);
  if (!verein) {
    ergebnis.Art = TAnmeldeErgebnis::VereinAbgelehnt;
    return ergebnis;
  }

  // Reached only when every check passed, so a refused entry leaves TeilnPuffer as it was.
  TTeiln& t = z.TeilnPuffer;
  t.Name = Kapitalisiert(felder.Name);
  t.Vorname = Kapitalisiert(felder.Vorname);
  t.EMail = felder.EMail;
  t.RLPlatz = *rl;
  t.SNR = *snr;
  t.Nation = *nation;
  t.Verein = *verein;
  ergebnis.Art = TAnmeldeErgebnis::Ok;
  return ergebnis;
}
