/*
 * Turns the rows read from an import file into a plan of participants to add, and later applies
 * that plan to the competition state. ImportPlanen runs each row through a TPlaner, which converts
 * the texts to Windows-1252, refuses rows, drops unusable values, detects duplicates and collects
 * catalogue texts that are still missing. VorschauText only renders a plan; nothing changes.
 * ImportAusfuehren checks the registration status again and then, inside one Aendern step, writes
 * the backup, the catalogues, the side data and the participant file. The plan keeps catalogue
 * texts rather than keys, and the keys are looked up once the new entries are written.
 */
#include "model/exchange/Import.h"

#include <map>
#include <set>

#include "model/ablauf/Aenderung.h"
#include "model/ablauf/Rueckgaengig.h"
#include "model/exchange/Umschrift.h"
#include "model/participants/Katalog.h"
#include "model/participants/Namen.h"
#include "model/participants/Teilnehmerliste.h"
#include "model/state/Ansi.h"
#include "model/state/AnzeigeName.h"
#include "model/state/Protokollieren.h"
#include "model/state/Texte.h"
#include "model/state/Zustand.h"

namespace {

// Highest ranking place accepted; 0 or an empty field means unranked.
constexpr int32_t MaxRLPlatz = 999;
// Cap on existing participants plus those planned in this import.
constexpr size_t MaxTeilnehmer = 999;

// Case-blind key of a text, as the catalogues and the list compare.
std::string Vergleichsform(std::string_view ansi) {
  std::string s(ansi);
  for (char& c : s) c = GrossZeichen(c);
  return s;
}

// Joins the three case-blind parts with byte 0x01, which imported texts never contain after
// OhneSteuerzeichen, so moving letters between parts changes the key, e.g. Name "AB", Vorname "C"
// against "A", "BC".
std::string PersonSchluessel(std::string_view name, std::string_view vorname, std::string_view nation) {
  return Vergleichsform(name) + '\x01' + Vergleichsform(vorname) + '\x01' + Vergleichsform(nation);
}

// Bytes 0x80 and above stay, because the unsigned cast keeps them out of the control range.
std::string OhneSteuerzeichen(std::string text) {
  for (char& c : text)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
  return text;
}

// Keeps the duplicate sets across rows: personen_ and lizenzen_ start from the existing
// participants and grow with each accepted row, so a row is also checked against earlier rows of
// the same file.
class TPlaner {
 public:
  // An unreadable side file counts as empty here, so only name matches find existing participants;
  // ImportAusfuehren refuses to run in that case.
  TPlaner(const TZustand& z, TImportPlan& plan) : z_(z), plan_(plan) {
    const TZusatzListe zusatz = ZusatzLaden(z).value_or(TZusatzListe{});
    for (const auto& t : z.TeilnListe) {
      personen_.insert(PersonSchluessel(t->Name, t->Vorname, z.NationText(t->Nation)));
      if (const TZusatz* zs = ZusatzVon(zusatz, t->ID, t->Name, t->Vorname); zs && !zs->Lizenz.empty())
        lizenzen_.insert(zs->Lizenz);
    }
  }

  // Puts each row into exactly one of Abgelehnt, Doppelt or Neu. Umschrieben lines may be added
  // even for a refused row, Verworfen lines only for a row that ends in Neu.
  void Zeile(const TImportZeile& zeile) {
    const std::string wo = "Zeile " + std::to_string(zeile.Zeile) + ": ";
    std::string fehler;
    // Only the first field that cannot be converted is reported, but every field is still
    // converted, so all rewrites of the row are listed; such a field yields empty text.
    auto ansi = [&](const std::string& utf8, const char* feld) -> std::string {
      auto u = NachAnsiUmschreiben(utf8);
      if (!u) {
        if (fehler.empty()) fehler = std::string(feld) + " „" + utf8 + "“ ist in Windows-1252 nicht darstellbar";
        return {};
      }
      std::string text = OhneSteuerzeichen(u->Ansi);
      // Lists the original UTF-8 beside the result read back as UTF-8, e.g. "Łukasz → Lukasz".
      if (u->Umschrieben) plan_.Umschrieben.push_back(utf8 + " → " + AnsiNachUtf8(text));
      return text;
    };
    TImportEintrag e;
    e.Zeile = zeile.Zeile;
    e.Teiln.Name = Kapitalisiert(ansi(zeile.Name, "Name"));
    e.Teiln.Vorname = Kapitalisiert(ansi(zeile.Vorname, "Vorname"));
    e.NationText = GrossAscii(ansi(zeile.Nation, "Nation"));
    // The catalogue shows a text only up to its first comma: a code holding
    // one would be read back cut, and the participant would lose his nation.
    if (e.NationText.find(',') != std::string::npos) {
      std::string ohneKomma = e.NationText;
      std::erase(ohneKomma, ',');
      plan_.Umschrieben.push_back("Nation " + AnsiNachUtf8(e.NationText) + " → " + AnsiNachUtf8(ohneKomma));
      e.NationText = std::move(ohneKomma);
    }
    // The catalogue shows a club only up to its first comma.
    e.VereinText = Feld(ansi(zeile.Verein, "Verein"), ',', 1);
    e.Zusatz.Lizenz = ansi(zeile.Lizenz, "Lizenz");
    e.Zusatz.FIEID = ansi(zeile.FIEID, "ID");
    e.Zusatz.Geburtsdatum = ansi(zeile.Geburtsdatum, "Geburtsdatum");
    e.Zusatz.Geschlecht = zeile.Geschlecht;
    e.Zusatz.Haendigkeit = zeile.Haendigkeit;
    // A name of only blanks counts as missing. It is checked only when no conversion failed, so a
    // conversion error is the one reported.
    if (fehler.empty() && e.Teiln.Name.find_first_not_of(' ') == std::string::npos) fehler = "Name fehlt";
    if (!fehler.empty()) {
      plan_.Abgelehnt.push_back(wo + fehler);
      return;
    }
    e.Zusatz.Name = e.Teiln.Name;
    e.Zusatz.Vorname = e.Teiln.Vorname;
    // Copied because the row is const and the ranking place may add to it.
    std::vector<std::string> verworfen = zeile.Verworfen;
    // Traced: "" or "0" leaves the participant unranked without a message; "12" sets place 12;
    // "1200" and "abc" are dropped and listed, since an unparsed value compares unequal to 0.
    const std::optional<int32_t> rl = EingabeZahl(zeile.Classement);
    if (rl && *rl >= 1 && *rl <= MaxRLPlatz)
      e.Teiln.RLPlatz = *rl;
    else if (!zeile.Classement.empty() && rl != 0)
      verworfen.push_back("Ranglistenplatz „" + zeile.Classement + "“ (erlaubt 1 bis " + std::to_string(MaxRLPlatz) +
                          ")");

    const std::string person = PersonSchluessel(e.Teiln.Name, e.Teiln.Vorname, e.NationText);
    // Licences compare byte for byte, unlike the case-blind person key.
    const bool gleicheLizenz = !e.Zusatz.Lizenz.empty() && lizenzen_.count(e.Zusatz.Lizenz);
    // Duplicates are detected before the size limit, so a duplicate row is reported as Doppelt
    // even when the competition is full.
    if (gleicheLizenz || personen_.count(person)) {
      plan_.Doppelt.push_back(wo + AnsiNachUtf8(AnzeigeName(e.Teiln)) +
                              (e.NationText.empty() ? "" : " (" + AnsiNachUtf8(e.NationText) + ")") +
                              (gleicheLizenz ? " – Lizenz schon gemeldet" : " – schon gemeldet"));
      return;
    }
    // Counts rows already accepted in this plan: with 990 participants nine rows are accepted,
    // making 999, and every later row is refused.
    if (z_.TeilnListe.size() + plan_.Neu.size() >= MaxTeilnehmer) {
      plan_.Abgelehnt.push_back(wo + "mehr als " + std::to_string(MaxTeilnehmer) + " Teilnehmer im Wettbewerb");
      return;
    }
    for (const auto& wert : verworfen)
      plan_.Verworfen.push_back(wo + AnsiNachUtf8(AnzeigeName(e.Teiln)) + " – " + wert + " verworfen");
    // Registered only once accepted, so a refused or duplicate row never blocks a later one.
    personen_.insert(person);
    if (!e.Zusatz.Lizenz.empty()) lizenzen_.insert(e.Zusatz.Lizenz);
    // Replaces NationText and VereinText with the spelling the participant will show.
    Neuaufnahme(z_.NationKatalog, e.NationText, neueNationen_, plan_.NeueNationen);
    Neuaufnahme(z_.VereinKatalog, e.VereinText, neueVereine_, plan_.NeueVereine);
    plan_.Neu.push_back(std::move(e));
  }

 private:
  // Takes the spelling the participant will show: the catalogue's, or for a
  // new entry the first of the file.
  static void Neuaufnahme(const TKeyValueListe& katalog, std::string& text, std::map<std::string, std::string>& schon,
                          std::vector<std::string>& neu) {
    if (text.empty()) return;
    // An existing entry supplies the spelling, cut at its first comma like every shown catalogue
    // text.
    if (std::string key = KatalogSchluessel(katalog, text); !key.empty()) {
      text = Feld(katalog.Lesen(key), ',', 1);
      return;
    }
    // The map is keyed case-blind, so "Tsv Berlin" after "TSV Berlin" takes the first spelling and
    // is listed as new only once.
    auto [eintrag, eingefuegt] = schon.emplace(Vergleichsform(text), text);
    if (eingefuegt)
      neu.push_back(text);
    else
      text = eintrag->second;
  }

  const TZustand& z_;
  TImportPlan& plan_;
  std::set<std::string> personen_;
  std::set<std::string> lizenzen_;
  std::map<std::string, std::string> neueNationen_;
  std::map<std::string, std::string> neueVereine_;
};

// Adds the texts under new keys and writes the catalogue.
bool KatalogErgaenzen(TZustand& z, TKeyValueListe& katalog, const std::string& dateiBasis,
                      const std::vector<std::string>& texte) {
  // An empty list writes nothing and counts as success.
  if (texte.empty()) return true;
  for (const auto& text : texte) katalog.Schreiben(NeuerKatalogSchluessel(katalog), text);
  if (!z.KatalogSpeichern(dateiBasis)) return false;
  // Logged only after the catalogue was saved.
  KatalogEintraegeProtokollieren(z, dateiBasis, texte);
  return true;
}

// Leaves out an empty list together with its title; each line is indented by two blanks.
void Abschnitt(std::string& text, const std::string& titel, const std::vector<std::string>& zeilen) {
  if (zeilen.empty()) return;
  text += "\n" + titel + ":\n";
  for (const auto& z : zeilen) text += "  " + z + "\n";
}

// Catalogue texts are Windows-1252 and are converted for the preview.
std::vector<std::string> AlsUtf8(const std::vector<std::string>& ansi) {
  std::vector<std::string> utf8;
  for (const auto& a : ansi) utf8.push_back(AnsiNachUtf8(a));
  return utf8;
}

}  // namespace

// Status 0 is the only one that allows an import.
std::string ImportGesperrt(const TZustand& z) {
  if (z.WettPara.Status == 0) return {};
  return "Meldungen können nur importiert werden, solange der Wettbewerb in der Anmeldung ist.";
}

// Reads the state only; the plan is built row by row in file order.
TImportPlan ImportPlanen(const TZustand& z, const std::vector<TImportZeile>& zeilen) {
  TImportPlan plan;
  TPlaner planer(z, plan);
  for (const auto& zeile : zeilen) planer.Zeile(zeile);
  return plan;
}

std::string VorschauText(const TImportPlan& plan) {
  std::string text = std::to_string(plan.Neu.size()) + " Teilnehmer werden hinzugefügt, " +
                     std::to_string(plan.Doppelt.size()) + " schon gemeldete übersprungen, " +
                     std::to_string(plan.Abgelehnt.size()) + " Zeilen abgelehnt.\n" +
                     std::to_string(plan.NeueNationen.size()) + " neue Nationen, " +
                     std::to_string(plan.NeueVereine.size()) + " neue Vereine, " +
                     std::to_string(plan.Verworfen.size()) + " Angaben verworfen.\n";
  Abschnitt(text, "Abgelehnt, nicht importiert", plan.Abgelehnt);
  Abschnitt(text, "Verworfene Angaben (der Teilnehmer wird ohne sie importiert)", plan.Verworfen);
  Abschnitt(text, "Schon gemeldet, übersprungen", plan.Doppelt);
  Abschnitt(text, "Für Windows-1252 umgeschrieben", plan.Umschrieben);
  Abschnitt(text, "Neue Nationen", AlsUtf8(plan.NeueNationen));
  Abschnitt(text, "Neue Vereine", AlsUtf8(plan.NeueVereine));
  std::vector<std::string> neu;
  neu.reserve(plan.Neu.size());
  // Nation and club are joined with ", " only when both exist, e.g. "GER, TSV Berlin" or just
  // "GER"; with neither, the parentheses are left out. The place shows only when above 0.
  for (const auto& e : plan.Neu) {
    std::string herkunft = e.NationText;
    if (!herkunft.empty() && !e.VereinText.empty()) herkunft += ", ";
    herkunft += e.VereinText;
    neu.push_back("Zeile " + std::to_string(e.Zeile) + ": " + AnsiNachUtf8(AnzeigeName(e.Teiln)) +
                  (herkunft.empty() ? "" : " (" + AnsiNachUtf8(herkunft) + ")") +
                  (e.Teiln.RLPlatz > 0 ? ", RL " + std::to_string(e.Teiln.RLPlatz) : ""));
  }
  Abschnitt(text, "Werden hinzugefügt", neu);
  return text;
}

std::string ImportAusfuehren(TZustand& z, const TImportPlan& plan) {
  // Refused while not in registration, whatever the plan holds.
  if (std::string grund = ImportGesperrt(z); !grund.empty()) return grund;
  // An empty plan writes nothing, not even the backup, and counts as success.
  if (plan.Neu.empty()) return {};
  const TSchritt schritt = Aendern(z, [&]() -> TSchritt {
    // Checked before anything is written, the backup included.
    std::optional<TZusatzListe> gelesen = ZusatzLaden(z);
    if (!gelesen) return Gescheitert(ZusatzUnlesbar);
    // The backup is taken before any file is written.
    if (TSchritt sicherung = VorSchrittSichern(z, "Import"); !sicherung) return sicherung;
    // Catalogues are written before the participants, so KatalogSchluessel below finds the keys of
    // the new entries.
    if (!KatalogErgaenzen(z, z.NationKatalog, "Nationen", plan.NeueNationen))
      return Gescheitert("Nationen.txt konnte nicht gespeichert werden; es wurde nichts importiert.");
    if (!KatalogErgaenzen(z, z.VereinKatalog, "Vereine", plan.NeueVereine))
      return Gescheitert("Vereine.txt konnte nicht gespeichert werden; es wurde nichts importiert.");
    TZusatzListe& zusatz = *gelesen;
    // New participants get consecutive numbers: when NeueTeilnID gives 57, three entries become
    // 57, 58 and 59.
    int64_t naechsteID = std::stoll(NeueTeilnID(z));
    for (const auto& e : plan.Neu) {
      auto t = std::make_unique<TTeiln>(e.Teiln);
      t->ID = std::to_string(naechsteID++);
      t->Nation = KatalogSchluessel(z.NationKatalog, e.NationText);
      t->Verein = KatalogSchluessel(z.VereinKatalog, e.VereinText);
      // Side data is stored under the new ID, replacing anything already there.
      zusatz[t->ID] = e.Zusatz;
      z.TeilnListe.push_back(std::move(t));
    }
    // The participant file is not written when the side file fails.
    if (!ZusatzSpeichern(z, zusatz) || !z.TeilnehmerSpeichern())
      return Gescheitert("Die Teilnehmerdaten konnten nicht gespeichert werden; es wurde nichts importiert.");
    // The literal is split after the escape because the following letter b would otherwise be read
    // as part of the hex escape; the log text is Windows-1252.
    Protokollieren(z, "Import: " + std::to_string(plan.Neu.size()) + " Teilnehmer angemeldet, " +
                          std::to_string(plan.Doppelt.size()) + " schon gemeldete \xfc" "bersprungen, " +
                          std::to_string(plan.Abgelehnt.size()) + " Zeilen abgelehnt");
    return {};
  });
  // Empty on success, otherwise the reason carried by the step.
  return schritt ? std::string() : schritt.Meldung;
}
