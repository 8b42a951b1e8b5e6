/*
 * Runs each registration-list change inside one transaction (Aendern), so the participant file,
 * the licence side file and the journal are written together or not at all. Registering, removing
 * and numbering first pass through InDerAnmeldung, which refuses them whenever the competition
 * status is not 0. Corrections and presence go straight to Aendern. Each body alters memory and
 * then returns the result of storing the participant file, so a failed store makes the whole
 * change fail.
 */
#include "model/ablauf/Anmelden.h"

#include "model/ablauf/Aenderung.h"
#include "model/participants/Teilnehmerliste.h"
#include "model/state/Zusatz.h"
#include "model/state/Zustand.h"

namespace {

// The participant file tells its own failure to the operator.
TSchritt Gespeichert(TZustand& z) { return z.TeilnehmerSpeichern() ? TSchritt{} : Gescheitert({}); }

// A failed side-file write returns a failure with its own message, which ends the body before the
// participant file is stored.
TSchritt ZusatzGespeichert(TZustand& z, const TZusatzListe& zusatz) {
  return ZusatzSpeichern(z, zusatz) ? TSchritt{}
                                    : Gescheitert("Zusatz.txt mit der Lizenz konnte nicht gespeichert werden.");
}

TSchritt InDerAnmeldung(TZustand& z, const std::function<TSchritt()>& koerper) {
  // The lock is checked before the transaction opens, so a refused change touches nothing.
  if (std::string grund = AnmeldungGesperrt(z); !grund.empty()) return Gescheitert(grund);
  return Aendern(z, koerper);
}

}  // namespace

std::string AnmeldungGesperrt(const TZustand& z) {
  if (z.WettPara.Status == 0) return {};
  return "Die Meldeliste kann nur in der Anmeldung geändert werden.";
}

TSchritt Anmelden(TZustand& z, const std::string& lizenz) {
  return InDerAnmeldung(z, [&] {
    const TTeiln& t = PufferAnmelden(z, lizenz);
    // Only a non-empty licence reads and rewrites the side file; without one, only the participant
    // file is stored.
    if (!lizenz.empty()) {
      std::optional<TZusatzListe> gelesen = ZusatzLaden(z);
      if (!gelesen) return Gescheitert(ZusatzUnlesbar);
      TZusatzListe& zusatz = *gelesen;
      // A line left by an earlier holder of the ID is replaced whole.
      TZusatz& zs = zusatz[t.ID] = TZusatz{};
      zs.Name = t.Name;
      zs.Vorname = t.Vorname;
      zs.Lizenz = lizenz;
      if (TSchritt s = ZusatzGespeichert(z, zusatz); !s) return s;
    }
    return Gespeichert(z);
  });
}

TSchritt AnmeldungAendern(TZustand& z, const std::optional<std::string>& lizenz) {
  return Aendern(z, [&] {
    // TeilnPuffer holds the corrected fields, and its ID must name a listed participant; otherwise
    // nothing applies.
    const TTeiln* alt = z.FindeTeiln(z.TeilnPuffer.ID);
    if (!alt) return NichtAnwendbar();
    std::optional<TZusatzListe> gelesen = ZusatzLaden(z);
    if (!gelesen) return Gescheitert(ZusatzUnlesbar);
    TZusatzListe& zusatz = *gelesen;
    const TZusatz* vorher = ZusatzVon(zusatz, alt->ID, alt->Name, alt->Vorname);
    TZusatz neu = vorher ? *vorher : TZusatz{};
    neu.Name = z.TeilnPuffer.Name;
    neu.Vorname = z.TeilnPuffer.Vorname;
    // With no licence given, the stored one is kept, while a given empty string clears it.
    neu.Lizenz = lizenz.value_or(neu.Lizenz);
    // Imported side data stays with a corrected name; a line is written only
    // when there is something to keep.
    const bool schreiben = vorher ? (neu.Name != vorher->Name || neu.Vorname != vorher->Vorname ||
                                     neu.Lizenz != vorher->Lizenz)
                                  : !neu.Lizenz.empty();
    (void)TeilnehmerAendern(z, vorher ? vorher->Lizenz : "", neu.Lizenz);
    // For example, a changed name with the same licence rewrites the line, but a participant with
    // no side line and an empty licence gets none.
    if (schreiben) {
      zusatz[z.TeilnPuffer.ID] = neu;
      if (TSchritt s = ZusatzGespeichert(z, zusatz); !s) return s;
    }
    return Gespeichert(z);
  });
}

TSchritt Abmelden(TZustand& z, const std::string& id) {
  return InDerAnmeldung(z, [&] { return TeilnehmerEntfernen(z, id) ? Gespeichert(z) : NichtAnwendbar(); });
}

TSchritt AnwesenheitSetzen(TZustand& z, const std::string& id, bool anwesend) {
  const TTeiln* t = z.FindeTeiln(id);
  if (!t) return NichtAnwendbar();
  // Setting presence to the value it already has counts as not applicable and opens no
  // transaction.
  if (t->Anwesend == (anwesend ? 1 : 0)) return NichtAnwendbar();
  return Aendern(z, [&] {
    (void)AnwesendSetzen(z, id, anwesend);
    return Gespeichert(z);
  });
}

TSchritt StartnummernSetzen(TZustand& z, const std::string& erste) {
  // An empty list has nothing to number, so no transaction is opened.
  if (z.TeilnListe.empty()) return NichtAnwendbar();
  return InDerAnmeldung(z, [&] {
    StartnummernVergeben(z, erste);
    return Gespeichert(z);
  });
}
