/*
 * Builds the shared frame of the bracket views and runs the result entry inside it. The
 * constructor lays out the header, the green side panel and three floating widgets: the keypad,
 * the error label and the hint line. Subclasses create the columns through SpalteAnlegen and place
 * them in Anordnen. A click on a result list opens an entry through EingabeBeginnen, and from then
 * on eingabe_ and aktiveSpalte_ hold its state. Every keypad press and key goes through Tippen and
 * then Abgleichen, which copies eingabe_'s results, selection and OK state back to the column.
 * ButtOkClick hands each bout to DATableauBestaetigen and then calls the subclass's Neuzeigen,
 * while ButtEscClick puts back the results saved when the entry began.
 */
#include "ui/elimination/TFBaumSicht.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "model/ablauf/Direktausscheid.h"
#include "model/state/Bediener.h"
#include "model/state/Zustand.h"
#include "ui/common/QtFarben.h"
#include "ui/common/QtSchritte.h"
#include "ui/common/QtText.h"
#include "ui/elimination/TFEingabeFeld.h"
#include "ui/elimination/TFGefechtSpalte.h"

// hinweis_ is the fixed start of the hint line, and HinweisErgaenzen always builds on it.
// simulation_ is parented to the view, so it lives exactly as long as the view.
TFBaumSicht::TFBaumSicht(TZustand& zustand, TNavigation& navigation, TDruckdienst& druck, TDABaum& baum,
                         const QString& titel, TDASicht art, QWidget* eltern)
    : TFSicht(zustand, navigation, eltern),
      druck_(druck),
      baum_(baum),
      art_(art),
      hinweis_("V/D und Treffer tippen · Tab/Pfeile: nächstes Gefecht · Enter: bestätigen · Esc: abbrechen"),
      simulation_(new TQtSchritte(this)) {
  setObjectName(titel);
  setWindowTitle(titel);
  FlaecheFaerben(this, Farben::Navy);
  auto* aussen = new QVBoxLayout(this);
  aussen->setContentsMargins(0, 0, 0, 0);
  aussen->setSpacing(0);

  PanKopf = new QWidget(this);
  PanKopf->setObjectName("PanKopf");
  PanKopf->setFixedHeight(36);
  auto* kopf = new QHBoxLayout(PanKopf);
  kopf->setContentsMargins(12, 0, 0, 0);
  kopf->setSpacing(24);
  Label1 = new QLabel(titel, PanKopf);
  Label1->setObjectName("Label1");
  Label1->setStyleSheet("color: white; font-weight: bold; font-size: 14pt;");
  LabTreffer = new QLabel(PanKopf);
  LabTreffer->setObjectName("LabTreffer");
  LabTreffer->setStyleSheet("color: white;");
  PanCap = new QLabel(PanKopf);
  PanCap->setObjectName("PanCap");
  // PanCap and PanButt start at the same width, and SeitenTitelZeigen always widens both together,
  // so the caption stays exactly above the panel.
  PanCap->setFixedWidth(SeitenBreite);
  PanCap->setAlignment(Qt::AlignCenter);
  QFont klein = PanCap->font();
  klein.setPixelSize(11);
  PanCap->setFont(klein);
  FlaecheFaerben(PanCap, Farben::Gruen);
  kopf->addWidget(Label1);
  kopf->addWidget(LabTreffer);
  kopf->addStretch(1);
  kopf->addWidget(PanCap);
  aussen->addWidget(PanKopf);

  // The columns stand freely left of the side panel (Anordnen).
  auto* unten = new QHBoxLayout();
  // The stretch leaves the area left of PanButt empty. The bout columns are plain children outside
  // any layout, and Anordnen places them there.
  unten->addStretch(1);
  PanButt = new QWidget(this);
  PanButt->setObjectName("PanButt");
  PanButt->setFixedWidth(SeitenBreite);
  FlaecheFaerben(PanButt, Farben::Gruen);
  unten->addWidget(PanButt);
  aussen->addLayout(unten, 1);

  // The keypad is in no layout, so EingabeFeldPlatzieren moves it. It stays hidden and disabled
  // until EingabeBeginnen.
  PanEing = new TFEingabeFeld(this);
  PanEing->hide();
  PanEing->setEnabled(false);
  connect(PanEing, &TFEingabeFeld::Buchstabe, this, &TFBaumSicht::SpeedDClick);
  connect(PanEing, &TFEingabeFeld::Treffer, this, &TFBaumSicht::SpeedButton16Click);
  connect(PanEing->ButtSimul, &QPushButton::clicked, this, &TFBaumSicht::ButtSimulClick);
  connect(PanEing->ButtEsc, &QPushButton::clicked, this, &TFBaumSicht::ButtEscClick);
  connect(PanEing->ButtOk, &QPushButton::clicked, this, &TFBaumSicht::ButtOkClick);

  LabFehler = new QLabel(this);
  LabFehler->setObjectName("LabFehler");
  LabFehler->setFixedWidth(TFEingabeFeld::Breite);
  LabFehler->setWordWrap(true);
  LabFehler->setStyleSheet("background-color: red; color: white; font-weight: bold; padding: 3px;");
  LabFehler->hide();

  LabHinweis = new QLabel(hinweis_, this);
  LabHinweis->setObjectName("LabHinweis");
  LabHinweis->setAlignment(Qt::AlignCenter);
  LabHinweis->setStyleSheet("QLabel { background: rgb(255, 236, 140); color: black; padding: 3px; }");
  // Polishing first applies the stylesheet padding, so the fixed height includes it. ArbeitUnten
  // relies on that height even while the label is hidden.
  LabHinweis->ensurePolished();
  LabHinweis->setFixedHeight(LabHinweis->sizeHint().height());
  LabHinweis->hide();
}

// Subtracts the hint height whether or not the hint is shown, so the work area does not change
// size when an entry opens.
int TFBaumSicht::ArbeitUnten() const { return height() - LabHinweis->height(); }

TFGefechtSpalte* TFBaumSicht::SpalteAnlegen(const TSpaltenMasse& masse, int tag) {
  // The column starts hidden; the subclass shows it once it is filled.
  auto* spalte = new TFGefechtSpalte(Z, masse, tag, this);
  spalte->hide();
  // The view alone moves the selection of a result list: clicks and keys go through it.
  spalte->ListE->viewport()->installEventFilter(this);
  spalte->ListE->installEventFilter(this);
  spalten_.push_back(spalte);
  return spalte;
}

void TFBaumSicht::KopfZeigen() {
  LabTreffer->setText(AusUtf8(Z.GefechteText()));
  // The keypad offers no more touches than the stage's Treffer.
  PanEing->TrefferBegrenzen(Z.DurchPara.Treffer);
}

void TFBaumSicht::SeitenTitelZeigen(const QString& text) {
  PanCap->setText(text);
  // Never narrower than the side panels of the other views.
  const int rand = 2 * PanCap->fontMetrics().averageCharWidth();
  const int breite = std::max(int(SeitenBreite), PanCap->fontMetrics().horizontalAdvance(text) + rand);
  PanCap->setFixedWidth(breite);
  PanButt->setFixedWidth(breite);
  // Setting a fixed width also sets the minimum width, which SeitenLinks reads, so the columns
  // must be placed again.
  Anordnen();
}

// The hint is rebuilt from hinweis_ on every call, so repeated calls never stack their additions.
void TFBaumSicht::HinweisErgaenzen(const QString& zusatz) { LabHinweis->setText(hinweis_ + zusatz); }

void TFBaumSicht::BaumVerwerfen() { baum_.Verwerfen(); }

// Both activation and deactivation cancel an open entry without asking; the question comes only
// through VerlassenErlaubt.
void TFBaumSicht::Aktiviert() { ButtEscClick(); }

void TFBaumSicht::Deaktiviert() { ButtEscClick(); }

void TFBaumSicht::ErgebnisKlick(TFGefechtSpalte* spalte, int zeile) {
  // A click on another column while an entry runs: if the operator stays, the click's selection is
  // undone and the open column is synced again.
  if (eingabe_.Laeuft() && spalte != aktiveSpalte_) {
    if (!EingabeVerlassen()) {
      spalte->ErgebnisWaehlen(-1);
      Abgleichen();
      return;
    }
    // Confirming fills the columns afresh.
    if (spalte->isHidden() || zeile >= spalte->ListE->count()) return;
  }
  if (!eingabe_.Laeuft()) EingabeBeginnen(spalte);
  eingabe_.Waehlen(zeile);
  Abgleichen();
}

bool TFBaumSicht::EingabeVerlassen() {
  // With nothing typed there is nothing to lose, so the entry is cancelled without a question.
  if (!eingabe_.Laeuft() || !eingabe_.Beruehrt()) {
    ButtEscClick();
    return true;
  }
  switch (Z.Bediener.Frage("Eingaben übernehmen?", TBediener::Art::Bestaetigung, TBediener::Knoepfe::JaNeinAbbrechen)) {
    case TBediener::Antwort::Ja:
      return Bestaetigen();
    case TBediener::Antwort::Nein:
      ButtEscClick();
      return true;
    default:
      // The click that asked may have taken the focus (a button, a tab):
      // typing goes on in the open entry. Once more after the question box
      // has closed, in case the window's activation hands the focus back
      // to where it was when the box opened.
      if (aktiveSpalte_) {
        aktiveSpalte_->ListE->setFocus(Qt::OtherFocusReason);
        // The timer's context is the list, so the call is dropped if the list is destroyed. The
        // check skips the focus change when another entry has opened in the meantime.
        QTimer::singleShot(0, aktiveSpalte_->ListE, [this, liste = aktiveSpalte_->ListE] {
          if (aktiveSpalte_ && aktiveSpalte_->ListE == liste) liste->setFocus(Qt::OtherFocusReason);
        });
      }
      return false;
  }
}

void TFBaumSicht::EingabeBeginnen(TFGefechtSpalte* spalte) {
  // The hit limit is copied before Beginnen so the entry judges against the current stage.
  eingabe_.Treffer = Z.DurchPara.Treffer;
  std::vector<std::string> fechter;
  // Takes one fencer per row of the fencer list, in row order, so bout g holds rows 2g and 2g+1.
  for (int zeile = 0; zeile < spalte->List->count(); ++zeile) fechter.push_back(spalte->Fechter(zeile));
  eingabe_.Beginnen(spalte->Tag(), spalte->Ergebnisse(), std::move(fechter));
  aktiveSpalte_ = spalte;
  EingabeFeldPlatzieren();
  PanEing->raise();
  PanEing->show();
  LabHinweis->raise();
  LabHinweis->show();
  PanEing->setEnabled(true);
  // OK stays off until the first Abgleichen asks eingabe_ whether it is allowed.
  PanEing->ButtOk->setEnabled(false);
  spalte->ListE->setFocus();
}

void TFBaumSicht::Abgleichen() {
  if (!eingabe_.Laeuft() || !aktiveSpalte_) return;
  aktiveSpalte_->ErgebnisseZeigen(eingabe_.Ergebnisse());
  aktiveSpalte_->ErgebnisWaehlen(eingabe_.Aktuell());
  PanEing->BuchstabeZeigen(eingabe_.Buchstabe());
  PanEing->ButtOk->setEnabled(eingabe_.OkErlaubt());
  // While typing, only bouts that are already wrong are reported. Bouts left incomplete are
  // reported only by Bestaetigen, which passes true.
  FehlerZeigen(false);
}

void TFBaumSicht::FehlerZeigen(bool auchUnvollstaendige) {
  std::vector<bool> rot;
  // One flag per bout, marking the pairs shown in red.
  for (int g = 0; g < eingabe_.Gefechte(); ++g) rot.push_back(eingabe_.Unmoeglich(g));
  aktiveSpalte_->RotMarkieren(std::move(rot));
  const int gefecht = eingabe_.ErsterFehler(auchUnvollstaendige);
  // A negative index means no bout blocks OK, so the reason label disappears.
  if (gefecht < 0) {
    LabFehler->hide();
    return;
  }
  LabFehler->setText(QString("Gefecht %1: %2")
                         .arg(aktiveSpalte_->GefechtNummer(gefecht))
                         .arg(AusUtf8(eingabe_.FehlerText(eingabe_.Fehler(gefecht)))));
  // The reason may wrap to a new height, so the keypad and label are placed again after resizing.
  LabFehler->adjustSize();
  EingabeFeldPlatzieren();
  LabFehler->raise();
  LabFehler->show();
}

void TFBaumSicht::Tippen(const std::function<bool()>& aktion) {
  // Aktuell is a result row, and each bout has two rows. Row 5 belongs to bout 2; a row of -1
  // (nothing chosen) counts as bout 0.
  const int gefecht = std::max(eingabe_.Aktuell(), 0) / 2;
  const bool vorher = eingabe_.Unmoeglich(gefecht);
  // Beeps only when the action was taken and it turned a possible pair into an impossible one. A
  // bout that was already impossible stays silent.
  if (aktion() && !vorher && eingabe_.Unmoeglich(gefecht)) Z.Bediener.Piep();
  Abgleichen();
}

void TFBaumSicht::SpeedDClick(char buchstabe) {
  // A letter always counts as taken.
  Tippen([&] {
    eingabe_.BuchstabeWaehlen(buchstabe);
    return true;
  });
}

void TFBaumSicht::SpeedButton16Click(int wert) {
  Tippen([&] { return eingabe_.TrefferWaehlen(wert); });
}

bool TFBaumSicht::Bestaetigen() {
  // While the simulation fills the entry, neither Enter nor Ja confirms.
  if (!eingabe_.Laeuft() || Simuliert()) return false;
  // ZifferAbschliessen runs before OkErlaubt is read, so the judgement covers what was typed last.
  eingabe_.ZifferAbschliessen();
  if (!eingabe_.OkErlaubt()) {
    Abgleichen();
    // With incomplete bouts counted too, a reason is shown and a beep given only when such a bout
    // exists.
    if (eingabe_.ErsterFehler(true) >= 0) {
      FehlerZeigen(true);
      Z.Bediener.Piep();
    }
    return false;
  }
  ButtOkClick();
  return true;
}

void TFBaumSicht::ButtEscClick() {
  // Safe to call without an open entry: it only hides the widgets and clears the selection and red
  // marks of every column.
  PanEing->BuchstabeZeigen(0);
  PanEing->hide();
  PanEing->setEnabled(false);
  LabFehler->hide();
  LabHinweis->hide();
  if (eingabe_.Laeuft()) {
    // Abbrechen returns the results as they were when the entry began, and the column shows them
    // again, so typed values vanish.
    const std::vector<std::string> sicherung = eingabe_.Abbrechen();
    if (aktiveSpalte_) aktiveSpalte_->ErgebnisseZeigen(sicherung);
  }
  aktiveSpalte_ = nullptr;
  for (TFGefechtSpalte* spalte : spalten_) {
    spalte->ErgebnisWaehlen(-1);
    spalte->RotMarkieren({});
  }
}

void TFBaumSicht::ButtOkClick() {
  if (!eingabe_.Laeuft() || !eingabe_.OkErlaubt() || !aktiveSpalte_) return;
  // Keep the column and its tableau, because ButtEscClick below clears aktiveSpalte_.
  TFGefechtSpalte* spalte = aktiveSpalte_;
  const int tableau = TableauVon(*spalte);
  const std::vector<std::string> ergebnisse = eingabe_.Beenden();
  spalte->ErgebnisseZeigen(ergebnisse);
  std::vector<TDABestaetigung> gefechte;
  // Results are paired by bout. Bout 1 takes fencers and results 2 and 3.
  for (int i = 0; i < spalte->Gefechte(); ++i)
    gefechte.push_back({spalte->GefechtNummer(i), spalte->Fechter(2 * i), spalte->Fechter(2 * i + 1),
                        ergebnisse[size_t(2 * i)], ergebnisse[size_t(2 * i + 1)]});
  // Beenden has already ended the entry, so this cleanup restores no backup and the confirmed
  // results stay in the column.
  ButtEscClick();
  // Confirmed results are on disk at once, not only when the view is left;
  // a step the operator cancelled changed nothing.
  if (TSchritt schritt = DATableauBestaetigen(Z, baum_, tableau, art_, gefechte);
      schritt.Ausgang == TAusgang::Gescheitert)
    Z.Bediener.Meldung(schritt.Meldung);
  Neuzeigen();
}

void TFBaumSicht::ButtSimulClick() {
  if (!eingabe_.Laeuft() || !aktiveSpalte_) return;
  if (!Z.Bediener.Bejaht("Alle Ergebnisse werden zufällig gesetzt.", TBediener::Art::Warnung,
                         TBediener::Knoepfe::OkAbbruch))
    return;
  TFGefechtSpalte* spalte = aktiveSpalte_;
  // A preset Zufall gives repeatable results; otherwise the generator is seeded from the clock.
  simZufall_ = Zufall ? Zufall : UhrZufall();
  eingabe_.SimulationBeginnen();
  // The operator's commands wait for the full list; the program closing ends
  // the entry and with it the filling.
  simulation_->Starten(
      SimulationsPause,
      [this, spalte] {
        // Each step fills one more result after SimulationsPause and shows it at once. Returning
        // false ends the run, and the final callback syncs keypad and errors only once.
        if (!eingabe_.SimulationsSchritt(simZufall_)) return false;
        spalte->ErgebnisseZeigen(eingabe_.Ergebnisse());
        return true;
      },
      [this] { Abgleichen(); });
}

bool TFBaumSicht::Simuliert() const { return simulation_->Laeuft(); }

TFGefechtSpalte* TFBaumSicht::SpalteVonListe(QObject* objekt) const {
  // Both the list and its viewport map to the column, because the filter is installed on both.
  for (TFGefechtSpalte* spalte : spalten_)
    if (objekt == spalte->ListE || objekt == spalte->ListE->viewport()) return spalte;
  return nullptr;
}

bool TFBaumSicht::TasteBearbeiten(const QKeyEvent& taste) {
  // Keys are taken only while the keypad shows; otherwise they go to the base class.
  if (!PanEing->isVisible()) return false;
  switch (taste.key()) {
    case Qt::Key_Escape:
      ButtEscClick();
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      Bestaetigen();
      return true;
    case Qt::Key_Tab:
    case Qt::Key_Down:
    case Qt::Key_Right:
    case Qt::Key_Backtab:
    case Qt::Key_Up:
    case Qt::Key_Left: {
      // Tab, Down and Right move to the next bout; Backtab, Up and Left move to the previous one.
      const bool vor = taste.key() == Qt::Key_Tab || taste.key() == Qt::Key_Down || taste.key() == Qt::Key_Right;
      eingabe_.GefechtWechseln(vor ? 1 : -1);
      Abgleichen();
      return true;
    }
    default:
      break;
  }
  const QString text = taste.text();
  // Only keys that produce one character are typed. A character outside Latin-1 becomes 0 through
  // toLatin1.
  if (text.size() != 1) return false;
  const char zeichen = text[0].toLatin1();
  bool bekannt = false;
  // Keys the entry does not know return false, so keyPressEvent hands them on.
  Tippen([&] { return bekannt = eingabe_.Taste(zeichen); });
  return bekannt;
}

void TFBaumSicht::keyPressEvent(QKeyEvent* ereignis) {
  if (!TasteBearbeiten(*ereignis)) TFSicht::keyPressEvent(ereignis);
}

bool TFBaumSicht::eventFilter(QObject* objekt, QEvent* ereignis) {
  TFGefechtSpalte* spalte = SpalteVonListe(objekt);
  if (!spalte) return TFSicht::eventFilter(objekt, ereignis);
  switch (ereignis->type()) {
    case QEvent::KeyPress: {
      auto* taste = static_cast<QKeyEvent*>(ereignis);
      // Other keys are swallowed so the list's own navigation never moves its selection. Tab and
      // Backtab pass so the focus chain still works.
      if (!PanEing->isVisible()) {
        // Without an entry open: Enter, Space or F2 opens this column's first
        // bout, as a click on it does; Tab leaves the list.
        switch (taste->key()) {
          case Qt::Key_Return:
          case Qt::Key_Enter:
          case Qt::Key_Space:
          case Qt::Key_F2:
            if (spalte->ListE->count() > 0) ErgebnisKlick(spalte, 0);
            return true;
          case Qt::Key_Tab:
          case Qt::Key_Backtab:
            return false;
          default:
            return true;
        }
      }
      // Keys never move the list's own selection: the entry interprets them.
      TasteBearbeiten(*taste);
      return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
      // Press and move are eaten on the viewport so the list neither selects nor drags. On the
      // list itself they pass.
      return objekt == spalte->ListE->viewport();
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
      if (objekt != spalte->ListE->viewport()) return false;
      auto* maus = static_cast<QMouseEvent*>(ereignis);
      // Other buttons are eaten without choosing anything.
      if (maus->button() != Qt::LeftButton && maus->button() != Qt::RightButton) return true;
      // The row under the pointer is chosen; a click beside the rows chooses nothing.
      const int zeile = spalte->ListE->indexAt(maus->position().toPoint()).row();
      if (zeile >= 0) ErgebnisKlick(spalte, zeile);
      return true;
    }
    default:
      return false;
  }
}

void TFBaumSicht::resizeEvent(QResizeEvent* ereignis) {
  TFSicht::resizeEvent(ereignis);
  // Order matters: the columns move first, and the keypad is then placed around their new
  // positions.
  Anordnen();
  EingabeFeldPlatzieren();
}

void TFBaumSicht::EingabeFeldPlatzieren() {
  // The hint line is placed even without an entry, so it stands right when the next entry shows
  // it.
  LabHinweis->setGeometry(0, ArbeitUnten(), SeitenLinks(), LabHinweis->height());
  if (!aktiveSpalte_) return;
  // Room for two lines of the reason, so the keypad does not jump when one appears.
  const int fehler = 2 * LabFehler->fontMetrics().lineSpacing() + 8;
  const QSize block(PanEing->width(), PanEing->height() + fehler);
  const QRect arbeit(0, PanKopf->height(), SeitenLinks(), ArbeitUnten() - PanKopf->height());
  std::vector<QRect> spalten;
  int unten = 0;
  // Only visible columns block a place. unten ends one pixel below the lowest of them.
  for (const TFGefechtSpalte* spalte : spalten_)
    if (spalte->isVisibleTo(this)) {
      spalten.push_back(spalte->geometry());
      unten = std::max(unten, spalte->geometry().bottom() + 1);
    }
  const QRect a = aktiveSpalte_->geometry();
  constexpr int Abstand = 6;
  // Below the column, beside it, or below every column; the first place that is free.
  const QPoint orte[] = {{a.x(), a.bottom() + 1},
                         {a.right() + 1 + Abstand, a.y()},
                         {a.x() - Abstand - block.width(), a.y()},
                         {a.x(), unten + Abstand}};
  QRect wahl;
  for (const QPoint& ort : orte) {
    QRect r(ort, block);
    // Keeps the block inside the work area horizontally. With x from 0 to 799 and a block 300
    // wide, x is limited to 0–500, so a candidate at 620 moves to 500.
    r.moveLeft(std::clamp(r.x(), arbeit.x(), std::max(arbeit.x(), arbeit.right() + 1 - block.width())));
    // wahl is set before the checks, so when no place is free the last candidate, below all
    // columns, is used anyway.
    wahl = r;
    if (!arbeit.contains(r)) continue;
    if (std::none_of(spalten.begin(), spalten.end(), [&r](const QRect& s) { return s.intersects(r); })) break;
  }
  PanEing->move(wahl.topLeft());
  // The reason sits directly under the keypad, in the room reserved above.
  LabFehler->move(PanEing->x(), PanEing->y() + PanEing->height());
}
