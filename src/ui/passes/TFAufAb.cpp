/*
 * Shows the ranking of a pool pass from Z.AufAbListe and runs the lot draw for a tie that needs
 * one. Aufruf fills the header, rereads the status and calls ZeigeAufAbsteiger, which rebuilds the
 * column table and the ranking before Ausgeben fills the list and picks the side buttons by
 * Z.Stand and Z.Stufe. A draw starts in ButtKonflClick, runs names through LabPlatz on losTakt_
 * via NaechsterName, and ends each round in Stopp. los_, offen_ and gezogen_ carry the draw
 * between these calls, and LosEnde clears it and unlocks the view.
 */
#include "ui/passes/TFAufAb.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "model/ablauf/Aufsteigen.h"
#include "model/ablauf/Durchgang.h"
#include "model/lesen/Lesemodell.h"
#include "model/passes/Rangliste.h"
#include "model/state/Ansi.h"
#include "model/state/Bediener.h"
#include "model/state/Druckdienst.h"
#include "model/state/Navigation.h"
#include "model/state/Texte.h"
#include "model/state/Zustand.h"
#include "ui/common/QtBausteine.h"
#include "ui/common/QtFarben.h"
#include "ui/common/QtText.h"
#include "ui/common/TFSetzen.h"
#include "ui/passes/QtAufAbZeile.h"

// Builds the header with title, counts, running name and stop button, then the list under its
// column header, then the side bar; LabTaste and LabPlatz stay hidden until a draw runs.
TFAufAb::TFAufAb(TZustand& zustand, TNavigation& navigation, TDruckdienst& druck, TFSetzen& setzDialog, TDABaum& baum,
                 QWidget* eltern)
    : TFSicht(zustand, navigation, eltern), druck_(druck), setzDialog_(setzDialog), baum_(baum) {
  setObjectName("Auf-/Absteiger");
  setWindowTitle("Auf-/Absteiger");
  auto* links = new QVBoxLayout();
  links->setContentsMargins(8, 8, 8, 8);
  auto* kopf = new QWidget(this);
  kopf->setObjectName("PanKopf");
  auto* kopfLayout = new QHBoxLayout(kopf);
  auto* kopfLinks = new QVBoxLayout();
  LabTitel = Beschriftung("", "", kopf, true);
  LabTitel->setObjectName("LabTitel");
  LabTitel->setStyleSheet("color: white; font-weight: bold; font-size: 14pt;");
  kopfLinks->addWidget(LabTitel);
  auto* zahlen = new QHBoxLayout();
  zahlen->addWidget(Beschriftung("Teilnehmer:", "", kopf));
  LabAnzT = Beschriftung("", "", kopf, true);
  zahlen->addWidget(LabAnzT);
  zahlen->addSpacing(16);
  zahlen->addWidget(Beschriftung("Aufsteiger:", "", kopf));
  LabRAuf = Beschriftung("", "", kopf, true);
  zahlen->addWidget(LabRAuf);
  LabAuf = Beschriftung("", "", kopf);
  zahlen->addWidget(LabAuf);
  zahlen->addStretch(1);
  kopfLinks->addLayout(zahlen);
  kopfLayout->addLayout(kopfLinks, 1);
  LabPlatz = new QLabel(kopf);
  LabPlatz->setObjectName("LabPlatz");
  LabPlatz->setMinimumWidth(260);
  LabPlatz->setStyleSheet("color: yellow; font-weight: bold; font-size: 16pt;");
  kopfLayout->addWidget(LabPlatz);
  LabTaste = Knopf("Stopp!", "LabTaste", kopf);
  LabTaste->setStyleSheet("font-weight: bold; font-size: 14pt; color: red; padding: 6px 18px;");
  kopfLayout->addWidget(LabTaste);

  auto* liste = new QWidget(this);
  liste->setObjectName("PanListe");
  auto* listeLayout = new QVBoxLayout(liste);
  listeLayout->setContentsMargins(0, 0, 0, 0);
  listeLayout->setSpacing(0);
  Header1 = SpaltenKopfAnlegen(liste, {{"Platz", 38},
                                       {"SNR", 36},
                                       {"Name", 204},
                                       {"G", 28},
                                       {"V", 28},
                                       {"T.g", 28},
                                       {"T.e", 28},
                                       {"Diff", 36},
                                       {"Index", 44}});
  Header1->setObjectName("Header1");
  listeLayout->addWidget(Header1);
  ListBoxTeiln = new QListWidget(liste);
  ListBoxTeiln->setObjectName("ListBoxTeiln");
  ListBoxTeiln->setUniformItemSizes(true);
  // The list takes the header's width plus its vertical scroll bar and a small margin, so the rows
  // stay under their column heads whether or not the bar shows.
  ListBoxTeiln->setFixedWidth(KopfBreite(Header1) + ListBoxTeiln->verticalScrollBar()->sizeHint().width() + 4);
  // The delegate paints each row from the state and this view; ListBoxTeiln as its parent owns it.
  ListBoxTeiln->setItemDelegate(new TQtAufAbZeile(Z, *this, ListBoxTeiln));
  listeLayout->addWidget(ListBoxTeiln, 1);
  // At least as wide as the list; wider while the running names and "Stopp!" stand beside the title.
  kopf->setMinimumWidth(std::max(ListBoxTeiln->width(), 620));

  // Equal stretches on both sides keep a widget at its own width in the middle of the row.
  auto zentriert = [](QWidget* w) {
    auto* zeile = new QHBoxLayout();
    zeile->addStretch(1);
    zeile->addWidget(w);
    zeile->addStretch(1);
    return zeile;
  };
  links->addLayout(zentriert(kopf));
  links->addLayout(zentriert(liste), 1);

  auto* knoepfe = RahmenBauen(links);
  QWidget* seite = Seitenleiste();
  ButtKonfl = Knopf("&Konflikte beheben", "ButtKonfl", seite);
  LabKeineKonfl = Beschriftung("- keine Konflikte -", "", seite);
  LabKeineKonfl->setObjectName("LabKeineKonfl");
  LabNichtKomplett = Beschriftung("Tableaus nicht komplett", "", seite, true);
  LabNichtKomplett->setObjectName("LabNichtKomplett");
  ButtSetzen = Knopf("&Aufsteigen!", "ButtSetzen", seite);
  ButtDruck = Knopf("&Drucken", "ButtDruck", seite);
  ButtTableus = Knopf("--> &Tableaus", "ButtTableus", seite);
  for (QWidget* w : std::initializer_list<QWidget*>{ButtKonfl, LabKeineKonfl, LabNichtKomplett, ButtSetzen, ButtDruck})
    knoepfe->addWidget(w);
  // ButtTableus goes after the stretch, so it sits apart at the bottom of the side bar.
  knoepfe->addStretch(1);
  knoepfe->addWidget(ButtTableus);

  connect(ButtKonfl, &QPushButton::clicked, this, &TFAufAb::ButtKonflClick);
  connect(ButtTableus, &QPushButton::clicked, this, &TFAufAb::ButtTableusClick);
  connect(ButtSetzen, &QPushButton::clicked, this, &TFAufAb::ButtSetzenClick);
  connect(ButtDruck, &QPushButton::clicked, this, [this] { druck_.Drucken("Auf-/Absteiger", {TDokument::Rangliste}); });
  // Space, Return and Enter on the stop button go through eventFilter to Stopp.
  LabTaste->installEventFilter(this);
  connect(LabTaste, &QPushButton::clicked, this, &TFAufAb::Stopp);
  // The timer is started only in NamenLaufen and shows the next name at each timeout.
  losTakt_ = new QTimer(this);
  connect(losTakt_, &QTimer::timeout, this, &TFAufAb::NaechsterName);
  // The list never keeps a selected row.
  connect(ListBoxTeiln, &QListWidget::itemClicked, ListBoxTeiln, [this] { ListBoxTeiln->clearSelection(); });
}

void TFAufAb::Aufruf() {
  const TDurchPara& d = Z.DurchPara;
  // Beyond the last pool round (Stufe > ARunden) the same list is the seeding list, so only the
  // title word changes.
  LabTitel->setText(AusAnsi((Z.Stufe > Z.WettPara.ARunden ? "Setzliste " : "Auf- / Absteiger ") + d.Titel));
  LabAnzT->setText(QString::number(d.AnzStarter));
  LabRAuf->setText(QString::number(d.AnzAuf));
  LabAuf->setText(AusUtf8(ProzentText(d.AnzStarter, d.AnzAuf)));
  // Z.Stand is read right after this and again in Ausgeben, so the status is refreshed first.
  Z.StatusLesen();
  LabNichtKomplett->setVisible(Z.Stand == TStand::Offen);
  ZeigeAufAbsteiger();
  // The running name and the stop button belong only to a draw.
  LabTaste->hide();
  LabPlatz->hide();
}

void TFAufAb::ZeigeAufAbsteiger() {
  // The column table and the ranking are rebuilt before Ausgeben shows them.
  spalten_ = Spaltentabelle(Header1, 2);
  AufAbAusTableaus(Z);
  Ausgeben();
}

void TFAufAb::Ausgeben() {
  // FindeKonflikte yields a negative value when it finds no conflict; any other value marks one.
  konflikt_ = FindeKonflikte(Z) >= 0;
  ListeFuellen();
  // In the seeding stage nothing is left to settle, so only printing is offered.
  if (Z.Stufe > Z.WettPara.ARunden) {
    for (QWidget* w : std::initializer_list<QWidget*>{ButtKonfl, LabKeineKonfl, LabNichtKomplett, ButtSetzen})
      w->hide();
    ButtDruck->show();
    return;
  }
  bool endgueltig = Z.Stand == TStand::Endgueltig;
  ButtKonfl->setVisible(Z.Stand == TStand::FristAbgelaufen);
  LabKeineKonfl->setVisible(endgueltig);
  ButtDruck->setVisible(endgueltig);
  // Promotion is offered only on a final ranking, and only when another pool round follows or
  // DAGroesse is above zero; with ARunden 3, Stufe 3 and DAGroesse 0 the button stays hidden.
  ButtSetzen->setVisible(endgueltig && (Z.Stufe < Z.WettPara.ARunden || Z.WettPara.DAGroesse > 0));
  // Forces a repaint of the rows, which the delegate draws from the state.
  ListBoxTeiln->viewport()->update();
}

void TFAufAb::ListeFuellen() {
  // The list is rebuilt whole; each item holds only the row's ID as text, in AufAbListe order.
  ListBoxTeiln->clear();
  for (const TAufAb& zeile : Z.AufAbListe) ListBoxTeiln->addItem(AusAnsi(zeile.ID));
}

void TFAufAb::ButtKonflClick() {
  // A second click during a draw does nothing, and so does the button when LosGruppe finds no open
  // tie.
  if (los_) return;
  auto gruppe = LosGruppe(Z);
  if (!gruppe) return;
  // The last tied place: Platz 5 with 3 rows gives places 5 to 7.
  int letzter = gruppe->Platz + gruppe->Anzahl - 1;
  if (!Z.Bediener.Bejaht("Losentscheid um Platz " + std::to_string(gruppe->Platz) + " bis " + std::to_string(letzter) +
                             " bitte starten.",
                         TBediener::Art::Bestaetigung, TBediener::Knoepfe::OkAbbrechen))
    return;
  // The draw starts only after the operator confirms; offen_ counts the rows still without a
  // place.
  los_ = *gruppe;
  offen_ = gruppe->Anzahl;
  // Until the last place is drawn only "Stopp!" acts.
  Seitenleiste()->setEnabled(false);
  // The list takes no key focus, and Gesperrt(true) tells listeners that the view is locked.
  ListBoxTeiln->setFocusPolicy(Qt::NoFocus);
  emit Gesperrt(true);
  NamenLaufen();
}

std::string TFAufAb::LosName(int position) {
  // position indexes AufAbListe, so LosName(los_->Position + k) names row k of the tie.
  return Lesemodell(Z).Zeile(Z.AufAbListe[size_t(position)].ID).Name(TNamenForm::NameGross);
}

void TFAufAb::NamenLaufen() {
  // The names run through until the operator stops them; the one shown then is drawn.
  gezogen_ = 0;
  LabPlatz->setText(AusAnsi(LosName(los_->Position)));
  LabTaste->show();
  LabPlatz->show();
  // The stop button gets the focus so that the keys handled in eventFilter reach it.
  LabTaste->setFocus(Qt::OtherFocusReason);
  losTakt_->start(LosPause);
}

void TFAufAb::NaechsterName() {
  // Cycles over the first offen_ rows of the tie; with offen_ 3 the shown row goes 1, 2, 0, 1 and
  // so on. As offen_ shrinks after each Stopp, the rows past it no longer come up.
  gezogen_ = (gezogen_ + 1) % offen_;
  LabPlatz->setText(AusAnsi(LosName(los_->Position + gezogen_)));
}

void TFAufAb::Stopp() {
  // Acts only while names are running; once the timer has stopped, a further key or click does
  // nothing.
  if (!los_ || !losTakt_->isActive()) return;
  losTakt_->stop();
  LabTaste->hide();
  // A copy, because LosEnde below resets los_ while the group is still needed.
  const TLosGruppe gruppe = *los_;
  // The name is taken before LosPlatzVergeben, so the message uses the one that was on screen,
  // whatever the call does to the list.
  std::string name = AnsiNachUtf8(LosName(gruppe.Position + gezogen_));
  LosPlatzVergeben(Z, gruppe, offen_, gezogen_);
  // The list shows the new order before the place is announced.
  ListeFuellen();
  // The drawn row gets the last open place: Platz 5 with offen_ 3 announces place 7.
  Z.Bediener.Meldung(std::to_string(gruppe.Platz + offen_ - 1) + ". Platz an: " + name);
  // While two or more rows stay open, another round runs; the single row left gets the group's
  // first place without a draw.
  if (--offen_ >= 2) {
    NamenLaufen();
    return;
  }
  LabPlatz->hide();
  Z.Bediener.Meldung(std::to_string(gruppe.Platz) + ". Platz an: " + AnsiNachUtf8(LosName(gruppe.Position)));
  // The view is unlocked before the result is stored, so a failure below leaves it usable; the
  // ranking is then recomputed and the drawn order is dropped.
  LosEnde();
  if (TSchritt schritt = LosentscheidEintragen(Z, gruppe); !schritt) {
    Z.Bediener.Meldung(schritt.Meldung);
    // The tie stays open as the pools hold it.
    AufAbAusTableaus(Z);
  }
  Ausgeben();
}

void TFAufAb::LosEnde() {
  // Shared by the end of a draw and by quitting during one; it restores what ButtKonflClick
  // locked.
  losTakt_->stop();
  los_.reset();
  LabTaste->hide();
  Seitenleiste()->setEnabled(true);
  ListBoxTeiln->setFocusPolicy(Qt::StrongFocus);
  emit Gesperrt(false);
}

bool TFAufAb::BeendenErlaubt() {
  // The operator is asked about quitting only while a draw runs.
  if (!los_) return true;
  if (!Z.Bediener.Bejaht("Der Losentscheid ist nicht beendet; der Gleichstand bleibt offen. Programm trotzdem beenden?",
                         TBediener::Art::Warnung, TBediener::Knoepfe::JaNein))
    return false;
  // Nothing of the unfinished draw is stored: the tie stays as it was.
  LosEnde();
  return true;
}

bool TFAufAb::eventFilter(QObject* objekt, QEvent* ereignis) {
  // Space, Return and Enter on the stop button all call Stopp and are consumed; every other event
  // goes on to TFSicht.
  if (objekt == LabTaste && ereignis->type() == QEvent::KeyPress) {
    switch (static_cast<QKeyEvent*>(ereignis)->key()) {
      case Qt::Key_Space:
      case Qt::Key_Return:
      case Qt::Key_Enter:
        Stopp();
        return true;
      default:
        break;
    }
  }
  return TFSicht::eventFilter(objekt, ereignis);
}

void TFAufAb::ButtSetzenClick() {
  // Aufsteigen calls this with a value for the seeding dialog; the step goes on only if the
  // operator accepts the dialog.
  auto setzen = [this](int b) {
    setzDialog_.AusAufsteigern(b);
    return setzDialog_.exec() == QDialog::Accepted;
  };
  TAufstieg aufstieg = Aufsteigen(Z, baum_, setzen);
  // After a failed step the ranking shows again as its files hold it.
  if (aufstieg == TAufstieg::Aufgestiegen || aufstieg == TAufstieg::Fehler) Nav.Anfordern(NavAktuell);
}

void TFAufAb::ButtTableusClick() {
  // On a failed phase change its message is shown; the current view is requested either way.
  if (TSchritt schritt = PhaseWechseln(Z, TPhase::Tableaus); !schritt) Z.Bediener.Meldung(schritt.Meldung);
  Nav.Anfordern(NavAktuell);
}
