/*
 * Opens, loads and saves the files of TZustand: the tournament, competition, participant,
 * catalogue and round files. The tournament is opened first, because TurnierOeffnen sets the path
 * that WettbewerbOeffnen builds on. Each opening first finishes, through Nachholen, a change that
 * a kill interrupted in that folder. Loads read through Ablage, report files that cannot be read
 * or are damaged, and mark them so the store keeps them before they are next written. Saves go
 * through Ablage; a file someone else changed meanwhile is loaded anew instead of overwritten.
 */
#include <string>

#include "model/state/Ansi.h"
#include "model/state/Bediener.h"
#include "model/state/DAForm.h"
#include "model/state/FristEnde.h"
#include "model/state/KeyValueListe.h"
#include "model/state/KommaZeile.h"
#include "model/state/TeilnZeile.h"
#include "model/state/TextDatei.h"
#include "model/state/Texte.h"
#include "model/state/Transaktion.h"
#include "model/state/Zustand.h"

namespace fs = std::filesystem;

namespace {

// Competitions are numbered 1 to 9, so wettOrdnerBekannt_ never uses its slot 0.
constexpr int MaxRunden = 9;
constexpr int MaxWettbewerbe = 9;

// Every line this program writes into a key=value file holds "="; one without
// it means the file was damaged. It is reported once and kept before it is
// next written.
void KeyValuePruefen(TZustand& z, const std::vector<std::string>& zeilen, const fs::path& datei) {
  // Empty lines are allowed, and only the first bad line is named, such as "Zeile 3 ist unlesbar".
  for (size_t i = 0; i < zeilen.size(); ++i)
    if (!zeilen[i].empty() && zeilen[i].find('=') == std::string::npos) {
      z.BeschaedigtMelden(datei, "Zeile " + std::to_string(i + 1) + " ist unlesbar");
      return;
    }
}

// The competition file holds only the keys the settings write, numbers where
// numbers belong. Anything else was not written by this program.
bool WettbewerbsZeileGueltig(const std::string& zeile) {
  // Keys are compared in capitals, so "Status" and "STATUS" both match.
  std::string key = GrossAscii(TKeyValueListe::KeyVon(zeile));
  std::string wert(TKeyValueListe::WertVon(zeile));
  for (const char* text : {"NAME3", "TAB", "HLAUF", "PLATZ3", "GESCHLECHT", "KATEGORIE", "DATUM"})
    if (key == text) return true;
  for (const char* zahl : {"STATUS", "WAFFE", "TIDR", "ARUNDEN", "DIREKTA", "TIDA"})
    if (key == zahl) return ZahlLesen(wert).has_value();
  if (key == "FRISTENDE") return FristEndeLesen(wert).has_value();
  // Covers "DURCHG1" to "DURCHG9", whose value must be exactly two numbers joined by "|". Example:
  // "4|2" is valid, while "4|x" and "4|2|1" are not.
  if (key.size() == 7 && key.rfind("DURCHG", 0) == 0 && key[6] >= '1' && key[6] <= '9')
    return ZahlLesen(TeilFeld(wert, 1)).has_value() && ZahlLesen(TeilFeld(wert, 2)).has_value() &&
           TeilFeld(wert, 3).empty();
  // Any other key makes the line invalid.
  return false;
}

void WettbewerbPruefen(TZustand& z, const std::vector<std::string>& zeilen, const fs::path& datei) {
  for (size_t i = 0; i < zeilen.size(); ++i)
    if (!zeilen[i].empty() && !WettbewerbsZeileGueltig(zeilen[i])) {
      z.BeschaedigtMelden(datei, "Zeile " + std::to_string(i + 1) + " ist unlesbar");
      return;
    }
}

// Folder paths are kept with a trailing "/". Example: "/p/Turnier" becomes "/p/Turnier/".
std::string Ordnertext(const fs::path& ordner) {
  std::string text = ordner.string();
  if (text.empty() || text.back() != '/') text += '/';
  return text;
}

}  // namespace

fs::path TZustand::TurnierPfad() const { return fs::path(TurnPara.Pfad); }
fs::path TZustand::WettbewerbPfad() const { return fs::path(WettPara.Pfad); }

bool TZustand::OrdnerAnlegen(const fs::path& ordner) {
  std::error_code ec;
  // An existing folder is accepted without creating anything; a failure to create one is told to
  // the operator.
  if (fs::is_directory(ordner, ec)) return true;
  fs::create_directories(ordner, ec);
  if (ec) {
    Bediener.Meldung("Der Ordner „" + ordner.string() + "“ kann nicht angelegt werden:\n" + FehlerText(ec));
    return false;
  }
  return true;
}

// The order is: Fassung, fresh TurnPara, folder made if missing (its result is not used),
// interrupted changes finished in the program folder and the tournament folder, known competition
// folders noted, and Turnier.txt loaded.
void TZustand::TurnierOeffnen(const std::string& name) {
  NeueFassung();
  TurnPara = TTurnPara{};
  TurnPara.Ordner = name;
  TurnPara.Pfad = Ordnertext(ProgrammPfad / name);
  OrdnerAnlegen(TurnierPfad());
  Nachholen(ProgrammPfad, "Kataloge");
  Nachholen(TurnierPfad(), "Turnier");
  std::error_code ec;
  for (int n = 1; n <= MaxWettbewerbe; ++n)
    wettOrdnerBekannt_[size_t(n)] = fs::is_directory(TurnierPfad() / ("Wettbewerb" + std::to_string(n)), ec);
  TurnierDateiLaden();
}

void TZustand::TurnierDateiLaden() {
  TurnierListe.Leeren();
  fs::path datei = TurnierPfad() / "Turnier.txt";
  TDateiInhalt inhalt = Ablage.Lesen(datei);
  // An unreadable file leaves the list empty. A missing file gets three default lines that exist
  // only in memory until they are saved.
  if (inhalt.Fehler) {
    LeseFehlerMelden(datei, inhalt.Fehler);
  } else if (inhalt.Vorhanden) {
    KeyValuePruefen(*this, inhalt.Zeilen, datei);
    TurnierListe.Zeilen = std::move(inhalt.Zeilen);
  } else {
    TurnierListe.Zeilen = {"Name1=Turnierbezeichnung", "Name2=Zusatz", "Ort=Ort, Datum"};
  }
  TurnPara.Name1 = TurnierListe.Lesen("Name1");
  TurnPara.Name2 = TurnierListe.Lesen("Name2");
  TurnPara.Ort = TurnierListe.Lesen("Ort");
}

bool TZustand::TurnierSpeichern() {
  // Only these three keys are set, so the file's other lines are kept.
  TurnierListe.Schreiben("Name1", TurnPara.Name1);
  TurnierListe.Schreiben("Name2", TurnPara.Name2);
  TurnierListe.Schreiben("Ort", TurnPara.Ort);
  return GeschriebenOderNeuGeladen(TurnierPfad() / "Turnier.txt", TurnierListe.Zeilen, [this] { TurnierDateiLaden(); });
}

bool TZustand::GeschriebenOderNeuGeladen(const fs::path& datei, const std::vector<std::string>& zeilen,
                                         const std::function<void()>& neuLaden) {
  // The result is true only when the store wrote. After a foreign change, reloading replaces the
  // values in memory with the file's, and the result is false.
  if (Ablage.Schreiben(datei, zeilen)) return true;
  if (Ablage.FremdGeaendert(datei)) neuLaden();
  return false;
}

bool TZustand::WettbewerbOeffnen(int n) {
  NeueFassung();
  WettPara = TWettPara{};
  WettPara.Ordner = "Wettbewerb" + std::to_string(n);
  WettPara.Pfad = Ordnertext(TurnierPfad() / WettPara.Ordner);
  bool ordnerDa = WettbewerbsOrdnerPruefen(n);
  // The competition file is loaded even when the folder is missing and was not made anew, so
  // WettPara is still derived, from an empty list.
  if (ordnerDa) Nachholen(WettbewerbPfad(), "Wettbewerb " + std::to_string(n));
  WettbewerbDateiLaden(n);
  return ordnerDa;
}

bool TZustand::WettbewerbsOrdnerPruefen(int n) {
  std::error_code ec;
  // A folder counts as known if it existed when the tournament was opened or was made since. A
  // folder never known is created without asking.
  bool bekannt = n >= 1 && n <= MaxWettbewerbe && wettOrdnerBekannt_[size_t(n)];
  if (!fs::is_directory(WettbewerbPfad(), ec)) {
    // A folder renamed or deleted behind the program's back must not silently become an empty competition.
    if (bekannt && !Bediener.Bejaht("Der Ordner von Wettbewerb " + std::to_string(n) +
                                        " ist verschwunden.\nSoll er leer neu angelegt werden?",
                                    TBediener::Art::Warnung, TBediener::Knoepfe::JaNein))
      return false;
    if (!OrdnerAnlegen(WettbewerbPfad())) return false;
  }
  // Once the folder exists it is known, so if it vanishes later the operator is asked.
  if (n >= 1 && n <= MaxWettbewerbe) wettOrdnerBekannt_[size_t(n)] = true;
  return true;
}

void TZustand::WettbewerbDateiLaden(int n) {
  WettListe.Leeren();
  fs::path datei = WettbewerbPfad() / "Wettbewerb.txt";
  TDateiInhalt inhalt = Ablage.Lesen(datei);
  // A missing file gives an empty list, whose defaults WettParaAbleiten fills in.
  if (inhalt.Fehler) {
    LeseFehlerMelden(datei, inhalt.Fehler);
  } else {
    WettbewerbPruefen(*this, inhalt.Zeilen, datei);
    WettListe.Zeilen = std::move(inhalt.Zeilen);
  }
  WettParaAbleiten(n);
  DurchgangBestimmen();
}

void TZustand::WettParaAbleiten(int n) {
  // A missing or malformed status counts as 0.
  WettPara.Status = ZahlOder(WettListe.Lesen("Status"), 0);
  // The defaults for Name3 and Tab are set only in memory and are written with the next save.
  if (WettListe.Lesen("Name3").empty()) WettListe.Schreiben("Name3", "Wettbewerbsbezeichnung");
  if (WettListe.Lesen("Tab").empty()) WettListe.Schreiben("Tab", WettPara.Ordner);
  WettPara.ARunden = ZahlOder(WettListe.Lesen("ARunden"), 0);
  int32_t direktA = ZahlOder(WettListe.Lesen("DirektA"), 0);
  // Values outside what the settings can produce would index past the tables.
  if (WettPara.ARunden < 0 || WettPara.ARunden > MaxRunden) WettPara.ARunden = 0;
  if (direktA < 0 || direktA > MaxDirektA) direktA = 0;
  const std::string hLaufWert = WettListe.Lesen("HLauf");
  // Only "1" and "2" count; every other value is 0.
  const int hLauf = hLaufWert == "1" ? 1 : hLaufWert == "2" ? 2 : 0;
  WettPara.DAArt = DAArtVon(direktA, hLauf);
  WettPara.DAGroesse = DAGroesseVon(direktA);
  WettPara.Systemtext = WettPara.DAArt != 0 ? DASystemText(direktA, hLauf) : "Rundensystem bis zum Ende";
  StatusPruefen(n);
}

void TZustand::StatusPruefen(int n) {
  int32_t s = WettPara.Status;
  // A status that does not fit is reset to 0. The message appears only when AlsBeschaedigtMerken
  // returns true, the same rule BeschaedigtMelden uses.
  if (StatusPasst(s, WettPara.ARunden, WettPara.DAArt)) return;
  WettPara.Status = 0;
  if (!Ablage.AlsBeschaedigtMerken(WettbewerbPfad() / "Wettbewerb.txt")) return;
  Bediener.Meldung("Wettbewerb " + std::to_string(n) + ": Der gespeicherte Status " + std::to_string(s) +
                   " passt nicht zu den Einstellungen.\nDer Wettbewerb wird in der Anmeldung geöffnet; "
                   "Teilnehmer und Runden bleiben erhalten.");
}

bool TZustand::WettbewerbSpeichern() {
  // The current status is put into the lines before they are written.
  WettListe.Schreiben("Status", std::to_string(WettPara.Status));
  return GeschriebenOderNeuGeladen(WettbewerbPfad() / "Wettbewerb.txt", WettListe.Zeilen,
                                   [this] { WettbewerbDateiLaden(WettNr); });
}

void TZustand::EinstellungenAbleiten() {
  NeueFassung();
  // After a settings change, StatusPruefen may reset the status to 0.
  WettParaAbleiten(WettNr);
  DurchgangBestimmen();
}

void TZustand::TeilnehmerLaden() {
  NeueFassung();
  TeilnListe.clear();
  // The old records are gone, so a pointer to one would dangle.
  AktTeiln = nullptr;
  fs::path datei = WettbewerbPfad() / "Teilnehmer.txt";
  TDateiInhalt inhalt = Ablage.Lesen(datei);
  // A missing file leaves an empty list and gives no message.
  if (!inhalt.Vorhanden) return;
  if (inhalt.Fehler) {
    Bediener.Meldung("Fehler beim Lesen der Teilnehmerdaten\n" + FehlerText(inhalt.Fehler));
    Ablage.AlsBeschaedigtMerken(datei);
    return;
  }
  std::vector<size_t> fehlerZeilen;
  for (size_t nr = 0; nr < inhalt.Zeilen.size(); ++nr) {
    // A bad line still adds its record, so list positions match the 1-based line numbers in the
    // message.
    TeilnListe.push_back(std::make_unique<TTeiln>());
    if (!TeilnZeileLesen(inhalt.Zeilen[nr], *TeilnListe.back())) fehlerZeilen.push_back(nr + 1);
  }
  if (!fehlerZeilen.empty()) {
    // One message for all bad lines: a damaged file must not bury the operator in boxes.
    std::string zeilen;
    // At most 20 numbers are listed. Example: with 25 bad lines, the first 20 are followed by ",
    // …".
    for (size_t i = 0; i < fehlerZeilen.size() && i < 20; ++i)
      zeilen += (i ? ", " : "") + std::to_string(fehlerZeilen[i]);
    if (fehlerZeilen.size() > 20) zeilen += ", …";
    Bediener.Meldung("Fehler beim Lesen der Teilnehmerdaten\n(Zeile " + zeilen + ")");
    Ablage.AlsBeschaedigtMerken(datei);
  }
}

bool TZustand::TeilnehmerSpeichern() {
  std::vector<std::string> zeilen;
  zeilen.reserve(TeilnListe.size());
  for (const auto& t : TeilnListe) zeilen.push_back(TeilnZeileSchreiben(*t));
  // The store reports nothing here; this method reports itself. A cancelled write gives no
  // message. Every error, including a foreign change that is then reloaded, returns false.
  std::error_code ec = Ablage.SchreibenStill(WettbewerbPfad() / "Teilnehmer.txt", zeilen);
  if (ec == TDateiFehler::FremdGeaendert) {
    Bediener.Meldung(
        "Die Teilnehmerdaten wurden außerhalb von Tirelo geändert und werden nicht überschrieben. Sie werden neu "
        "geladen.");
    TeilnehmerLaden();
  } else if (ec && ec != std::errc::operation_canceled) {
    Bediener.Meldung("Teilnehmerdaten können nicht gespeichert werden\n" + FehlerText(ec));
  }
  return !ec;
}

void TZustand::KatalogLaden(TKeyValueListe& katalog, const std::string& dateiName) {
  NeueFassung();
  katalog.Leeren();
  fs::path datei = ProgrammPfad / dateiName;
  TDateiInhalt inhalt = Ablage.Lesen(datei);
  // Missing and unreadable files are both reported, but only an unreadable one is marked damaged.
  // The catalogue stays empty.
  if (!inhalt.Vorhanden || inhalt.Fehler) {
    if (inhalt.Fehler) Ablage.AlsBeschaedigtMerken(datei);
    Bediener.Meldung(dateiName + " konnte nicht gelesen werden");
    return;
  }
  KeyValuePruefen(*this, inhalt.Zeilen, datei);
  katalog.Zeilen = std::move(inhalt.Zeilen);
}

void TZustand::NationenLaden() { KatalogLaden(NationKatalog, "Nationen.txt"); }
void TZustand::VereineLaden() { KatalogLaden(VereinKatalog, "Vereine.txt"); }

bool TZustand::KatalogSpeichern(const std::string& dateiBasis) {
  // Any base name other than "Nationen" selects the club catalogue.
  TKeyValueListe& katalog = dateiBasis == "Nationen" ? NationKatalog : VereinKatalog;
  return GeschriebenOderNeuGeladen(ProgrammPfad / (dateiBasis + ".txt"), katalog.Zeilen,
                                   [&] { KatalogLaden(katalog, dateiBasis + ".txt"); });
}

// All stages past the pool rounds share one file. Example with ARunden 3: stages 1 to 3 use
// Runden1 to Runden3, and stage 4 and later use Runden4.txt.
int TZustand::RundenDateiNummer(int stufe) const { return stufe <= WettPara.ARunden ? stufe : WettPara.ARunden + 1; }

fs::path TZustand::RundenDatei(int stufe) const {
  return WettbewerbPfad() / ("Runden" + std::to_string(RundenDateiNummer(stufe)) + ".txt");
}

void TZustand::TableausLaden(int stufe) {
  NeueFassung();
  TableauListe.clear();
  AktTableau = -1;
  fs::path datei = RundenDatei(stufe);
  TDateiInhalt inhalt = Ablage.Lesen(datei);
  // With no file, DurchPara.AnzStarter keeps its previous value.
  if (!inhalt.Vorhanden) return;
  if (inhalt.Fehler) {
    LeseFehlerMelden(datei, inhalt.Fehler);
    return;
  }
  int32_t starter = 0;
  TableauListe.reserve(inhalt.Zeilen.size());
  for (const auto& zeile : inhalt.Zeilen) {
    TableauListe.push_back(PoolZeileLesen(zeile));
    // The starters are the sum of the pool sizes. Example: pools of 6, 6 and 5 give 17.
    starter += int32_t(TableauListe.back().size());
  }
  DurchPara.AnzStarter = starter;
}

bool TZustand::TableausSpeichern(int stufe) {
  std::vector<std::string> zeilen;
  zeilen.reserve(TableauListe.size());
  for (const auto& tableau : TableauListe) zeilen.push_back(PoolZeileSchreiben(tableau));
  return GeschriebenOderNeuGeladen(RundenDatei(stufe), zeilen, [&] { TableausLaden(stufe); });
}

void TZustand::Nachholen(const fs::path& ordner, const std::string& was) {
  // When the flag is off, nothing is finished or removed here.
  if (!UnterbrocheneAbschliessen) return;
  TNachgeholt nachgeholt = TransaktionNachholen(ordner, Ablage.Stoerung());
  // Every folder a change can keep its record in.
  std::vector<fs::path> vermerkOrdner{ProgrammPfad, TurnierPfad()};
  for (int n = 1; n <= MaxWettbewerbe; ++n) vermerkOrdner.push_back(TurnierPfad() / ("Wettbewerb" + std::to_string(n)));
  // Temporary files are tidied even when finishing failed. TempResteEntfernen keeps every file a
  // readable record names and removes nothing while a record cannot be read, so the failed record
  // still finds its files.
  TempResteEntfernen(ordner, vermerkOrdner);
  if (nachgeholt.Fehler) {
    Bediener.Meldung(was + ": Eine unterbrochene Änderung kann nicht abgeschlossen werden:\n" +
                     FehlerText(nachgeholt.Fehler) + "\nSie bleibt in „" + (ordner / TransaktionDateiName).string() +
                     "“ und wird beim nächsten Öffnen abgeschlossen.");
    return;
  }
  if (nachgeholt.Texte.empty()) return;
  std::string texte;
  // Each journal text is converted by AnsiNachUtf8 and goes on its own line of the message.
  for (const std::string& text : nachgeholt.Texte) texte += "\n" + AnsiNachUtf8(text);
  Bediener.Meldung(was + ": Eine Änderung, die das Programm beim Beenden unterbrochen hat, wurde jetzt abgeschlossen:" +
                   texte);
}

void TZustand::LeseFehlerMelden(const fs::path& datei, const std::error_code& fehler) {
  // This reports every time, while BeschaedigtMelden reports only when the marking returns true.
  Bediener.Meldung("Die Datei „" + datei.string() + "“ kann nicht gelesen werden:\n" + FehlerText(fehler));
  Ablage.AlsBeschaedigtMerken(datei);
}

void TZustand::BeschaedigtMelden(const fs::path& datei, const std::string& wo) {
  if (Ablage.AlsBeschaedigtMerken(datei))
    Bediener.Meldung("Die Datei „" + datei.string() + "“ ist beschädigt (" + wo +
                     ").\nSie wird vor dem nächsten Speichern gesichert.");
}
