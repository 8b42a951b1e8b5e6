#include "model/ablauf/Aufsteigen.h"

#include <algorithm>

#include "model/elimination/DABaum.h"
#include "model/state/Bediener.h"
#include "model/state/Zustand.h"

TAufstieg Aufsteigen(TZustand& z, TDABaum& baum, const std::function<bool(int b)>& setzen) {
  int b = std::min(z.DurchPara.AnzStarter, z.DurchPara.AnzAuf);
  if (b < 2) {
    z.Bediener.Meldung("Minimal 2 Teilnehmer müssten es schon sein.");
    return TAufstieg::ZuWenige;
  }
  if (z.Stufe < z.WettPara.ARunden) {
    if (!setzen(b)) return TAufstieg::NichtGesetzt;
  } else if (z.WettPara.DAGroesse == 0) {
    // Reachable only when the settings changed meanwhile: the ranking stays the final one.
    z.Bediener.Meldung("Der Wettkampf ist mit dieser Runde beendet!");
    return TAufstieg::Beendet;
  } else {
    b = std::min(b, z.WettPara.DAGroesse);
    if (z.AufAbListe.size() > size_t(b)) z.AufAbListe.resize(size_t(b));
    if (!baum.DAErstellen()) return TAufstieg::Fehler;
  }
  z.WettPara.Status = (z.Stufe + 1) * 100;
  z.WettbewerbSpeichern();
  z.DurchgangBestimmen();
  z.DurchPara.AnzStarter = b;
  z.TableausSpeichern(z.Stufe);
  return TAufstieg::Aufgestiegen;
}
