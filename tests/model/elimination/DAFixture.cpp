/*
 * Sets up competitions and plays brackets for the DA tests. WettbewerbEinrichten writes and opens
 * a Wettbewerb.txt for the requested variant. Einrichten then replaces the participants, pools and
 * ranking rows with a synthetic ranking, and Erstellen promotes it into the DA stage.
 * DASichtOeffnen and FinalSichtOeffnen load the stored bracket and empty every tableau that is not
 * ready. Spielen enters the results of one ready tableau and hands it back to the tree; DASpielen
 * and FinaleSpielen repeat this over the positions of their view. All helpers work on the shared
 * z, baum and temporary folder.
 */
#include "DAFixture.h"

#include "model/ablauf/Schritt.h"
#include "model/elimination/DAPruefung.h"
#include "model/state/DAForm.h"
#include "model/state/Texte.h"

void TDAFixture::WettbewerbEinrichten(int daArt, bool platz3, int aRunden, int treffer) {
  int direktA = 0, hLauf = 0;
  // Keeps the last (direktA, hLauf) pair whose variant matches daArt; the assertion on
  // WettPara.DAArt at the end checks that the choice was right.
  for (int d = 1; d <= MaxDirektA; ++d)
    for (int h = 0; h <= 2; ++h)
      if (HoffnungslaufMoeglich(d, h) && DAArtVon(d, h) == daArt) direktA = d, hLauf = h;
  // The status is aRunden * 100 + 17, so a single pass writes 117 and two passes write 217.
  std::string wettbewerb = "Status=" + std::to_string(aRunden * 100 + 4 * 4 + 1) +
                           "\r\nARunden=" + std::to_string(aRunden) + "\r\nDirektA=" + std::to_string(direktA) +
                           "\r\nTiDA=" + std::to_string(treffer) + "\r\n";
  // HLauf is written only for a variant with repechage, where the loop chose h other than 0.
  if (hLauf != 0) wettbewerb += "HLauf=" + std::to_string(hLauf) + "\r\n";
  if (platz3) wettbewerb += "Platz3=1\r\n";
  ordner.Schreiben("Turnier/Wettbewerb1/Wettbewerb.txt", wettbewerb);
  z.TurnierOeffnen("Turnier");
  z.WettbewerbOeffnen(1);
  ASSERT_EQ(z.WettPara.DAArt, daArt);
  ASSERT_EQ(z.Stufe, aRunden);
}

// With anzahl = 16 there are 18 fencers in pools of at most seven: 7, 7 and 4.
void TDAFixture::Einrichten(int daArt, int anzahl, bool platz3, int aRunden) {
  entrants = anzahl;
  WettbewerbEinrichten(daArt, platz3, aRunden);
  if (HasFatalFailure()) return;

  const int alle = anzahl + 2;
  z.TeilnListe.clear();
  z.TableauListe.assign(1, {});
  for (int r = 1; r <= alle; ++r) {
    z.TeilnListe.push_back(std::make_unique<TTeiln>());
    TTeiln& t = *z.TeilnListe.back();
    t.ID = Id(r);
    t.Name = "Name" + std::to_string(r);
    t.Vorname = "Vorname";
    t.EndPlatz = r;
    // The end round is the digit of the pass, e.g. '1' for aRunden = 1.
    t.EndRunde = char('0' + aRunden);
    // Every fencer of rank r has a smaller difference than the one above him.
    if (z.TableauListe.back().size() == 7) z.TableauListe.emplace_back();
    // Rank r scores 60 - r touches and a difference of 50 - r, so rank 1 reads "59|10|49" and rank
    // 16 reads "44|10|34".
    z.TableauListe.back().push_back(PoolEintragLesen(t.ID + "=  V5D2V5D1V3|5|2|" + std::to_string(60 - r) + "|10|" +
                                                     std::to_string(50 - r) + "|400|/" + std::to_string(r)));
  }
  // Only the first anzahl ranks get ranking rows, so the two extra fencers stay out of the
  // bracket.
  z.AufAbListe.clear();
  for (int r = 1; r <= anzahl; ++r) {
    TAufAb zeile;
    zeile.ID = Id(r);
    zeile.Platz = r;
    z.AufAbListe.push_back(zeile);
  }
}

// The order matters: DurchgangBestimmen runs after the status is saved and before
// TableausSpeichern, which writes the pool file for the resulting Stufe (Runden2.txt after a
// single pass).
void TDAFixture::Erstellen() {
  ASSERT_TRUE(baum.DAErstellen());
  ASSERT_TRUE(StatusSpeichern(z, {z.WettPara.ARunden + 1, TStand::Offen, TPhase::Tableaus}));
  z.DurchgangBestimmen();
  ASSERT_TRUE(z.TableausSpeichern(z.Stufe));
}

// Mirrors the DA view: any tableau whose sources are not complete is emptied, so stale pairings
// are not kept.
void TDAFixture::DASichtOeffnen() {
  ASSERT_TRUE(baum.DALaden());
  for (int k = 1; k <= baum.Anzahl(); ++k)
    if (!baum.TableauBereit(k)) baum.TableauLeeren(k);
}

// Same as DASichtOeffnen, with the final tableaux created first.
void TDAFixture::FinalSichtOeffnen() {
  ASSERT_TRUE(baum.DALaden());
  baum.FinalTableausAnlegen();
  for (int k = 1; k <= baum.Anzahl(); ++k)
    if (!baum.TableauBereit(k)) baum.TableauLeeren(k);
}

// Throws instead of returning null, so an unknown ID stops the test at once.
TTeiln& TDAFixture::Teiln(const std::string& id) {
  TTeiln* t = z.FindeTeiln(id);
  if (!t) throw std::runtime_error("kein Teilnehmer " + id);
  return *t;
}

// Drops the "n=" prefix, so the line "1=101|116|" gives "101|116|".
std::string TDAFixture::Wert(int n) const {
  const TDAEintrag* e = z.DAListe.Eintrag(n);
  if (!e) return {};
  const std::string zeile = DAZeileText(*e);
  return zeile.substr(zeile.find('=') + 1);
}

void TDAFixture::Ergebnis(int n, bool fechter1Gewinnt) {
  TDAGefecht g = Gefecht(n);
  z.DAListe.Schreiben(
      n, TDAGefecht::MitErgebnissen(g.Fechter1, g.Fechter2, fechter1Gewinnt ? V10 : D04, fechter1Gewinnt ? D04 : V10));
}

void TDAFixture::Spielen(int k, TDASicht sicht, const std::function<bool(const TDAGefecht&)>& fechter1Gewinnt) {
  const TDATableau& t = baum.Tableau(k);
  ASSERT_TRUE(t.Bereit) << "Tableau " << t.Buchstabe;
  for (int n = t.ErstesGefecht; n <= t.LetztesGefecht(); ++n) {
    TDAGefecht g = Gefecht(n);
    // When exactly one side is a real fencer, that side wins and the rule is not asked; otherwise
    // the rule decides.
    bool eins = IstFechter(g.Fechter1), zwei = IstFechter(g.Fechter2);
    // Recorded before the rule runs, so the rule can see which bout it is deciding.
    gespielt = n;
    Ergebnis(n, eins != zwei ? eins : fechter1Gewinnt(g));
  }
  baum.ErgebnisUebernehmen(k, sicht);
  ASSERT_TRUE(baum.Tableau(k).Komplett);
  // What the program itself writes never reads as damaged.
  const std::optional<std::string> fehler = DAFehler(z);
  EXPECT_FALSE(fehler) << *fehler;
}

void TDAFixture::Spielen(int k, TDASicht sicht) {
  Spielen(k, sicht, [](const TDAGefecht&) { return true; });
}

// Plays positions 1 up to VariantenZeilen() - 1; the positions from VariantenZeilen() on belong to
// FinaleSpielen.
void TDAFixture::DASpielen(const std::function<bool(const TDAGefecht&)>& fechter1Gewinnt) {
  // Each round completes at least one tableau, so a bracket that stops filling cannot hang the test.
  for (int runde = 0; runde < TDABaum::MaxTableaus; ++runde) {
    bool weiter = false;
    for (int k = 1; k < baum.VariantenZeilen(); ++k)
      if (baum.Tableau(k).Bereit && !baum.Tableau(k).Komplett) {
        Spielen(k, TDASicht::DA, fechter1Gewinnt);
        if (HasFatalFailure()) return;
        weiter = true;
      }
    // A round that finds no ready, incomplete tableau ends the play normally.
    if (!weiter) return;
  }
  ADD_FAILURE() << "the DA view's tableaux never became complete";
}

void TDAFixture::FinaleSpielen(const std::function<bool(const TDAGefecht&)>& fechter1Gewinnt) {
  // Stores first, so the final view loads what the DA view played.
  ASSERT_TRUE(baum.DASpeichern());
  FinalSichtOeffnen();
  // A tableau that byes completed has nothing to enter, as in the DA view.
  for (int k = baum.VariantenZeilen(); k <= baum.Anzahl(); ++k)
    if (baum.Tableau(k).Bereit && !baum.Tableau(k).Komplett) {
      Spielen(k, TDASicht::Finale, fechter1Gewinnt);
      if (HasFatalFailure()) return;
    }
}

// The two sides of bout n, upper first; a bye appears as "0".
std::vector<std::string> TDAFixture::Paar(int n) const {
  TDAGefecht g = Gefecht(n);
  return {g.Fechter1, g.Fechter2};
}
