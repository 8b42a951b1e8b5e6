/*
 * Loads the settings view's model from the competition's key=value lines and writes it back. Lesen
 * reads weapon, passes, DA size and options and clamps them. SystemWaehlen, PassWaehlen and the
 * Aufsteiger methods then edit the pass table as the tabs change. Liste turns the result into
 * lines again and replaces only the keys this code owns. Each pass takes its starters from the
 * previous pass's promoted.
 */
#include "model/state/Einstellungen.h"

#include <algorithm>

#include "model/state/DAForm.h"
#include "model/state/Status.h"
#include "model/state/Texte.h"
#include "model/state/Zustand.h"

namespace {

// Three quarters, rounded down to a multiple of six.
int DreiViertelInSechsern(int starter) { return (starter * 75 / 100) / 6 * 6; }

// The keys the settings write; every other key of the file belongs to someone else.
bool IstEigenerKey(std::string_view key) {
  for (const char* eigener : {"Waffe", "TidR", "ARunden", "DirektA", "TiDA", "HLauf", "Platz3"})
    if (GleichOhneGross(key, eigener)) return true;
  for (int k = 1; k <= TEinstellungen::MaxPaesse; ++k)
    if (GleichOhneGross(key, "Durchg" + std::to_string(k))) return true;
  return false;
}

}  // namespace

void TEinstellungen::Lesen(const TZustand& z) {
  Paesse = {};
  Stufe = StatusLesenAus(z.WettPara.Status).Stufe;
  const TKeyValueListe& w = z.WettListe;
  Waffe = SetzeKlemmen(ZahlOder(w.Lesen("Waffe"), 0), -1, 2);
  System = -1;
  int r = SetzeKlemmen(ZahlOder(w.Lesen("ARunden"), 0), 0, MaxPaesse);
  HatRunden = r != 0;
  int d = ZahlOder(w.Lesen("DirektA"), 0);
  // An out-of-range DirektA counts as no direct elimination.
  if (d < 0 || d > MaxDirektA) d = 0;
  HatDA = false;
  if (d != 0)
    SystemWaehlen(0);
  else if (r != 0)
    SystemWaehlen(1);
  // DirektA stores DAGroesse plus one, so a stored 0 becomes -1 (none).
  DAGroesse = d - 1;
  // "1" and "2" both mean a repechage; "2" limits it to the stage until 32 remain.
  Hoffnungslauf = w.Lesen("HLauf") == "1" || w.Lesen("HLauf") == "2";
  HoffnungslaufBis32 = w.Lesen("HLauf") == "2";
  Platz3 = w.Lesen("Platz3") == "1";
  TrefferDA = SetzeKlemmen(ZahlOder(w.Lesen("TiDA"), 10), 10, 15);
  TrefferRunden = SetzeKlemmen(ZahlOder(w.Lesen("TidR"), 5), 4, 5);
  if (HatRunden)
    for (int k = 1; k <= r; ++k) Paesse[size_t(k - 1)] = PassLesen(w, k);
  int teilnehmer = int(z.TeilnListe.size());
  // Pass one always starts with every entrant, whatever the file says.
  Paesse[0].Starter = teilnehmer;
  if (Stufe > 0 && Paesse[0].Auf == 0)
    Paesse[0].Auf = d != 0 ? std::min(DAGroesseVon(d), teilnehmer) : DreiViertelInSechsern(teilnehmer);
  Gewaehlt = -1;
  PassTabs = r;
  // With no stored passes (r is 0), index 0 is not below PassTabs, so PassWaehlen adds a first
  // pass from the entrants.
  PassWaehlen(0);
}

void TEinstellungen::SystemWaehlen(int item) {
  System = item;
  if (item == 0) {
    SetzRundenWaehlen(true);
    HatDA = true;
    // A DA needs a size; stored without one it would read back as pool passes only.
    if (DAGroesse < 0) DAGroesse = 0;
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
      // The selection stays on the last existing tab instead.
      Gewaehlt = PassTabs - 1;
      return;
    }
    int neu = PassTabs;
    ++PassTabs;
    TPass& pass = Paesse[size_t(neu)];
    if (neu > 0) pass.Starter = Paesse[size_t(neu - 1)].Auf;
    pass.Auf = DreiViertelInSechsern(pass.Starter);
    // When three quarters in sixes is 0 (fewer than 8 starters), all advance: 7 starters give 5,
    // then 0, so Auf becomes 7.
    if (pass.Auf == 0) pass.Auf = pass.Starter;
    index = neu;
  }
  Gewaehlt = index;
}

int TEinstellungen::HoffnungslaufArt() const {
  const int hLauf = !Hoffnungslauf ? 0 : HoffnungslaufBis32 ? 2 : 1;
  return HoffnungslaufMoeglich(DAGroesse + 1, hLauf) ? hLauf : 0;
}

std::string TEinstellungen::AufsteigerProzent() const {
  if (!PassGewaehlt()) return {};
  return ProzentText(GewaehlterPass().Starter, GewaehlterPass().Auf);
}

void TEinstellungen::AufsteigerSetzen(int wert) {
  if (!PassGewaehlt()) return;
  // The promoted count is kept within 0..999.
  Paesse[size_t(Gewaehlt)].Auf = SetzeKlemmen(wert, 0, 999);
}

void TEinstellungen::AufsteigerUebernehmen() {
  if (!PassGewaehlt()) return;
  const TPass& pass = Paesse[size_t(Gewaehlt)];
  // Passes the promoted on as the next pass's starters; the ninth pass has no next one.
  if (Gewaehlt + 1 < MaxPaesse) Paesse[size_t(Gewaehlt + 1)].Starter = pass.Auf;
  if (pass.Auf == 0 && Gewaehlt > 0) {
    // A pass that promotes nobody ends the competition there: it and every later pass go.
    PassTabs = Gewaehlt;
    PassWaehlen(PassTabs - 1);
  }
}

int TEinstellungen::PassAnzahl() const {
  if (!HatRunden) return 0;
  int anzahl = 1;
  while (anzahl < PassTabs && Paesse[size_t(anzahl)].Starter != 0 && Paesse[size_t(anzahl)].Auf != 0) ++anzahl;
  return anzahl;
}

TKeyValueListe TEinstellungen::Liste(const TKeyValueListe& bisher,
                                     const std::vector<std::string>& gespeichertBehalten) const {
  TKeyValueListe eigene;
  eigene.Schreiben("Waffe", std::to_string(Waffe));
  eigene.Schreiben("TidR", std::to_string(TrefferRunden));
  if (const int paesse = PassAnzahl(); paesse > 0) {
    for (int k = 1; k <= paesse; ++k) {
      const TPass& p = Paesse[size_t(k - 1)];
      eigene.Schreiben("Durchg" + std::to_string(k), std::to_string(p.Starter) + "|" + std::to_string(p.Auf));
    }
    // ARunden is written only when there are passes, so a file without it reads back as no pool
    // passes.
    eigene.Schreiben("ARunden", std::to_string(paesse));
  }
  // The DA keys are written only with a DA. HLauf and Platz3 are written only when set, so their
  // absence reads back as off.
  if (HatDA) {
    eigene.Schreiben("DirektA", std::to_string(DAGroesse + 1));
    eigene.Schreiben("TiDA", std::to_string(TrefferDA));
    if (const int hLauf = HoffnungslaufArt(); hLauf != 0) eigene.Schreiben("HLauf", std::to_string(hLauf));
    if (Platz3) eigene.Schreiben("Platz3", "1");
  }
  // Kept keys get their old value back; an empty old value removes the line through Schreiben.
  for (const std::string& key : gespeichertBehalten) eigene.Schreiben(key, bisher.Lesen(key));

  // The settings' lines take the place of the first of them, or stand before the status.
  TKeyValueListe neu;
  bool eingefuegt = false;
  auto einfuegen = [&] {
    if (eingefuegt) return;
    neu.Zeilen.insert(neu.Zeilen.end(), eigene.Zeilen.begin(), eigene.Zeilen.end());
    eingefuegt = true;
  };
  for (const std::string& zeile : bisher.Zeilen) {
    const std::string_view key = TKeyValueListe::KeyVon(zeile);
    // Example: A, Waffe, B, TidR, Status becomes A, settings, B, Status. The settings take Waffe's
    // place and later own keys are dropped.
    if (IstEigenerKey(key)) {
      einfuegen();
      continue;
    }
    if (GleichOhneGross(key, "Status")) einfuegen();
    neu.Zeilen.push_back(zeile);
  }
  // With neither an own key nor Status, the settings go at the end.
  einfuegen();
  return neu;
}

TEinstellungen::TPass PassLesen(const TKeyValueListe& wett, int k) {
  const std::string wert = wett.Lesen("Durchg" + std::to_string(k));
  // Durchg holds "starters|promoted"; ZahlOder falls back to 0 for each part.
  return {ZahlOder(TeilFeld(wert, 1), 0), ZahlOder(TeilFeld(wert, 2), 0)};
}
