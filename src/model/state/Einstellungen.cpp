#include "model/state/Einstellungen.h"

#include <algorithm>

#include "model/state/Protokollieren.h"
#include "model/state/Texte.h"
#include "model/state/Zustand.h"

namespace {

// Three quarters, rounded down to a multiple of six.
int DreiViertelInSechsern(int starter) { return (starter * 75 / 100) / 6 * 6; }

}  // namespace

void TEinstellungen::AnzeigenBauen(TZustand& z) {
  EingabenOffen = true;
  Paesse = {};
  Stufe = z.StatusLesen();
  const TKeyValueListe& w = z.WettListe;
  Waffe = SetzeKlemmen(ZahlOder(w.Lesen("Waffe"), 0), -1, 2);
  System = -1;
  int r = SetzeKlemmen(ZahlOder(w.Lesen("ARunden"), 0), 0, MaxPaesse);
  Runden = r;
  HatRunden = r != 0;
  int d = ZahlOder(w.Lesen("DirektA"), 0);
  if (d < 0 || d > 2) d = 0;
  HatDA = false;
  if (d != 0)
    SystemWaehlen(0);
  else if (r != 0)
    SystemWaehlen(1);
  DAGroesse = d - 1;
  Hoffnungslauf = w.Lesen("HLauf") == "1";
  Platz3 = w.Lesen("Platz3") == "1";
  TrefferDA = SetzeKlemmen(ZahlOder(w.Lesen("TiDA"), 10), 10, 15);
  TrefferRunden = SetzeKlemmen(ZahlOder(w.Lesen("TidR"), 5), 4, 5);
  if (HatRunden)
    for (int k = 1; k <= r; ++k) {
      std::string wert = w.Lesen("Durchg" + std::to_string(k));
      Paesse[size_t(k - 1)] = {ZahlOder(TeilFeld(wert, 1), 0), ZahlOder(TeilFeld(wert, 2), 0)};
    }
  int teilnehmer = int(z.TeilnListe.size());
  Paesse[0].Starter = teilnehmer;
  if (Stufe > 0 && Paesse[0].Auf == 0)
    Paesse[0].Auf = d != 0 ? std::min(16 * d, teilnehmer) : DreiViertelInSechsern(teilnehmer);
  Gewaehlt = -1;
  PassTabs = r;
  PassWaehlen(0);
}

void TEinstellungen::SystemWaehlen(int item) {
  System = item;
  if (item == 0) {
    SetzRundenWaehlen(true);
    HatDA = true;
  } else if (item == 1) {
    HatRunden = true;
    HatDA = false;
  }
}

void TEinstellungen::SetzRundenWaehlen(bool an) {
  SetzRunden = an;
  HatRunden = an;
}

void TEinstellungen::PassWaehlen(int index) {
  if (index >= PassTabs) {
    // The "mehr.." tab adds a pass unless nine exist or the last one promotes nobody.
    if (PassTabs == MaxPaesse || (PassTabs >= 1 && Paesse[size_t(PassTabs - 1)].Auf == 0)) {
      Gewaehlt = PassTabs - 1;
      return;
    }
    int neu = PassTabs;
    ++PassTabs;
    TPass& pass = Paesse[size_t(neu)];
    if (neu > 0) pass.Starter = Paesse[size_t(neu - 1)].Auf;
    pass.Auf = DreiViertelInSechsern(pass.Starter);
    if (pass.Auf == 0) pass.Auf = pass.Starter;
    index = neu;
  }
  Gewaehlt = index;
}

bool TEinstellungen::AufsteigerAenderbar() const { return Gewaehlt >= std::max(Stufe, 1) - 1; }

std::string TEinstellungen::AufsteigerProzent() const {
  if (!PassGewaehlt()) return {};
  return ProzentText(GewaehlterPass().Starter, GewaehlterPass().Auf);
}

void TEinstellungen::AufsteigerSetzen(int wert) {
  if (!PassGewaehlt()) return;
  Paesse[size_t(Gewaehlt)].Auf = SetzeKlemmen(wert, 0, 999);
}

void TEinstellungen::AufsteigerUebernehmen() {
  if (!PassGewaehlt()) return;
  const TPass& pass = Paesse[size_t(Gewaehlt)];
  if (Gewaehlt + 1 < MaxPaesse) Paesse[size_t(Gewaehlt + 1)].Starter = pass.Auf;
  if (pass.Auf == 0 && Gewaehlt > 0) {
    // A pass that promotes nobody ends the competition there: it and every later pass go.
    PassTabs = Gewaehlt;
    PassWaehlen(PassTabs - 1);
  }
}

void TEinstellungen::SaveEingaben(TZustand& z) {
  TKeyValueListe& w = z.WettListe;
  const TKeyValueListe vorher = w;
  // The keys other parts of the program own survive the rewrite of the settings.
  std::vector<std::pair<std::string, std::string>> behalten;
  for (const char* key : {"Tab", "Name3", "Geschlecht", "Kategorie", "Datum"}) behalten.emplace_back(key, w.Lesen(key));
  w.Leeren();
  for (const auto& [key, wert] : behalten) w.Schreiben(key, wert);
  w.Schreiben("Waffe", std::to_string(Waffe));
  w.Schreiben("TidR", std::to_string(TrefferRunden));
  if (HatRunden) {
    auto passText = [](const TPass& p) { return std::to_string(p.Starter) + "|" + std::to_string(p.Auf); };
    w.Schreiben("Durchg1", passText(Paesse[0]));
    int geschrieben = 1;
    for (int k = 2; k <= PassTabs; ++k) {
      const TPass& p = Paesse[size_t(k - 1)];
      if (p.Starter == 0 || p.Auf == 0) break;
      w.Schreiben("Durchg" + std::to_string(k), passText(p));
      ++geschrieben;
    }
    w.Schreiben("ARunden", std::to_string(geschrieben));
  }
  if (HatDA) {
    w.Schreiben("DirektA", std::to_string(DAGroesse + 1));
    w.Schreiben("TiDA", std::to_string(TrefferDA));
    if (Hoffnungslauf) w.Schreiben("HLauf", "1");
    if (Platz3) w.Schreiben("Platz3", "1");
  }
  EingabenOffen = false;
  WettbewerbSpeichernProtokolliert(z, vorher, "Einstellungen ge\xe4ndert");
}
