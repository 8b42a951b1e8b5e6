#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QPushButton>
#include <QApplication>
#include <QDialog>
#include <set>

#include "support/QtTurnierLauf.h"
#include "ui/elimination/TFEingabeFeld.h"

namespace {

// Closes every dialog a command opens, as an operator who cancels it; a
// dialog that asks again on its way out is closed all the same.
class TDialogSchliesser : public QObject {
 public:
  TDialogSchliesser() { qApp->installEventFilter(this); }
  ~TDialogSchliesser() override { qApp->removeEventFilter(this); }
  int Gezeigt = 0;

  bool eventFilter(QObject* objekt, QEvent* ereignis) override {
    auto* dialog = qobject_cast<QDialog*>(objekt);
    if (dialog && ereignis->type() == QEvent::Show) {
      ++Gezeigt;
      QTimer::singleShot(0, dialog, [dialog] {
        dialog->reject();
        if (dialog->isVisible()) dialog->done(QDialog::Rejected);
      });
    }
    return false;
  }
};

struct Befehle : ::testing::Test {
  TTurnierLauf lauf;
  // What a command wrote without asking; a declined or refused one writes nothing.
  std::set<std::string> OhneFrageGeschrieben;
  int Abgelehnt = 0;  // commands that asked, told or opened a dialog

  // The commands of a view: its push buttons. The settings' boxes are
  // input (their locks have tests of their own), so is the keypad of the DA
  // views (it types a result, its OK key stores it).
  static std::vector<QPushButton*> Knoepfe(TFSicht& sicht) {
    std::vector<QPushButton*> knoepfe;
    for (QPushButton* k : sicht.findChildren<QPushButton*>()) {
      bool tastenfeld = false;
      for (QObject* o = k->parent(); o && !tastenfeld; o = o->parent()) tastenfeld = qobject_cast<TFEingabeFeld*>(o);
      if (!tastenfeld && k->isVisibleTo(&sicht) && k->isEnabled()) knoepfe.push_back(k);
    }
    return knoepfe;
  }

  // Back to a view a command left: through its tab, then the arrows between
  // the views of one tab.
  void Hin(TFSicht* ziel, int tab) {
    QTabBar* tabs = Reiter(lauf.F());
    if (lauf.F().AktiveSicht() == ziel) return;
    lauf.Reiter((tab + 1) % tabs->count());
    lauf.Reiter(tab);
    for (const char* name : {"ButtTableus", "ButtAufAb", "ButtDA", "ButtEingang", "ButtTableus"}) {
      if (lauf.F().AktiveSicht() == ziel) return;
      auto* pfeil = lauf.F().AktiveSicht()->findChild<QAbstractButton*>(name);
      if (pfeil && pfeil->isVisible() && pfeil->isEnabled()) lauf.Klicken(pfeil);
    }
    if (lauf.F().AktiveSicht() == &lauf.DA() && ziel == &lauf.Fin()) lauf.Finale();
  }

  // Every command of every tab with each question declined, each input and
  // each dialog cancelled; the run goes on from the view it stood in.
  void AllesAblehnen(const char* wo) {
    SCOPED_TRACE(wo);
    TBedienerSkript& b = lauf.u.Bediener;
    QTabBar* tabs = Reiter(lauf.F());
    const int zurueck = tabs->currentIndex();
    TFSicht* aktiv = lauf.F().AktiveSicht();
    b.AllesAblehnen = true;
    {
      TDialogSchliesser schliesser;
      for (int i = 0; i < tabs->count(); ++i) {
        lauf.Reiter(i);
        TFSicht* sicht = lauf.F().AktiveSicht();
        std::vector<QPushButton*> knoepfe = Knoepfe(*sicht);
        for (const char* name : {"ButtRueckgaengig", "ButtSicherungen"})
          knoepfe.push_back(Kind<QPushButton>(lauf.F(), name));
        for (QPushButton* k : knoepfe) {
          Hin(sicht, i);
          ASSERT_EQ(lauf.F().AktiveSicht(), sicht) << "no way back after " << k->objectName().toStdString();
          if (!k->isVisible() || !k->isEnabled()) continue;
          const std::string befehl = std::string(sicht->metaObject()->className()) + " " +
                                     (k->objectName().isEmpty() ? k->text() : k->objectName()).toStdString();
          const auto vorher = lauf.u.Daten();
          const size_t fragen = b.Fragen.size() + b.EingabePrompts.size() + b.Meldungen.size();
          const int dialoge = schliesser.Gezeigt;
          lauf.Klicken(k);
          const bool abgelehnt =
              b.Fragen.size() + b.EingabePrompts.size() + b.Meldungen.size() > fragen || schliesser.Gezeigt > dialoge;
          Abgelehnt += abgelehnt;
          if (lauf.u.Daten() == vorher) continue;
          EXPECT_FALSE(abgelehnt) << befehl << " wrote although it was declined or refused";
          OhneFrageGeschrieben.insert(befehl);
        }
      }
    }
    b.AllesAblehnen = false;
    Hin(aktiv, zurueck);
    if (lauf.F().AktiveSicht() != aktiv) ADD_FAILURE() << "the run cannot go on from its view";
  }
};

}  // namespace

TEST_F(Befehle, EveryCommandOfEveryViewDeclinedOrRefusedInEveryStageChangesNoByte) {
  lauf.Vorbereiten([&] { AllesAblehnen("registration"); });
  ASSERT_FALSE(HasFatalFailure());
  AllesAblehnen("pass 1 seeded");
  lauf.PoolsSimulieren(1, lauf.Pools());
  AllesAblehnen("pass 1 with results");
  lauf.FristStarten(0);
  ASSERT_FALSE(HasFatalFailure());
  AllesAblehnen("deadline over");
  lauf.ZurRangliste();
  AllesAblehnen("ranking");
  lauf.LoseZiehen();
  AllesAblehnen("ranking final");
  lauf.Aufsteigen();
  ASSERT_FALSE(HasFatalFailure());
  lauf.Durchgang();
  ASSERT_FALSE(HasFatalFailure());
  AllesAblehnen("DA");
  lauf.DASpielen(3);
  AllesAblehnen("DA running");
  lauf.DASpielen();
  lauf.Finale();
  ASSERT_FALSE(HasFatalFailure());
  AllesAblehnen("final");
  lauf.FinaleSpielen();
  AllesAblehnen("finished");
  // The arrows between the pool view, the ranking and the DA views move the
  // phase the status records; nothing else writes unasked.
  EXPECT_EQ(OhneFrageGeschrieben, (std::set<std::string>{"TFAufAb ButtTableus", "TFDA ButtEingang", "TFFin ButtDA",
                                                          "TFRunden ButtAufAb"}));
  EXPECT_GE(Abgelehnt, 50) << "a run that declines nothing proves nothing";
}
