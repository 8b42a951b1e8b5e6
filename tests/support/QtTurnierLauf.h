#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <map>
#include <set>

#include "support/QtAbwarten.h"
#include "support/QtModalSkript.h"
#include "ui/common/TFSetzen.h"
#include "ui/elimination/QtDAUmgebung.h"
#include "ui/participants/TFAnmelde.h"
#include "ui/participants/TFTeiln.h"
#include "ui/pools/TFMemo.h"
#include "ui/pools/TFRunden.h"
#include "ui/shell/TFInplaceEdit.h"
#include "ui/shell/TFWAllgemein.h"

// A blank stage and no stage mean the same; the file holds the blank.
inline bool operator==(const TTeiln& a, const TTeiln& b) {
  auto runde = [](char r) { return r == ' ' ? '\0' : r; };
  return a.ID == b.ID && a.Anwesend == b.Anwesend && a.SNR == b.SNR && a.RLPlatz == b.RLPlatz &&
         a.EndPlatz == b.EndPlatz && runde(a.EndRunde) == runde(b.EndRunde) && a.Verein == b.Verein &&
         a.Nation == b.Nation && a.Name == b.Name && a.Vorname == b.Vorname && a.EMail == b.EMail;
}
inline void PrintTo(const TTeiln& t, std::ostream* os) {
  *os << t.ID << "," << t.SNR << "," << t.Name << "," << t.Vorname << "," << t.Nation << "," << t.Verein << ","
      << t.RLPlatz << "," << t.Anwesend << "," << int(t.EndRunde) << "," << t.EndPlatz;
}

// The office runs a whole competition through the windows: header and name,
// settings, 40 registrations typed into the entry dialog, two pool passes
// with deadline and lot draw, the direct elimination of 32 and the final.
// All simulations draw from one counter that lives beside the program, so a
// run that restarts the program gets the same results as one that does not.
struct TTurnierLauf : TDAUmgebung {
  using A = TBediener::Antwort;

  int Zug = 0;                     // state of the shared result generator
  int Auf1 = 34, Auf2 = 32;        // promoted from pass 1 and pass 2
  int Lose = 0;                    // lot draws run
  std::map<int, TTableau> Stufen;  // pools of each finished stage as held in memory

  TTurnierLauf() {
    // Six clubs are known already; two more come with the registrations.
    u.Ordner.Schreiben("Vereine.txt",
                       "1=Fc Tauberbischofsheim\r\n2=Tsv Bonn\r\n3=Ohc Wien\r\n4=Fc Zuerich\r\n5=Cs Paris\r\n"
                       "6=Cs Roma\r\n");
  }

  TFComp& F() { return *u.Fenster; }
  TFTeiln& Teiln() { return *Teil<TFTeiln>(F()); }
  TFRunden& Runden() { return *Teil<TFRunden>(F()); }
  TFAufAb& AufAb() { return *Teil<TFAufAb>(F()); }
  TFWAllgemein& Allgemein() { return *Teil<TFWAllgemein>(F()); }

  void Starten() {
    u.Starten();
    Generatoren();
  }
  // Ends the program and starts it afresh; it must come back with the view of
  // the stored status and the same data.
  template <class TSicht>
  void Neustart() {
    std::vector<TTeiln> teiln = Teilnehmer();
    TTableau pools = AlleEintraege();
    const TDAListe da = Z().DAListe;
    u.Neustart();
    Generatoren();
    EXPECT_EQ(F().AktiveSicht(), static_cast<TFSicht*>(Teil<TSicht>(F())));
    EXPECT_EQ(Teilnehmer(), teiln);
    EXPECT_EQ(AlleEintraege(), pools);
    EXPECT_EQ(Z().DAListe, da);
  }
  void Generatoren() {
    auto zufall = [this](int bis) { return Zug++ % (bis + 1); };
    // The run does not wait for real time: names run and sheets fill at test speed.
    AufAb().LosPause = 2;
    Runden().Memo->SimulationsPause = 0;
    Runden().Memo->Zufall = zufall;
    for (TFBaumSicht* s : {static_cast<TFBaumSicht*>(&DA()), static_cast<TFBaumSicht*>(&Fin())}) {
      s->SimulationsPause = 0;
      s->Zufall = zufall;
    }
  }

  std::vector<TTeiln> Teilnehmer() {
    std::vector<TTeiln> liste;
    for (const auto& t : Z().TeilnListe) liste.push_back(*t);
    return liste;
  }
  TTableau AlleEintraege() {
    TTableau alle;
    for (const auto& pool : Z().TableauListe) alle.insert(alle.end(), pool.begin(), pool.end());
    return alle;
  }

  void Klicken(QAbstractButton* knopf) {
    QTest::mouseClick(knopf, Qt::LeftButton);
    u.Abarbeiten();
  }
  // Radio buttons and check boxes react on their indicator and caption only.
  void Ankreuzen(QAbstractButton* knopf) {
    QTest::mouseClick(knopf, Qt::LeftButton, {}, QPoint(6, knopf->height() / 2));
  }
  void Reiter(int index) {
    QTabBar* tabs = ::Reiter(F());
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
    u.Abarbeiten();
  }
  // Key by key, also characters beyond ASCII that keyClicks refuses.
  static void Tippen(QWidget* feld, const QString& text) {
    for (QChar c : text) QTest::sendKeyEvent(QTest::Click, feld, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
  static void Ersetzen(QWidget* feld, const QString& text) {
    QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
    Tippen(feld, text);
  }
  static void InplaceBearbeiten(QWidget* wo, TFInplaceEdit* edit, const QString& text) {
    QTest::mouseDClick(wo, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(edit->isVisible());
    edit->selectAll();
    Tippen(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
  }

  // Header lines, the competition's name and its button.
  void KopfBeschriften(int wett, const QString& name, const QString& knopf) {
    InplaceBearbeiten(Kind<QLabel>(F(), "LabN1"), Kind<TFInplaceEdit>(F(), "EdN1"), "Offene Meisterschaft");
    InplaceBearbeiten(Kind<QLabel>(F(), "LabWK"), Kind<TFInplaceEdit>(F(), "Name3"), name);
    InplaceBearbeiten(WettKnopf(F(), size_t(wett)), Kind<TFInplaceEdit>(F(), "Tab"), knopf);
  }

  struct TMeldung {
    QString Name, Vorname, Nation, Verein, RL;
  };
  // Forty fencers of eight clubs and five nations; clubs 7 and 8 are new.
  static std::vector<TMeldung> Meldungen(int anzahl = 40, int versatz = 0) {
    static const char* namen[] = {"abel",     "bach", "clausen", "dorn",  "ebert",  "falk",   "gross", "hahn",
                                  "iske",     "jung", "kurz",    "lang",  "mohr",   "nagel",  "otto",  "pohl",
                                  "quast",    "roth", "sauer",   "thiel", "uhl",    "vogt",   "wolf",  "xaver",
                                  "york",     "zahn", "amsel",   "brand", "cramer", "dietz",  "engel", "fink",
                                  "gebhardt", "horn", "imhof",   "jakob", "kiefer", "lorenz", "marx",  "noll"};
    static const char* nationen[] = {"ger", "aut", "sui", "fra", "ita"};
    static const char* vereine[] = {
        "Fc Tauberbischofsheim", "Tsv Bonn", "Ohc Wien", "Fc Zuerich", "Cs Paris", "Cs Roma", "Sc Neuss", "Tv Kempen"};
    std::vector<TMeldung> liste;
    for (int i = 0; i < anzahl; ++i)
      liste.push_back({namen[(i + versatz) % 40], i % 3 ? "jan" : "eva", nationen[i % 5], vereine[i % 8],
                       i < 30 ? QString::number(i + 1) : QString()});
    return liste;
  }

  // Types the registrations in one batch of the entry dialog, ticks all but
  // the absent ones present and gives out start numbers from 1.
  void Anmelden(const std::vector<TMeldung>& meldungen, const std::set<int>& abwesend) {
    Reiter(1);
    ASSERT_EQ(F().AktiveSicht(), Teil<TFTeiln>(F()));
    TFTeiln& t = Teiln();
    TModalSkript skript(*t.Anmelde);
    for (const TMeldung& m : meldungen)
      skript.Dann([m](QDialog& d) {
        auto& a = static_cast<TFAnmelde&>(d);
        Tippen(a.EditName, m.Name);
        Tippen(a.EditVor, m.Vorname);
        Tippen(a.ComboNat->lineEdit(), m.Nation);
        Tippen(a.ComboVer->lineEdit(), m.Verein);
        Tippen(a.EditRL, m.RL);
        QTest::keyClick(a.EditName, Qt::Key_Return);
      });
    skript.Dann([](QDialog& d) { QTest::keyClick(static_cast<TFAnmelde&>(d).EditName, Qt::Key_Return); });
    Klicken(t.ButtNeu);
    EXPECT_TRUE(skript.Fertig());
    ASSERT_EQ(t.ListBoxTeiln->count(), int(meldungen.size()));
    for (int i = 0; i < t.ListBoxTeiln->count(); ++i) {
      if (abwesend.count(i)) continue;
      QListWidgetItem* item = t.ListBoxTeiln->item(i);
      t.ListBoxTeiln->scrollToItem(item);
      QTest::mouseClick(t.ListBoxTeiln->viewport(), Qt::LeftButton, {},
                        t.ListBoxTeiln->visualItemRect(item).topLeft() + QPoint(7, 9));
    }
    u.Bediener.Eingaben.push_back(std::string("1"));
    Klicken(t.ButtSNR);
  }

  // The first click on "1.Durchgang setzen" removes the absent.
  void AbwesendeEntfernen() {
    Reiter(1);
    u.Bediener.Antworten.push_back(A::Ja);
    Klicken(Teiln().ButtSetzen1);
    EXPECT_EQ(u.Bediener.Meldungen.back(), "Bitte Teilnehmerliste kontrollieren, dann erneute Setzaufforderung.");
  }

  // Sabre, direct elimination of 32 with repechage and bout for third place,
  // touches 15, two pool passes promoting Auf1 and Auf2.
  void Einstellen() {
    Reiter(0);
    TFWAllgemein& s = Allgemein();
    ASSERT_EQ(F().AktiveSicht(), static_cast<TFSicht*>(&s));
    Ankreuzen(s.RadioWaffe->button(2));
    Ankreuzen(s.RadioWett->button(0));
    ASSERT_TRUE(s.PanAR->isVisibleTo(&s));
    Ersetzen(s.SpinAuf, QString::number(Auf1));
    QTest::mouseClick(s.TabAR, Qt::LeftButton, {}, s.TabAR->tabRect(1).center());  // "mehr.."
    ASSERT_EQ(s.TabAR->count(), 3);
    Ersetzen(s.SpinAuf, QString::number(Auf2));
    QTest::mouseClick(s.TabAR, Qt::LeftButton, {}, s.TabAR->tabRect(0).center());
    Ankreuzen(s.AnzDa->button(1));
    Ersetzen(s.SpinDA, "15");
    Ankreuzen(s.Check2);
    Ankreuzen(s.Check3);
    Reiter(1);
  }

  void Durchgang1Setzen() {
    Reiter(1);
    TModalSkript setzen(*Teil<TFSetzen>(F()));
    setzen.Dann([](QDialog& d) { QTest::mouseClick(static_cast<TFSetzen&>(d).ButtSetzen, Qt::LeftButton); });
    Klicken(Teiln().ButtSetzen1);
    EXPECT_EQ(setzen.Gezeigt(), 1);
    ASSERT_EQ(Z().WettPara.Status, 100);
    ASSERT_EQ(F().AktiveSicht(), static_cast<TFSicht*>(Teil<TFWAllgemein>(F())));  // to set the promotion numbers
    Reiter(2);                                                                     // "Aktuell"
    ASSERT_EQ(F().AktiveSicht(), Teil<TFRunden>(F()));
  }

  int Pools() { return int(Z().TableauListe.size()); }
  // Simulates pools von..bis of the shown pass in the result dialog.
  void PoolsSimulieren(int von, int bis) {
    TFRunden& s = Runden();
    ASSERT_EQ(F().AktiveSicht(), Teil<TFRunden>(F()));
    for (int p = von; p <= bis; ++p) {
      while (s.SpinRNR->value() < p) QTest::keyClick(s.SpinRNR, Qt::Key_Up);
      while (s.SpinRNR->value() > p) QTest::keyClick(s.SpinRNR, Qt::Key_Down);
      ASSERT_EQ(s.TableauNr(), p);
      bool gezeigt = false;
      QTimer::singleShot(0, [&] {
        gezeigt = QApplication::activeModalWidget() == s.Memo;
        if (!gezeigt) return;
        u.Bediener.Antworten.push_back(A::Ok);
        QTest::mouseClick(s.Memo->ButtSimul, Qt::LeftButton);
        ASSERT_TRUE(Abwarten([&s] { return !s.Memo->Simuliert(); }));
        QTest::mouseClick(s.Memo->ButtOk, Qt::LeftButton);
      });
      Klicken(s.ButtEingeben);
      ASSERT_TRUE(gezeigt) << p;
      ASSERT_FALSE(s.Memo->isVisible()) << p;
    }
  }
  // Starts the protest deadline; 0 minutes run out at the first tick.
  void FristStarten(int minuten) {
    TFRunden& s = Runden();
    ASSERT_TRUE(s.ButtFrist->isVisibleTo(&s));
    u.Bediener.Eingaben.push_back(std::to_string(minuten));
    // A deadline of no minutes runs out at the first tick, which need not take half a second.
    F().FristTaktMs = minuten == 0 ? 5 : 500;
    Klicken(s.ButtFrist);
    ASSERT_GE(Z().Stand, TStand::FristLaeuft);
    if (minuten == 0) {
      EXPECT_TRUE(Abwarten([&] { return Z().Stand == TStand::FristAbgelaufen; }, 5000));
      u.Abarbeiten();
    }
  }
  void ZurRangliste() {
    Klicken(Runden().ButtAufAb);
    ASSERT_EQ(F().AktiveSicht(), Teil<TFAufAb>(F()));
  }
  // Settles every tie of the promotion zone with "Stopp!". The operator stops
  // at the alphabetically first of the running names, so the draw does not
  // depend on timing.
  void LoseZiehen() {
    TFAufAb& s = AufAb();
    for (int gruppe = 0; gruppe < 10 && s.ButtKonfl->isVisibleTo(&s); ++gruppe) {
      ++Lose;
      u.Bediener.Antworten.push_back(A::Ok);
      // One round of names is seen once the first comes back.
      std::set<QString> gesehen;
      QString erster;
      bool runde = false;
      QTimer stopp;
      stopp.setInterval(0);  // sees every name, however fast they run
      QObject::connect(&stopp, &QTimer::timeout, [&] {
        if (!s.LabTaste->isVisible()) return;
        const QString name = s.LabPlatz->text();
        if (gesehen.empty()) erster = name;
        runde = runde || (name == erster && gesehen.size() > 1);
        gesehen.insert(name);
        if (runde && name == *gesehen.begin()) {
          QTest::mouseClick(s.LabTaste, Qt::LeftButton);
          gesehen.clear();
          runde = false;
        }
      });
      stopp.start();
      Klicken(s.ButtKonfl);
      ASSERT_TRUE(Abwarten([&s] { return !s.Lost(); }, 20000));
      stopp.stop();
    }
    EXPECT_FALSE(s.ButtKonfl->isVisibleTo(&s));
    EXPECT_EQ(Z().Stand, TStand::Endgueltig);
  }
  // "Aufsteigen!": through the seeding dialog into the next pass, or into the DA.
  void Aufsteigen() {
    TFAufAb& s = AufAb();
    ASSERT_TRUE(s.ButtSetzen->isVisibleTo(&s));
    Stufen[Z().Stufe] = AlleEintraege();
    const bool da = Z().Stufe == Z().WettPara.ARunden;
    TModalSkript setzen(*Teil<TFSetzen>(F()));
    if (!da) setzen.Dann([](QDialog& d) { QTest::mouseClick(static_cast<TFSetzen&>(d).ButtSetzen, Qt::LeftButton); });
    Klicken(s.ButtSetzen);
    EXPECT_TRUE(setzen.Fertig());
    ASSERT_EQ(F().AktiveSicht(), da ? static_cast<TFSicht*>(Teil<TFDA>(F())) : Teil<TFRunden>(F()));
    if (da) Stufen[Z().Stufe] = AlleEintraege();
  }
  void Finale() {
    Klicken(DA().Knopf('H'));
    ASSERT_EQ(F().AktiveSicht(), Teil<TFFin>(F()));
  }

  // One pass from the shown pool view to the promotion out of it.
  void Durchgang() {
    PoolsSimulieren(1, Pools());
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    FristStarten(0);
    ZurRangliste();
    LoseZiehen();
    Aufsteigen();
  }
  // Everything up to the first pool view, registrations and settings done;
  // `nachAnmeldung` runs once the registrations are typed.
  void Vorbereiten(const std::function<void()>& nachAnmeldung = {}) {
    Starten();
    KopfBeschriften(1, "Herren S\u00e4bel", "S\u00e4bel H");
    u.Bediener.Antworten = {A::Ja, A::Ja};  // the two new clubs
    Anmelden(Meldungen(), {5, 17, 33});
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    if (nachAnmeldung) nachAnmeldung();
    AbwesendeEntfernen();
    Einstellen();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    Durchgang1Setzen();
  }
  void DAUndFinale() {
    DASpielen();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    Finale();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    FinaleSpielen();
  }
  void GanzerLauf() {
    Vorbereiten();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    Durchgang();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    Durchgang();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    DAUndFinale();
  }

  std::string Datei(const std::string& name, int wett = 1) {
    return u.Ordner.Lesen("Turnier/Wettbewerb" + std::to_string(wett) + "/" + name);
  }
  std::map<std::string, int> Plaetze() {
    std::map<std::string, int> plaetze;
    for (const auto& t : Z().TeilnListe) plaetze[t->ID] = t->EndPlatz;
    return plaetze;
  }
};
