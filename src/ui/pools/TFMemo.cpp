/*
 * A dialog for entering a pool's bout results on the sheet itself. It paints the sheet, takes
 * clicks, arrow keys, digits and the V/D letters, and hands each of them to eingabe_. After every
 * change, Abgleichen brings the letter buttons, the OK button, the hint line, the dialog's size
 * and the picture in line with eingabe_. showEvent starts the input with the current Treffer, and
 * a simulation fills random results step by step until it ends or the dialog closes.
 */
#include "ui/pools/TFMemo.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "model/pools/Blatt.h"
#include "model/state/Bediener.h"
#include "model/state/Zustand.h"
#include "ui/common/QtFarben.h"
#include "ui/common/QtSchritte.h"
#include "ui/pools/QtBlattZeichner.h"

namespace {

QPushButton* Taste(QWidget* eltern, const QString& text, const QColor& farbe, int breite = 40) {
  // Bold 16-pixel buttons of fixed size; they never become the default button, so Enter stays with
  // OK.
  auto* knopf = new QPushButton(text, eltern);
  QFont schrift = knopf->font();
  schrift.setPixelSize(16);
  schrift.setBold(true);
  knopf->setFont(schrift);
  QPalette palette = knopf->palette();
  palette.setColor(QPalette::ButtonText, farbe);
  knopf->setPalette(palette);
  knopf->setFixedSize(breite, 32);
  // The sheet keeps the keyboard focus, whatever is clicked.
  knopf->setFocusPolicy(Qt::NoFocus);
  knopf->setAutoDefault(false);
  return knopf;
}

// The OK and cancel buttons carry a picture only: a green tick, a red cross.
QIcon Symbol(bool ok) {
  // A transparent 24 by 24 pixmap, matching the icon size the buttons set.
  QPixmap bild(24, 24);
  bild.fill(Qt::transparent);
  QPainter p(&bild);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(ok ? QColor(0, 140, 0) : QColor(200, 0, 0), 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  if (ok) {
    p.drawPolyline(QPolygonF({QPointF(4, 13), QPointF(10, 19), QPointF(20, 5)}));
  } else {
    p.drawLine(QPointF(5, 5), QPointF(19, 19));
    p.drawLine(QPointF(19, 5), QPointF(5, 19));
  }
  return QIcon(bild);
}

}  // namespace

TFMemo::TFMemo(TZustand& zustand, TBlatt& blatt, QWidget* eltern)
    : QDialog(eltern, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      zustand_(zustand),
      blatt_(blatt),
      eingabe_(blatt, zustand.Bediener),
      simulation_(new TQtSchritte(this)) {
  setWindowTitle("Eingabe der Gefechtsergebnisse");
  setFocusPolicy(Qt::StrongFocus);
  TastenfeldBauen();
  LabHinweis = new QLabel(this);
  LabHinweis->setObjectName("LabHinweis");
  LabHinweis->setWordWrap(true);
  LabHinweis->setStyleSheet("QLabel { background: rgb(255, 236, 140); color: black; padding: 4px; }");
  LabHinweis->hide();
  auto* spalte = new QVBoxLayout(this);
  spalte->setContentsMargins(0, 0, 0, 0);
  spalte->setSpacing(0);
  // The stretch leaves the top of the dialog free for the painted sheet and keeps the hint and
  // keypad at the bottom.
  spalte->addStretch(1);
  spalte->addWidget(LabHinweis);
  spalte->addWidget(Tastenfeld);
}

void TFMemo::TastenfeldBauen() {
  Tastenfeld = new QWidget(this);
  FlaecheFaerben(Tastenfeld, Farben::Gruen);
  auto* raster = new QGridLayout(Tastenfeld);
  raster->setContentsMargins(8, 8, 8, 8);
  raster->setSpacing(4);

  ButtV = Taste(Tastenfeld, "V+", Farben::Navy, 48);
  ButtD = Taste(Tastenfeld, "D-", Qt::red, 48);
  for (QPushButton* knopf : {ButtV, ButtD}) {
    knopf->setCheckable(true);
    // The chosen letter must be plain to see from across the table.
    knopf->setStyleSheet(
        "QPushButton:checked { background-color: rgb(255, 236, 140);"
        " border: 2px solid rgb(0, 0, 0); border-radius: 3px; }");
  }
  connect(ButtV, &QPushButton::clicked, this, [this] { BuchstabeWaehlen('V'); });
  connect(ButtD, &QPushButton::clicked, this, [this] { BuchstabeWaehlen('D'); });
  raster->addWidget(ButtV, 0, 0);
  raster->addWidget(ButtD, 1, 0);
  raster->setColumnMinimumWidth(1, 8);

  // Digits 5 to 3 go in row 0 and 2 to 0 in row 1, starting at column 2: 5 and 2 land in column 2,
  // and 3 and 0 in column 4.
  for (int ziffer = 0; ziffer <= 5; ++ziffer) {
    QPushButton* knopf = Taste(Tastenfeld, QString::number(ziffer), Qt::black, 36);
    connect(knopf, &QPushButton::clicked, this, [this, ziffer] { TasteClick(char('0' + ziffer)); });
    // Keypad order: 5 4 3 above 2 1 0.
    raster->addWidget(knopf, ziffer >= 3 ? 0 : 1, 2 + (ziffer >= 3 ? 5 - ziffer : 2 - ziffer));
    Ziffern[size_t(ziffer)] = knopf;
  }
  // Button 5 keeps its place when hidden, so the keypad has the same layout for every Treffer.
  QSizePolicy platzHalten = Ziffern[5]->sizePolicy();
  platzHalten.setRetainSizeWhenHidden(true);
  Ziffern[5]->setSizePolicy(platzHalten);
  // Column 5 takes the spare width and pushes the simulation, OK and cancel buttons to the right
  // edge.
  raster->setColumnStretch(5, 1);
  raster->setColumnMinimumWidth(5, 8);

  ButtSimul = new QPushButton("(Simuliere)", Tastenfeld);
  ButtSimul->setFocusPolicy(Qt::NoFocus);
  ButtSimul->setAutoDefault(false);
  ButtSimul->setFixedHeight(32);
  connect(ButtSimul, &QPushButton::clicked, this, &TFMemo::Simulieren);
  raster->addWidget(ButtSimul, 0, 6, 1, 2);

  ButtOk = Taste(Tastenfeld, {}, Qt::black, 48);
  ButtOk->setIcon(Symbol(true));
  ButtOk->setIconSize(QSize(24, 24));
  ButtOk->setToolTip("OK");
  ButtOk->setAccessibleName("OK");
  // OK is the default button, so Enter accepts while it is enabled.
  ButtOk->setDefault(true);
  connect(ButtOk, &QPushButton::clicked, this, &QDialog::accept);
  ButtEsc = Taste(Tastenfeld, {}, Qt::black, 48);
  ButtEsc->setIcon(Symbol(false));
  ButtEsc->setIconSize(QSize(24, 24));
  ButtEsc->setToolTip("Abbrechen");
  ButtEsc->setAccessibleName("Abbrechen");
  connect(ButtEsc, &QPushButton::clicked, this, &QDialog::reject);
  raster->addWidget(ButtOk, 1, 6);
  raster->addWidget(ButtEsc, 1, 7);
}

void TFMemo::GroesseSetzen() {
  // A fixed size: as wide as the wider of sheet and keypad, and as high as the sheet, the hint
  // wrapped at that width and the keypad together.
  const int n = blatt_.n();
  const int breite = std::max(BlattBreite(n), Tastenfeld->sizeHint().width());
  const int hinweis = LabHinweis->isHidden() ? 0 : LabHinweis->heightForWidth(breite);
  setFixedSize(breite, BlattHoehe(n) + hinweis + Tastenfeld->sizeHint().height());
}

void TFMemo::showEvent(QShowEvent* ereignis) {
  // Button 5 is shown and usable only when bouts go to 5 hits.
  Ziffern[5]->setVisible(Treffer == 5);
  Ziffern[5]->setEnabled(Treffer == 5);
  // eingabe_ is started with the current Treffer before the buttons and the size are matched to
  // it.
  eingabe_.Treffer = Treffer;
  eingabe_.Beginnen();
  Abgleichen();
  GroesseSetzen();
  setFocus();
  QDialog::showEvent(ereignis);
}

void TFMemo::paintEvent(QPaintEvent*) {
  QPainter p(this);
  TBlattZeichner zeichner(p, blatt_, zustand_);
  p.setBrush(Qt::NoBrush);
  p.setPen(Qt::black);
  zeichner.ZeichneKopfzeile(TableauNr);
  const int n = blatt_.n();
  for (int i = 1; i <= n; ++i) {
    // The name in each row takes the pen colour, so black is set again before every row.
    p.setPen(Qt::black);
    zeichner.ZeichneNamen(i, ZeilenHoehe * i);
    zeichner.ZeichneZeile(i, ZeilenHoehe * i);
  }
  // The coloured overlay comes after all rows: a consistent cell takes the window colour, a wrong
  // one red, and an open one stays silver.
  const QColor hintergrund = palette().color(QPalette::Window);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) {
      if (i == j) continue;
      switch (eingabe_.Farbe(i, j)) {
        case TErgebnisEingabe::Faerbung::Offen:
          break;
        case TErgebnisEingabe::Faerbung::Stimmig:
          zeichner.ZeichneZelle(i, j, hintergrund);
          break;
        case TErgebnisEingabe::Faerbung::Falsch:
          zeichner.ZeichneZelle(i, j, Qt::red);
          break;
      }
    }
  // The current cell is drawn last, as a white circle with its marker text.
  if (eingabe_.HatAktZelle())
    zeichner.ZeichneZelle(eingabe_.AktZeile(), eingabe_.AktSpalte(), Qt::white, eingabe_.MarkerText());
}

void TFMemo::mousePressEvent(QMouseEvent* ereignis) {
  QPoint punkt = ereignis->position().toPoint();
  // A click outside every cell does nothing.
  if (auto zelle = blatt_.ZelleBei(punkt.x(), punkt.y())) NeueEingabe(zelle->first, zelle->second);
}

void TFMemo::keyPressEvent(QKeyEvent* ereignis) {
  switch (ereignis->key()) {
    case Qt::Key_Left:
      Next(0, -1);
      return;
    case Qt::Key_Up:
      Next(-1, 0);
      return;
    case Qt::Key_Right:
      Next(0, 1);
      return;
    case Qt::Key_Down:
      Next(1, 0);
      return;
    default:
      break;
  }
  const QString text = ereignis->text();
  // Digits 0 to 5 and +, V, v, -, D, d are handled here; any other key except the arrows reaches
  // QDialog.
  if (text.size() == 1) {
    const char zeichen = text[0].toLatin1();
    if (zeichen >= '0' && zeichen <= '5') {
      TasteClick(zeichen);
      return;
    }
    if (zeichen == '+' || zeichen == 'V' || zeichen == 'v' || zeichen == '-' || zeichen == 'D' || zeichen == 'd') {
      BuchstabeWaehlen(zeichen == '+' || zeichen == 'V' || zeichen == 'v' ? 'V' : 'D');
      return;
    }
  }
  // Enter (OK while enabled) and Escape (cancel) as every dialog has them.
  QDialog::keyPressEvent(ereignis);
}

void TFMemo::NeueEingabe(int zeile, int spalte) {
  eingabe_.NeueEingabe(zeile, spalte);
  Abgleichen();
  setFocus();
}

void TFMemo::Next(int dz, int ds) {
  eingabe_.Next(dz, ds);
  Abgleichen();
}

void TFMemo::TasteClick(char ziffer) {
  eingabe_.TasteClick(ziffer);
  Abgleichen();
}

bool TFMemo::CheckAlle() {
  bool stimmig = eingabe_.CheckAlle().Stimmig;
  Abgleichen();
  return stimmig;
}

void TFMemo::BuchstabeWaehlen(char buchstabe) {
  eingabe_.BuchstabeWaehlen(buchstabe);
  Abgleichen();
}

void TFMemo::Simulieren() {
  if (!zustand_.Bediener.Bejaht("Alle Ergebnisse werden zufällig gesetzt.", TBediener::Art::Warnung,
                                TBediener::Knoepfe::OkAbbrechen))
    return;
  // Zufall, when set, fixes the random source; otherwise a clock-based one is used. The step
  // function reads it from simZufall_.
  simZufall_ = Zufall ? Zufall : UhrZufall();
  eingabe_.SimulationBeginnen();
  // Each step fills results and repaints; a false step ends the run, and the last function then
  // brings the buttons and the hint up to date.
  simulation_->Starten(
      SimulationsPause,
      [this] {
        if (!eingabe_.SimulationsSchritt(simZufall_)) return false;
        update();
        return true;
      },
      [this] { Abgleichen(); });
}

bool TFMemo::Simuliert() const { return simulation_->Laeuft(); }

void TFMemo::done(int ergebnis) {
  // The sheet belongs to the caller once the dialog is closed.
  simulation_->Anhalten();
  QDialog::done(ergebnis);
}

void TFMemo::reject() {
  // The operator is asked only if results were changed: 3 changes ask "Die 3 eingegebenen
  // Ergebnisse verwerfen?", and one change gets the singular form. Escape and the cross button
  // both arrive here.
  const int geaendert = eingabe_.Geaendert();
  if (geaendert > 0 && !zustand_.Bediener.Bejaht(geaendert == 1 ? std::string("Das eingegebene Ergebnis verwerfen?")
                                                                 : "Die " + std::to_string(geaendert) +
                                                                       " eingegebenen Ergebnisse verwerfen?",
                                                  TBediener::Art::Warnung, TBediener::Knoepfe::JaNein))
    return;
  QDialog::reject();
}

void TFMemo::Abgleichen() {
  ButtV->setChecked(eingabe_.Buchstabe() == 'V');
  ButtD->setChecked(eingabe_.Buchstabe() == 'D');
  ButtOk->setEnabled(eingabe_.OkErlaubt());
  const QString hinweis = QString::fromStdString(eingabe_.Widerspruch());
  // The size is recomputed only when the hint's text or visibility changes, since the hint's
  // height is part of it; the repaint happens every time.
  if (hinweis != LabHinweis->text() || LabHinweis->isHidden() != hinweis.isEmpty()) {
    LabHinweis->setText(hinweis);
    LabHinweis->setVisible(!hinweis.isEmpty());
    GroesseSetzen();
  }
  update();
}
