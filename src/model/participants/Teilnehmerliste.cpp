/*
 * Edits the participant list in TZustand and journals each effective change through
 * Protokollieren. Entries and edits both start from TeilnPuffer: an entry appends a copy under a
 * fresh ID, and an edit copies the buffer over the participant with the buffer's ID. Removals
 * reset AktTeiln so it never points at an erased record.
 */
#include "model/participants/Teilnehmerliste.h"

#include <algorithm>
#include <limits>

#include "model/state/AnzeigeName.h"
#include "model/state/Protokollieren.h"
#include "model/state/Texte.h"
#include "model/state/Zustand.h"

namespace {

// "Meyer, Anna (GER, Tauberbischofsheim)"
std::string TeilnText(const TZustand& z, const TTeiln& t) {
  std::string herkunft = z.NationText(t.Nation);
  std::string verein = z.VereinText(t.Verein);
  // The comma appears only when both parts exist; with neither, the parentheses are left out as
  // well.
  if (!herkunft.empty() && !verein.empty()) herkunft += ", ";
  herkunft += verein;
  return herkunft.empty() ? AnzeigeName(t) : AnzeigeName(t) + " (" + herkunft + ")";
}

// "Verein Tauberbischofsheim (vorher Bonn), RL 5 (vorher 0)"
std::string Feldaenderungen(const TZustand& z, const TTeiln& alt, const TTeiln& neu, const std::string& lizenzAlt,
                            const std::string& lizenzNeu) {
  std::string text;
  auto feld = [&](const char* name, const std::string& vorher, const std::string& nachher) {
    // Unchanged fields add nothing, so an edit that changes no field yields an empty text and
    // TeilnehmerAendern journals nothing.
    if (vorher == nachher) return;
    if (!text.empty()) text += ", ";
    text += std::string(name) + " " + MitVorher(nachher, vorher);
  };
  feld("Name", alt.Name, neu.Name);
  feld("Vorname", alt.Vorname, neu.Vorname);
  feld("Nation", z.NationText(alt.Nation), z.NationText(neu.Nation));
  feld("Verein", z.VereinText(alt.Verein), z.VereinText(neu.Verein));
  feld("RL", std::to_string(alt.RLPlatz), std::to_string(neu.RLPlatz));
  feld("SNR", std::to_string(alt.SNR), std::to_string(neu.SNR));
  feld("E-Mail", alt.EMail, neu.EMail);
  feld("Lizenz", lizenzAlt, lizenzNeu);
  return text;
}

}  // namespace

std::string NeueTeilnID(const TZustand& z) {
  int64_t groesste = 0;
  // With IDs 3, "x" and 7 the next ID is 8; an empty list gives 1.
  for (const auto& t : z.TeilnListe) groesste = std::max<int64_t>(groesste, ZahlOder(t->ID, 0));
  return std::to_string(groesste + 1);
}

TTeiln& PufferAnmelden(TZustand& z, const std::string& lizenz) {
  auto neu = std::make_unique<TTeiln>(z.TeilnPuffer);
  // NeueTeilnID runs before the push_back, so the copy does not count itself, and the buffer's own
  // ID is replaced.
  neu->ID = NeueTeilnID(z);
  z.TeilnListe.push_back(std::move(neu));
  Protokollieren(z, "Teilnehmer angemeldet: " + TeilnText(z, *z.TeilnListe.back()) +
                        (lizenz.empty() ? "" : ", Lizenz " + lizenz));
  return *z.TeilnListe.back();
}

bool TeilnehmerAendern(TZustand& z, const std::string& lizenzVorher, const std::string& lizenzNachher) {
  TTeiln* t = z.FindeTeiln(z.TeilnPuffer.ID);
  if (!t) return false;
  // The differences are taken before the copy, while *t still holds the old values.
  std::string aenderung = Feldaenderungen(z, *t, z.TeilnPuffer, lizenzVorher, lizenzNachher);
  *t = z.TeilnPuffer;
  if (!aenderung.empty()) Protokollieren(z, "Teilnehmer ge\xe4ndert: " + AnzeigeName(*t) + ": " + aenderung);
  return true;
}

bool TeilnehmerEntfernen(TZustand& z, const std::string& id) {
  auto it = std::find_if(z.TeilnListe.begin(), z.TeilnListe.end(), [&](const auto& t) { return t->ID == id; });
  if (it == z.TeilnListe.end()) return false;
  // AktTeiln is reset and the journal text is built before erase, because erase frees the record.
  if (z.AktTeiln == it->get()) z.AktTeiln = nullptr;
  Protokollieren(z, "Teilnehmer gel\xf6scht: " + TeilnText(z, **it));
  z.TeilnListe.erase(it);
  return true;
}

bool AnwesendSetzen(TZustand& z, const std::string& id, bool anwesend) {
  TTeiln* t = z.FindeTeiln(id);
  if (!t) return false;
  // Asking for the state it already has is still success, but it writes no journal line.
  if (t->Anwesend == (anwesend ? 1 : 0)) return true;
  t->Anwesend = anwesend ? 1 : 0;
  Protokollieren(z, (anwesend ? "Anwesend: " : "Nicht anwesend: ") + AnzeigeName(*t));
  return true;
}

size_t AbwesendeEntfernen(TZustand& z) {
  // By record, not by ID: a twin ID must not take a present participant along.
  size_t vorher = z.TeilnListe.size();
  std::erase_if(z.TeilnListe, [](const auto& t) { return t->Anwesend == 0; });
  // Cleared unconditionally, since it may have pointed at an erased record.
  z.AktTeiln = nullptr;
  const size_t entfernt = vorher - z.TeilnListe.size();
  if (entfernt > 0) Protokollieren(z, "Nicht anwesende Teilnehmer gel\xf6scht: " + std::to_string(entfernt));
  return entfernt;
}

void StartnummernVergeben(TZustand& z, const std::string& text) {
  int32_t anzahl = int32_t(z.TeilnListe.size());
  int32_t erste = ZahlOder(text, 1);
  // A first number so large that the last one would not fit counts as no number.
  if (erste > std::numeric_limits<int32_t>::max() - anzahl) erste = 1;
  for (int32_t pos = 0; pos < anzahl; ++pos) z.TeilnListe[size_t(pos)]->SNR = erste + pos;
  // An empty list writes no journal line.
  if (anzahl > 0)
    Protokollieren(z, "Startnummern vergeben: " + std::to_string(erste) + " bis " + std::to_string(erste + anzahl - 1));
}
