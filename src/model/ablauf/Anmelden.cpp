#include "model/ablauf/Anmelden.h"

#include "model/ablauf/Aenderung.h"
#include "model/participants/Teilnehmerliste.h"
#include "model/state/Zustand.h"

namespace {

// The participant file tells its own failure to the operator.
TSchritt Gespeichert(TZustand& z) { return z.TeilnehmerSpeichern() ? TSchritt{} : Gescheitert({}); }

TSchritt InDerAnmeldung(TZustand& z, const std::function<TSchritt()>& koerper) {
  if (std::string grund = AnmeldungGesperrt(z); !grund.empty()) return Gescheitert(grund);
  return Aendern(z, koerper);
}

}  // namespace

std::string AnmeldungGesperrt(const TZustand& z) {
  if (z.WettPara.Status == 0) return {};
  return "Die Meldeliste kann nur in der Anmeldung geändert werden.";
}

TSchritt Anmelden(TZustand& z) {
  return InDerAnmeldung(z, [&] {
    PufferAnmelden(z);
    return Gespeichert(z);
  });
}

TSchritt AnmeldungAendern(TZustand& z) {
  return Aendern(z, [&] { return TeilnehmerAendern(z) ? Gespeichert(z) : NichtAnwendbar(); });
}

TSchritt Abmelden(TZustand& z, const std::string& id) {
  return InDerAnmeldung(z, [&] { return TeilnehmerEntfernen(z, id) ? Gespeichert(z) : NichtAnwendbar(); });
}

TSchritt AnwesenheitSetzen(TZustand& z, const std::string& id, bool anwesend) {
  const TTeiln* t = z.FindeTeiln(id);
  if (!t) return NichtAnwendbar();
  if (t->Anwesend == (anwesend ? 1 : 0)) return NichtAnwendbar();
  return Aendern(z, [&] {
    (void)AnwesendSetzen(z, id, anwesend);
    return Gespeichert(z);
  });
}

TSchritt StartnummernSetzen(TZustand& z, const std::string& erste) {
  if (z.TeilnListe.empty()) return NichtAnwendbar();
  return InDerAnmeldung(z, [&] {
    StartnummernVergeben(z, erste);
    return Gespeichert(z);
  });
}
