#include <gtest/gtest.h>

#include <QLabel>
#include <QTabBar>
#include <QTreeWidget>

#include "QtDAUmgebung.h"
#include "model/lesen/Lesemodell.h"
#include "support/QtKurzPruefung.h"

namespace {

struct FinalSicht : TDAUmgebung, ::testing::Test {
  // A DA of 16 without repechage played up to the final view.
  TFFin& ZumFinale(const std::string& weitere = "TiDA=10\r\n") {
    Vorbereiten(2, 16, weitere);
    TFDA& da = Aufsteigen();
    TableauSimulieren('B');
    QTest::mouseClick(da.Knopf('H'), Qt::LeftButton);
    u.Abarbeiten();
    EXPECT_EQ(u.Fenster->AktiveSicht(), Teil<TFFin>(*u.Fenster));
    return Fin();
  }
  bool Sichtbar(int panel) { return Fin().Panel(panel)->isVisibleTo(&Fin()); }
  std::vector<bool> Panels() { return {Sichtbar(1), Sichtbar(2), Sichtbar(3), Sichtbar(4)}; }
  std::pair<int, char> Platz(const std::string& id) {
    const TTeiln* t = Z().SucheTeiln(id);
    return t ? std::pair{int(t->EndPlatz), t->EndRunde} : std::pair{-1, '?'};
  }
  // Changes the winner of bout n through the keypad of the panel.
  void Umdrehen(TFGefechtSpalte* panel, int zeile) {
    const TDAGefecht g = Gefecht(panel->GefechtNummer(zeile / 2));
    const bool ersterGewann = g.Ergebnis1.Buchstabe == 'V';
    Tippen(Fin(), ersterGewann ? 'D' : 'V', ersterGewann ? 2 : 10);
    Tippen(Fin(), ersterGewann ? 'V' : 'D', ersterGewann ? 10 : 2);
    QTest::mouseClick(Fin().PanEing->ButtOk, Qt::LeftButton);
  }
};

}  // namespace

TEST_F(FinalSicht, SixteenWithoutThirdPlaceBoutFromQuarterFinalsToTheFinal) {
  TFFin& fin = ZumFinale();
  EXPECT_EQ(fin.LabTreffer->text(), "Gefechte auf 10 Treffer");
  EXPECT_EQ(Z().DurchPara.AnzStarter, 8);
  EXPECT_EQ(Panels(), (std::vector<bool>{true, false, false, false}));
  TFGefechtSpalte* viertel = fin.Panel(1);
  EXPECT_EQ(viertel->Lab->text(), "Viertelfinale");
  EXPECT_EQ(Texte(viertel->ListG), (QStringList{"9", "10", "11", "12"}));
  for (int e = 0; e < 4; ++e) {
    EXPECT_EQ(viertel->Fechter(2 * e), Gefecht(2 * e + 1).Sieger());
    EXPECT_EQ(viertel->Fechter(2 * e + 1), Gefecht(2 * e + 2).Sieger());
  }
  const int abstand = (fin.PanButt->x() - 2 * TFGefechtSpalte::Breite) / 3;
  EXPECT_EQ(viertel->geometry(), QRect(abstand, 60, 250, 16 + 224));

  // A single click starts the entry on the result under it.
  Klick(viertel->ListE, 2);
  ASSERT_TRUE(fin.Eingabe().Laeuft());
  EXPECT_EQ(fin.Eingabe().Aktuell(), 2);
  EXPECT_EQ(viertel->GewaehltesErgebnis(), 2);
  EXPECT_EQ(fin.PanEing->pos(), QPoint(abstand, 60 + 16 + 224));
  QTest::mouseClick(fin.PanEing->ButtEsc, Qt::LeftButton);

  Simulieren(fin, viertel);
  EXPECT_EQ(Panels(), (std::vector<bool>{true, true, false, false}));
  EXPECT_EQ(fin.Panel(2)->geometry(), QRect(250 + 2 * abstand, 45, 250, 16 + 112));
  EXPECT_EQ(Texte(fin.Panel(2)->ListG), (QStringList{"13", "14"}));
  std::set<int> fuenfBisAcht;
  for (int n = 9; n <= 12; ++n) {
    auto [platz, runde] = Platz(Gefecht(n).Verlierer());
    fuenfBisAcht.insert(platz);
    EXPECT_EQ(runde, 'H');
  }
  EXPECT_EQ(fuenfBisAcht, (std::set<int>{5, 6, 7, 8}));

  Simulieren(fin, fin.Panel(2));
  EXPECT_EQ(Panels(), (std::vector<bool>{true, true, false, true}));
  EXPECT_EQ(DateiZeile(15), "|");
  for (int n : {13, 14}) EXPECT_EQ(Platz(Gefecht(n).Verlierer()), std::pair(3, 'I'));
  EXPECT_EQ(Texte(fin.Panel(4)->ListG), QStringList{"16"});

  Simulieren(fin, fin.Panel(4));
  EXPECT_EQ(Platz(Gefecht(16).Sieger()), std::pair(1, 'K'));
  EXPECT_EQ(Platz(Gefecht(16).Verlierer()), std::pair(2, 'K'));
  EXPECT_NE(DateiZeile(16).find("|V"), std::string::npos);

  QTest::mouseClick(fin.Button2, Qt::LeftButton);
  EXPECT_EQ(u.Druck.Titel, std::vector<std::string>{"x"});
  EXPECT_EQ(u.Druck.Auftraege.back().Dokument, TDokument::Finale);
  // The slips of the open bouts, the final ones being the only ones left.
  QTest::mouseClick(fin.ButtZettel, Qt::LeftButton);
  EXPECT_EQ(u.Druck.Titel.back(), "Gefechtszettel");
  EXPECT_EQ(u.Druck.Auftraege.back().Dokument, TDokument::Gefechtszettel);
  EXPECT_EQ(u.Druck.Auftraege.back().Nummer, 0);
}

// Once the final is decided the view shows every place as the result list
// orders them and the tab says the competition is finished; a correction
// that reopens the final takes both back.
TEST_F(FinalSicht, TheDecidedFinalShowsTheStandingAndTheTabSaysFinished) {
  TFFin& fin = ZumFinale("TiDA=10\r\nPlatz3=1\r\n");
  QTabBar* reiter = Reiter(*u.Fenster);
  FinaleSpielen(1, 3);
  EXPECT_FALSE(fin.ListEndstand->isVisibleTo(&fin));
  EXPECT_EQ(reiter->tabText(2), "Akt&uell");
  Simulieren(fin, fin.Panel(4));
  ASSERT_TRUE(fin.ListEndstand->isVisibleTo(&fin));
  EXPECT_EQ(fin.LabEndstand->text(), "Endstand");
  EXPECT_EQ(reiter->tabText(2), "&Beendet");
  const std::vector<const TLeseZeile*> endstand = Lesemodell(Z()).Endstand();
  ASSERT_EQ(endstand.size(), 16u);
  ASSERT_EQ(fin.ListEndstand->topLevelItemCount(), 16);
  for (int i = 0; i < 16; ++i) {
    const TLeseZeile& t = *endstand[size_t(i)];
    const QTreeWidgetItem* zeile = fin.ListEndstand->topLevelItem(i);
    EXPECT_EQ(zeile->text(0), QString("%1.").arg(t.EndPlatz)) << i;
    EXPECT_EQ(zeile->text(1).toStdString(), t.Nachname + ", " + t.Vorname) << i;
  }
  const int sieger = std::stoi(Gefecht(16).Sieger()) - 100;
  EXPECT_EQ(fin.ListEndstand->topLevelItem(0)->text(1).toStdString(), "Name" + std::to_string(sieger) + ", Vor");
  // The standing lies below the panels and within the view.
  EXPECT_GE(fin.LabEndstand->y(), fin.Panel(4)->geometry().bottom());
  EXPECT_LE(fin.ListEndstand->geometry().bottom(), fin.height());
  EXPECT_LE(fin.ListEndstand->geometry().right(), fin.PanButt->x());

  // Corrected semi-final with a new winner: the final is open again.
  u.Bediener.Antworten = {TBediener::Antwort::Ok};
  DoppelKlick(fin.Panel(2)->ListE, 0);
  ASSERT_TRUE(fin.Eingabe().Laeuft());
  Umdrehen(fin.Panel(2), 0);
  EXPECT_FALSE(fin.ListEndstand->isVisibleTo(&fin));
  EXPECT_EQ(reiter->tabText(2), "Akt&uell");
}

// A fencer's name or origin longer than the row is shortened with "…" and
// shown in full as a tooltip, in the DA view and in the final view.
TEST_F(FinalSicht, LongNamesAreShortenedWithTheirFullTextAsTooltip) {
  auto langMachen = [this](const std::string& id) {
    TTeiln* t = Z().FindeTeiln(id);
    t->Name = "Shinnakerdchoke-Westermann";
    t->Vorname = "Chayanuporn";
    t->Verein = "9";
    Z().NeueFassung();  // changed behind the program's back: the views must read it anew
  };
  auto name = [this](const std::string& id) {
    return QString::fromStdString(Lesemodell(Z()).Zeile(id).Name(TNamenForm::NameGross));
  };
  const QString lang = "SHINNAKERDCHOKE-WESTERMANN, Chayanuporn";
  Vorbereiten(2, 16);
  TFDA& da = Aufsteigen();
  Z().VereinKatalog.Schreiben("9", "Fechtclub Tauberbischofsheim an der Tauber");
  TFGefechtSpalte* spalte = da.Spalte1;
  langMachen(spalte->Fechter(0));
  auto bei = [](TFGefechtSpalte* s, int zeile, int y) {
    return QPoint(60, s->List->visualItemRect(s->List->item(zeile)).top() + y);
  };
  KurzGezeigt(*spalte->List, lang, bei(spalte, 0, 6), name(spalte->Fechter(1)), bei(spalte, 1, 6));

  TableauSimulieren('B');
  QTest::mouseClick(da.Knopf('H'), Qt::LeftButton);
  u.Abarbeiten();
  TFGefechtSpalte* viertel = Fin().Panel(1);
  ASSERT_TRUE(viertel->isVisibleTo(&Fin()));
  langMachen(viertel->Fechter(0));
  KurzGezeigt(*viertel->List, lang, bei(viertel, 0, 6), name(viertel->Fechter(1)), bei(viertel, 1, 6));
  auto herkunft = [this](const std::string& id) {
    return QString::fromStdString(Lesemodell(Z()).Zeile(id).Herkunft);
  };
  ASSERT_EQ(herkunft(viertel->Fechter(0)), "GER Fechtclub Tauberbischofsheim an der Tauber");
  KurzGezeigt(*viertel->List, herkunft(viertel->Fechter(0)), bei(viertel, 0, 20), herkunft(viertel->Fechter(1)),
              bei(viertel, 1, 20));
}

TEST_F(FinalSicht, WithThirdPlaceBoutTheSemiFinalLosersFenceForIt) {
  TFFin& fin = ZumFinale("TiDA=10\r\nPlatz3=1\r\n");
  Simulieren(fin, fin.Panel(1));
  Simulieren(fin, fin.Panel(2));
  EXPECT_EQ(Panels(), (std::vector<bool>{true, true, true, true}));
  EXPECT_EQ(fin.Panel(3)->Lab->text(), "Platz 3");
  EXPECT_EQ(fin.Panel(3)->y(), 176);
  EXPECT_EQ(fin.Panel(4)->y(), 252);
  EXPECT_EQ(fin.Panel(3)->Fechter(0), Gefecht(13).Verlierer());
  EXPECT_EQ(fin.Panel(3)->Fechter(1), Gefecht(14).Verlierer());
  for (int n : {13, 14}) EXPECT_EQ(Platz(Gefecht(n).Verlierer()).first, 0);
  Simulieren(fin, fin.Panel(3));
  EXPECT_EQ(Platz(Gefecht(15).Sieger()), std::pair(3, 'J'));
  EXPECT_EQ(Platz(Gefecht(15).Verlierer()), std::pair(4, 'J'));
}

TEST_F(FinalSicht, ANewQuarterFinalWinnerAsksWhatGoesThenRefillsOnlyItsSemiFinal) {
  TFFin& fin = ZumFinale("TiDA=10\r\nPlatz3=1\r\n");
  Simulieren(fin, fin.Panel(1));
  Simulieren(fin, fin.Panel(2));
  Simulieren(fin, fin.Panel(4));
  TFGefechtSpalte* viertel = fin.Panel(1);
  const std::string datei = DADatei();
  const std::string halbfinale2 = DateiZeile(14);
  u.Bediener.Antworten = {TBediener::Antwort::Abbruch};
  DoppelKlick(viertel->ListE, 0);
  ASSERT_TRUE(fin.Eingabe().Laeuft());
  Umdrehen(viertel, 0);
  EXPECT_EQ(u.Bediener.Fragen.back(), "Halbfinale: 1 Ergebnis, Finale: 1 Ergebnis werden gelöscht");
  EXPECT_EQ(DADatei(), datei);
  EXPECT_EQ(Panels(), (std::vector<bool>{true, true, true, true}));

  u.Bediener.Antworten = {TBediener::Antwort::Ok};
  DoppelKlick(viertel->ListE, 0);
  ASSERT_TRUE(fin.Eingabe().Laeuft());
  Umdrehen(viertel, 0);
  EXPECT_EQ(Gefecht(13).Fechter1, Gefecht(9).Sieger());
  EXPECT_FALSE(Gefecht(13).Ergebnis1.Vorhanden());
  EXPECT_EQ(DateiZeile(14), halbfinale2);
  EXPECT_EQ(DateiZeile(15), "|");
  EXPECT_EQ(DateiZeile(16), "|");
  EXPECT_EQ(Panels(), (std::vector<bool>{true, true, false, false}));
}

TEST_F(FinalSicht, FourEntrantsFindTheSemiFinalsFilledAlsoFromAnOlderFile) {
  // Byes decide the whole quarter-final; the semi-finals are the first real bouts.
  Vorbereiten(2, 4);
  TFDA& da = Aufsteigen();
  QTest::mouseClick(da.Knopf('H'), Qt::LeftButton);
  u.Abarbeiten();
  TFFin& fin = Fin();
  ASSERT_EQ(u.Fenster->AktiveSicht(), &fin);
  EXPECT_EQ(Panels(), (std::vector<bool>{true, true, false, false}));
  for (int zeile = 0; zeile < 4; ++zeile) EXPECT_TRUE(IstFechter(fin.Panel(2)->Fechter(zeile))) << zeile;

  const std::string gefuellt = DADatei();

  // A file of an older program left them empty: opening the view fills them in
  // memory, writing nothing, and the first result stores the filled bouts.
  std::string datei = gefuellt;
  const size_t halbfinale = datei.find("\r\n13=");
  ASSERT_NE(halbfinale, std::string::npos);
  datei.resize(halbfinale + 2);
  u.Ordner.Schreiben("Turnier/Wettbewerb1/DA.txt", datei);
  fin.Aufruf();
  ASSERT_TRUE(Sichtbar(2));
  EXPECT_EQ(DADatei(), datei);
  for (int zeile = 0; zeile < 4; ++zeile) EXPECT_TRUE(IstFechter(fin.Panel(2)->Fechter(zeile))) << zeile;
  DoppelKlick(fin.Panel(2)->ListE, 0);
  ASSERT_TRUE(fin.Eingabe().Laeuft());
  Tippen(fin, 'V', 10);
  Tippen(fin, 'D', 4);
  ASSERT_TRUE(fin.PanEing->ButtOk->isEnabled());
  QTest::keyClick(fin.Panel(2)->ListE, Qt::Key_Return);
  EXPECT_FALSE(fin.Eingabe().Laeuft());
  const int bout = fin.Panel(2)->GefechtNummer(0);
  EXPECT_NE(DateiZeile(bout).find("|V10|D04|"), std::string::npos) << DateiZeile(bout);
}

TEST_F(FinalSicht, TouchesBeyondTheBoutAreRedWithTheirReason) {
  TFFin& fin = ZumFinale("TiDA=15\r\n");
  QListWidget* liste = fin.Panel(1)->ListE;
  Klick(liste, 0);
  Tippen(fin, 'V', 12);
  Tippen(fin, 'D', 3);
  QTest::mouseClick(fin.PanEing->ButtOk, Qt::LeftButton);
  ASSERT_EQ(DAErgebnisText(Gefecht(9).Ergebnis1), "V12");
  // The bouts now go to ten touches.
  Z().WettListe.Schreiben("TiDA", "10");
  Z().DurchgangBestimmen();
  fin.Aufruf();
  EXPECT_FALSE(fin.PanEing->TrefferKnoepfe[11]->isEnabledTo(fin.PanEing));
  // A stored bout is judged only once it is touched.
  Klick(liste, 2);
  QTest::keyClicks(liste, "V10D4");
  EXPECT_TRUE(fin.PanEing->ButtOk->isEnabled());
  EXPECT_EQ(u.Bediener.Pieps, 0);
  Klick(liste, 0);
  QTest::keyClicks(liste, "V12");
  EXPECT_EQ(u.Bediener.Pieps, 1);
  EXPECT_TRUE(fin.Panel(1)->Rot(0));
  EXPECT_FALSE(fin.Panel(1)->Rot(2));
  EXPECT_EQ(fin.LabFehler->text(), "Gefecht 9: mehr als 10 Treffer");
  EXPECT_FALSE(fin.PanEing->ButtOk->isEnabled());
}

// The keypad of "Platz 3" once lay over "Platz 1": a click meant for the
// final hit its cancel button and the third place was gone. Now the click
// reaches the final's list and the question keeps the third place.
TEST_F(FinalSicht, TheKeypadOfOnePanelLeavesTheOthersFreeToBeClicked) {
  TFFin& fin = ZumFinale("TiDA=10\r\nPlatz3=1\r\n");
  FinaleSpielen(1, 2);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(Panels(), (std::vector<bool>{true, true, true, true}));
  TFGefechtSpalte* platz3 = fin.Panel(3);
  TFGefechtSpalte* platz1 = fin.Panel(4);
  Klick(platz3->ListE, 0);
  Tippen(fin, 'V', 10);
  Tippen(fin, 'D', 4);
  u.Bediener.Antworten = {TBediener::Antwort::Ja};
  FensterKlick(platz1->ListE, 0);
  ASSERT_FALSE(u.Bediener.Fragen.empty());
  EXPECT_EQ(u.Bediener.Fragen.back(), "Eingaben übernehmen?");
  const int bout = platz3->GefechtNummer(0);
  EXPECT_NE(DateiZeile(bout).find("|V10|D04|"), std::string::npos) << DateiZeile(bout);
  ASSERT_EQ(fin.AktiveSpalte(), platz1);
  EXPECT_EQ(fin.Eingabe().Aktuell(), 0);
  QTest::keyClick(platz1->ListE, Qt::Key_Escape);
  TastenfeldFrei(fin);
}

TEST_F(FinalSicht, LeavingInTheMiddleOfAnEntryAsksWhatBecomesOfIt) {
  TFFin& fin = ZumFinale();
  Klick(fin.Panel(1)->ListE, 0);
  Tippen(fin, 'V', 10);
  Tippen(fin, 'D', 7);
  QTest::mouseClick(fin.PanEing->ButtOk, Qt::LeftButton);
  Klick(fin.Panel(1)->ListE, 2);
  Tippen(fin, 'V', 10);
  // Abbrechen stays; Ja with a half-typed bout stays too and says why.
  u.Bediener.Antworten = {TBediener::Antwort::Abbrechen, TBediener::Antwort::Ja};
  const size_t fragen = u.Bediener.Fragen.size();
  QTest::mouseClick(fin.ButtDA, Qt::LeftButton);
  QTest::mouseClick(fin.ButtDA, Qt::LeftButton);
  u.Abarbeiten();
  EXPECT_EQ(u.Bediener.Fragen.size(), fragen + 2);
  EXPECT_EQ(u.Bediener.Fragen.back(), "Eingaben übernehmen?");
  EXPECT_EQ(u.Fenster->AktiveSicht(), &fin);
  EXPECT_EQ(Z().WettPara.Status, 300);
  EXPECT_TRUE(fin.Eingabe().Laeuft());
  EXPECT_EQ(fin.Panel(1)->ListE->item(2)->text(), "V10");
  EXPECT_EQ(fin.LabFehler->text(), "Gefecht 10: das Ergebnis ist nicht vollständig");
  // Nein drops the entry and leaves.
  u.Bediener.Antworten = {TBediener::Antwort::Nein};
  QTest::mouseClick(fin.ButtDA, Qt::LeftButton);
  u.Abarbeiten();
  EXPECT_EQ(Z().WettPara.Status, 200);
  ASSERT_EQ(u.Fenster->AktiveSicht(), Teil<TFDA>(*u.Fenster));
  EXPECT_FALSE(fin.Eingabe().Laeuft());
  EXPECT_NE(DateiZeile(9).find("|V10|D07|"), std::string::npos);
  EXPECT_EQ(DateiZeile(10).find("V10"), std::string::npos);
  // "H" is ready, so the DA view offers the final again.
  EXPECT_TRUE(DA().Knopf('H')->isVisibleTo(&DA()));
}
