/*
 * Runs the pool view: Aufruf refreshes title, round spinner and deadline labels from the state,
 * and ZeigeRunde loads one pool's sheet into blatt_ and lists it, with row 0 as the header and
 * rows 1 to n as the fencers. Entering results through the TFMemo dialog, deleting a starter and
 * moving one to another round each go through a model call that returns a TSchritt. NeueFrist then
 * reloads the shown pool, refreshes the complete label and, on success, hides the countdown and
 * asks navigation to acknowledge the deadline. Moving a starter up or down only redraws.
 * tableauNr_ is 0 while no pool is loaded, and the row actions return early then.
 */
#include "ui/pools/TFRunden.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "model/ablauf/Durchgang.h"
#include "model/ablauf/Frist.h"
#include "model/ablauf/PoolBesetzung.h"
#include "model/ablauf/Verwerfen.h"
#include "model/pools/Frist.h"
#include "model/state/Bediener.h"
#include "model/state/Druckdienst.h"
#include "model/state/Navigation.h"
#include "model/state/Texte.h"
#include "model/state/Zustand.h"
#include "ui/common/QtBausteine.h"
#include "ui/common/QtFarben.h"
#include "ui/common/QtListKlick.h"
#include "ui/common/QtText.h"
#include "ui/pools/QtRundenZeile.h"
#include "ui/pools/TFMemo.h"

TFRunden::TFRunden(TZustand& zustand, TNavigation& navigation, TDruckdienst& druck, QWidget* eltern)
    : TFSicht(zustand, navigation, eltern), druck_(druck) {
  setObjectName("Tableaus");
  setWindowTitle("Tableaus");
  auto* links = new QVBoxLayout();
  links->setContentsMargins(8, 8, 8, 8);
  LabTitel = Beschriftung("", "LabTitel", this, true);
  LabTitel->setStyleSheet("color: white; font-weight: bold; font-size: 14pt;");
  LabTitel->setAlignment(Qt::AlignHCenter);
  LabTidR = Beschriftung("", "LabTidR", this, false);
  LabTidR->setAlignment(Qt::AlignHCenter);
  links->addWidget(LabTitel);
  links->addWidget(LabTidR);
  links->addSpacing(12);
  ListBoxTeiln = new QListWidget(this);
  ListBoxTeiln->setObjectName("ListBoxTeiln");
  ListBoxTeiln->setFrameShape(QFrame::NoFrame);
  ListBoxTeiln->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // No scrollbars are needed because CreateLB sizes the list to the whole sheet of the loaded
  // pool.
  ListBoxTeiln->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ListBoxTeiln->setCursor(Qt::PointingHandCursor);
  ListBoxTeiln->setUniformItemSizes(true);
  ListBoxTeiln->setStyleSheet("QListWidget { background: white; }");
  ListBoxTeiln->setItemDelegate(new TQtRundenZeile(Z, *this, ListBoxTeiln));
  // Mouse events arrive at the viewport rather than the list itself, so the filter sits there;
  // eventFilter turns a right-click into the popup menu.
  ListBoxTeiln->viewport()->installEventFilter(this);
  auto* zeile = new QHBoxLayout();
  zeile->addStretch(1);
  zeile->addWidget(ListBoxTeiln);
  zeile->addStretch(1);
  links->addLayout(zeile);
  links->addStretch(1);

  auto* knoepfe = RahmenBauen(links);
  QWidget* seite = Seitenleiste();
  LabKomplett = Beschriftung("", "LabKomplett", seite, true);
  LabKomplett->setWordWrap(true);
  knoepfe->addWidget(LabKomplett);
  auto* runde = new QHBoxLayout();
  auto* label3 = Beschriftung("&Runde:", "Label3", seite, false);
  SpinRNR = new QSpinBox(seite);
  SpinRNR->setObjectName("SpinRNR");
  label3->setBuddy(SpinRNR);
  LabAnzR = Beschriftung("", "LabAnzR", seite, false);
  runde->addWidget(label3);
  runde->addWidget(SpinRNR);
  runde->addWidget(LabAnzR);
  knoepfe->addLayout(runde);
  ButtEingeben = Knopf("&Eingeben", "ButtEingeben", seite);
  ButtDruckenT = Knopf("&Drucken", "ButtDruckenT", seite);
  ButtDruckenD = Knopf("Durch&gang drucken", "ButtDruckenD", seite);
  ButtFrist = Knopf("Einspruchs&frist !", "ButtFrist", seite);
  ButtFrist->setStyleSheet("font-weight: bold;");
  for (QWidget* w : std::initializer_list<QWidget*>{ButtEingeben, ButtDruckenT, ButtDruckenD, ButtFrist})
    knoepfe->addWidget(w);
  LabFrist1 = Beschriftung("Einspruchsfrist:", "LabFrist1", seite, false);
  LabFrist = Beschriftung("", "LabFrist", seite, true);
  LabFrist->setStyleSheet("color: white; font-weight: bold; font-size: 13pt;");
  // The countdown blinks; its place in the panel stays.
  QSizePolicy bleibt = LabFrist->sizePolicy();
  bleibt.setRetainSizeWhenHidden(true);
  LabFrist->setSizePolicy(bleibt);
  knoepfe->addWidget(LabFrist1);
  knoepfe->addWidget(LabFrist);
  knoepfe->addStretch(1);
  ButtAufAb = Knopf("--> &Auf-/Absteiger", "ButtAufAb", seite);
  ButtRetour = Knopf("Durchgang &verwerfen", "ButtRetour", seite);
  ButtRetour->setStyleSheet("color: red;");
  knoepfe->addWidget(ButtAufAb);
  knoepfe->addWidget(ButtRetour);
  LabFrist1->hide();
  LabFrist->hide();

  PopupMenu1 = new QMenu(this);
  MenuLoeschen = PopupMenu1->addAction("Starter löschen");
  MenuPlus = PopupMenu1->addAction("Position +1");
  MenuMinus = PopupMenu1->addAction("Position -1");
  MenuUmsetzen = PopupMenu1->addAction("in andere Runde");
  PopupMenu1->addSeparator();
  MenuEingeben = PopupMenu1->addAction("Ergebnisse eingeben");

  // The dialog gets blatt_ by reference, so it edits the very sheet this view shows and lists.
  Memo = new TFMemo(Z, blatt_, this);

  // Every spinner change reloads a pool; Aufruf blocks this signal while it resets the range and
  // then calls ZeigeRunde itself.
  connect(SpinRNR, &QSpinBox::valueChanged, this, &TFRunden::ZeigeRunde);
  connect(ButtEingeben, &QPushButton::clicked, this, &TFRunden::Eingeben);
  connect(ButtDruckenT, &QPushButton::clicked, this, [this] {
    druck_.Drucken("x", {TDokument::Poolblatt, tableauNr_});
  });
  connect(ButtDruckenD, &QPushButton::clicked, this,
          [this] { druck_.Drucken("Durchgangsergebnisse", {TDokument::Durchgang}); });
  connect(ButtFrist, &QPushButton::clicked, this, &TFRunden::FristStarten);
  connect(ButtAufAb, &QPushButton::clicked, this, &TFRunden::ZuAufAb);
  connect(ButtRetour, &QPushButton::clicked, this, &TFRunden::Verwerfen);
  connect(MenuLoeschen, &QAction::triggered, this, &TFRunden::StarterLoeschen);
  connect(MenuPlus, &QAction::triggered, this, [this] { Verschieben(+1); });
  connect(MenuMinus, &QAction::triggered, this, [this] { Verschieben(-1); });
  connect(MenuUmsetzen, &QAction::triggered, this, &TFRunden::Umsetzen);
  connect(MenuEingeben, &QAction::triggered, this, &TFRunden::Eingeben);
  connect(ListBoxTeiln, &QListWidget::itemDoubleClicked, this, &TFRunden::Eingeben);
  connect(ListBoxTeiln, &QListWidget::currentRowChanged, this, [this](int zeile) {
    if (zeile == 0) ListBoxTeiln->setCurrentRow(-1);  // the header cannot be selected
  });
}

int TFRunden::AnzahlTableaus() const { return int(Z.TableauListe.size()); }

// The current row can outlast its selection, so a row counts only while its item is also selected.
// Otherwise the result is -1, and callers also reject 0, the header row.
int TFRunden::GewaehlteZeile() const {
  auto* item = ListBoxTeiln->currentItem();
  return item && item->isSelected() ? ListBoxTeiln->currentRow() : -1;
}

void TFRunden::Aufruf() {
  Z.StatusLesen();
  // When Z.Stufe exceeds Z.WettPara.ARunden, nothing in the view is refreshed.
  if (Z.Stufe > Z.WettPara.ARunden) return;
  int k = AnzahlTableaus();
  {
    QSignalBlocker sperre(SpinRNR);
    // With no pools, k = 0 still gives a valid range of 1 to 1; ZeigeRunde(1) then loads nothing,
    // since 1 exceeds the count.
    SpinRNR->setRange(1, std::max(k, 1));
    SpinRNR->setValue(1);
  }
  SpinRNR->setEnabled(k > 1);
  LabTitel->setText(AusAnsi("Tableaus " + Z.DurchPara.Titel));
  LabTidR->setText(AusUtf8(Z.GefechteText()));
  LabAnzR->setText(QString("von %1").arg(k));
  ZeigeRunde(1);
  KomplettZeigen();
  // The states are ordered: the running deadline and every later state show both labels, and an
  // expired one also asks for the deadline to be acknowledged.
  LabFrist->setVisible(Z.Stand >= TStand::FristLaeuft);
  LabFrist1->setVisible(Z.Stand >= TStand::FristLaeuft);
  if (Z.Stand >= TStand::FristAbgelaufen) {
    LabFrist->setText("abgelaufen");
    Nav.Anfordern(NavFristQuittiert, Z.WettNr);
  } else {
    LabFrist->clear();
  }
}

void TFRunden::KomplettZeigen() {
  // Offen gives "-Tableaus nicht komplett-", every other state "-Tableaus komplett-"; the deadline
  // button shows only in exactly Komplett, so it disappears once the deadline runs.
  LabKomplett->setText(QString("-Tableaus%1 komplett-").arg(Z.Stand == TStand::Offen ? " nicht" : ""));
  ButtFrist->setVisible(Z.Stand == TStand::Komplett);
}

void TFRunden::ZeigeRunde(int p) {
  // The list, the number and the sheet are cleared first, so a p outside 1 to the pool count
  // leaves an empty view with tableauNr_ 0.
  ListBoxTeiln->clear();
  tableauNr_ = 0;
  blatt_.LadeBlatt({});
  if (p >= 1 && p <= AnzahlTableaus()) {
    tableauNr_ = p;
    // The pool sheet can be printed only while the pool is not yet evaluated.
    ButtDruckenT->setEnabled(!TableauAusgewertet(Z, p));
    // If loading fails because the pool is too large, the message is shown and the list is still
    // built from whatever blatt_ then holds.
    if (!blatt_.LadeBlatt(Z.TableauListe[size_t(p - 1)]))
      Z.Bediener.Meldung("Runde " + std::to_string(p) + " hat mehr als " + std::to_string(MaxPoolGroesse) +
                         " Fechter und kann nicht angezeigt werden. Bitte Fechter in andere Runden umsetzen.");
    CreateLB();
    // The placeholder header row makes list row i match sheet position i, which GewaehlteZeile
    // hands on as p.
    ListBoxTeiln->addItem("Kopfzeile");
    for (int i = 1; i <= blatt_.n(); ++i) ListBoxTeiln->addItem(AusAnsi(blatt_.Schluessel(i)));
  }
}

void TFRunden::CreateLB() {
  int n = blatt_.n();
  ListBoxTeiln->setFixedSize(BlattBreite(n) + 1, BlattHoehe(n) + 1);
}

void TFRunden::Eingeben() {
  if (tableauNr_ == 0 || blatt_.n() == 0) return;
  // Once the deadline runs, a change restarts it, so the operator must confirm; cancelling changes
  // nothing.
  if (Z.Stand >= TStand::FristLaeuft && !Z.Bediener.Bejaht("Änderung in Tableaus setzt Frist neu!",
                                                           TBediener::Art::Warnung, TBediener::Knoepfe::OkAbbrechen))
    return;
  Memo->Treffer = Z.DurchPara.Treffer;
  Memo->TableauNr = tableauNr_;
  // The shared state is given the size of this pool before the dialog opens.
  Z.DurchPara.PoolGroesse = blatt_.n();
  // Lines the dialog's left edge up with the list, 2 pixels in; its vertical position stays.
  Memo->move(ListBoxTeiln->mapToGlobal(QPoint(2, 0)).x(), Memo->y());
  // The dialog works on blatt_, so a cancelled entry may leave edits there; ZeigeRunde reloads the
  // sheet from TableauListe and drops them.
  if (Memo->exec() != QDialog::Accepted) {
    ZeigeRunde(tableauNr_);
    return;
  }
  NeueFrist(PoolBestaetigen(Z, blatt_, tableauNr_));
}

// A TSchritt tests true on success. A failure message is shown only after the pool and the
// complete label have been redrawn.
void TFRunden::NeueFrist(const TSchritt& schritt) {
  if (schritt) {
    LabFrist->hide();
    LabFrist1->hide();
    Nav.SofortAnfordern(NavFristQuittiert, Z.WettNr);
  }
  ZeigeRunde(tableauNr_);
  KomplettZeigen();
  if (!schritt) Z.Bediener.Meldung(schritt.Meldung);
}

void TFRunden::FristStarten() {
  if (Z.Stand != TStand::Komplett) return;
  // Proposes 5 minutes and asks again until a whole number from 0 to 15 is given. ZahlOder yields
  // -1 for text such as "abc", which is offered again as the default. Cancelling returns with no
  // deadline.
  std::string antwort = "5";
  int minuten = -1;
  do {
    auto eingabe = Z.Bediener.Eingabe("Dauer der Einspruchsfrist", "Bitte Frist in Minuten(0-15) angeben", antwort);
    if (!eingabe) return;
    antwort = *eingabe;
    minuten = ZahlOder(antwort, -1);
  } while (minuten < 0 || minuten > 15);
  // The leading :: calls the model's free function rather than this member, passing the current
  // time as the start.
  if (TSchritt schritt = ::FristStarten(Z, minuten, std::chrono::system_clock::now()); !schritt) {
    Z.Bediener.Meldung(schritt.Meldung);
    return;
  }
  Nav.SofortAnfordern(NavFristGestartet, Z.WettNr);
  // Only the caption appears here; the countdown label itself is shown by FristZeigen on the next
  // tick.
  LabFrist1->show();
  ButtFrist->hide();
}

void TFRunden::FristZeigen(bool abgelaufen) {
  const int offen = Z.WettNr;
  // WettNr must lie between 1 and 9 to index Frist. While time remains, each call toggles the
  // countdown's visibility, which makes it blink.
  if (offen >= 1 && offen <= 9 && Z.TurnPara.Frist[size_t(offen)] > 0) {
    LabFrist->setText(AusUtf8(FristText(Z.TurnPara.Frist[size_t(offen)])));
    LabFrist->setVisible(!LabFrist->isVisible());
  } else if (abgelaufen) {
    LabFrist->setText("abgelaufen");
    LabFrist->show();
    // When time is up, the deadline is acknowledged only while this view is on screen.
    if (isVisible()) Nav.Anfordern(NavFristQuittiert, offen);
  }
}

void TFRunden::StarterLoeschen() {
  int p = GewaehlteZeile();
  // p < 1 excludes both no selection and the header row.
  if (p < 1 || tableauNr_ == 0) return;
  if (!Z.Bediener.Bejaht("Soll der Starter gelöscht werden?", TBediener::Art::Loeschen, TBediener::Knoepfe::JaNein))
    return;
  NeueFrist(PoolStarterLoeschen(Z, blatt_, tableauNr_, p));
}

void TFRunden::Verschieben(int richtung) {
  int p = GewaehlteZeile();
  if (p < 1 || tableauNr_ == 0) return;
  // Only a failed move is reported. Moving goes through neither NeueFrist nor the deadline labels;
  // the pool is just redrawn.
  if (TSchritt schritt = PoolStarterVerschieben(Z, blatt_, tableauNr_, p, richtung);
      schritt.Ausgang == TAusgang::Gescheitert)
    Z.Bediener.Meldung(schritt.Meldung);
  ZeigeRunde(tableauNr_);
}

void TFRunden::Umsetzen() {
  int p = GewaehlteZeile();
  if (p < 1 || tableauNr_ == 0) return;
  int k = AnzahlTableaus();
  std::string vorgabe = std::to_string(tableauNr_);
  auto antwort = Z.Bediener.Eingabe("Starter umsetzen", "in Runde (1 - " + std::to_string(k) + ")", vorgabe);
  // Cancelling or keeping the current round does nothing; ZahlOder defaults to 0, so text fails
  // the range check below.
  if (!antwort || *antwort == vorgabe) return;
  int ziel = ZahlOder(*antwort, 0);
  if (ziel < 1 || ziel > k) {
    Z.Bediener.Meldung("Eingabe unzulässig");
    return;
  }
  const TSchritt schritt = PoolStarterUmsetzen(Z, blatt_, tableauNr_, p, ziel);
  NeueFrist(schritt);
  // On success the view follows the starter to the target round.
  if (!schritt) return;
  SpinRNR->setValue(ziel);
  ZeigeRunde(ziel);
}

void TFRunden::ZuAufAb() {
  // Navigation is asked for the current view even when the phase change failed.
  if (TSchritt schritt = PhaseWechseln(Z, TPhase::AufAb); !schritt) Z.Bediener.Meldung(schritt.Meldung);
  Nav.Anfordern(NavAktuell);
}

void TFRunden::Verwerfen() {
  if (!Z.Bediener.Bejaht("Der aktuelle Durchgang wird verworfen.", TBediener::Art::Warnung,
                         TBediener::Knoepfe::OkAbbrechen))
    return;
  // A failed discard reports why and stays in this view.
  if (TSchritt schritt = StufeVerwerfen(Z); !schritt) {
    Z.Bediener.Meldung(schritt.Meldung);
    return;
  }
  Nav.Anfordern(NavAktuell);
}

bool TFRunden::eventFilter(QObject* objekt, QEvent* ereignis) {
  if (objekt == ListBoxTeiln->viewport() && ereignis->type() == QEvent::MouseButtonRelease) {
    auto* maus = static_cast<QMouseEvent*>(ereignis);
    if (maus->button() == Qt::RightButton) {
      // ListKlick gets the click position, and its point places the menu; the row to act on is
      // then read back through GewaehlteZeile.
      QPoint wo = ListKlick(ListBoxTeiln, maus->position().toPoint().x(), maus->position().toPoint().y());
      int zeile = GewaehlteZeile();
      if (zeile > 0) {
        // The last fencer cannot move down and the first cannot move up; for example, with 6
        // fencers, row 6 disables "Position +1".
        MenuPlus->setEnabled(zeile < blatt_.n());
        MenuMinus->setEnabled(zeile > 1);
        PopupMenu1->popup(wo);
      }
      // Every right-button release is consumed, including one on the header row, which opens no
      // menu.
      return true;
    }
  }
  return TFSicht::eventFilter(objekt, ereignis);
}
