/*
 * Builds the fixed-size green keypad: two checkable letter toggles on the left, sixteen touch
 * buttons in two rows of eight in the middle, and a simulate button over cancel and OK on the
 * right. Letter and touch presses leave the widget only as the Buchstabe and Treffer signals,
 * while the three command buttons are public for the owning view to connect. TrefferBegrenzen and
 * BuchstabeZeigen change only which buttons can be pressed and which toggle shows as down.
 */
#include "ui/elimination/TFEingabeFeld.h"

#include <QPushButton>
#include <QStyle>

#include "ui/common/QtFarben.h"

namespace {

constexpr int Rand = 3;
constexpr int KnopfHoehe = 24;
// The second row starts 3 pixels below the first: 3 + 24 + 3 = 30.
constexpr int ZweiteReihe = Rand + KnopfHoehe + 3;
constexpr int TrefferLinks = 33;
constexpr int TrefferBreite = 22;
// The right-hand column begins after eight touch columns of 22 pixels with 1-pixel gaps, plus 3:
// 33 + 8 × 23 + 3 = 220, which leaves 287 − 3 − 220 = 64 pixels of width.
constexpr int RechtsLinks = TrefferLinks + 8 * (TrefferBreite + 1) + 3;

QPushButton* Knopf(const QString& text, const char* name, QWidget* eltern, int x, int y, int breite) {
  auto* knopf = new QPushButton(text, eltern);
  knopf->setObjectName(name);
  knopf->setGeometry(x, y, breite, KnopfHoehe);
  // The result list keeps the focus, so Enter and Escape keep working.
  knopf->setFocusPolicy(Qt::NoFocus);
  knopf->setAutoDefault(false);
  QFont schrift = knopf->font();
  schrift.setPixelSize(12);
  schrift.setBold(true);
  knopf->setFont(schrift);
  return knopf;
}

void TextFarbe(QPushButton* knopf, const QColor& farbe) {
  QPalette palette = knopf->palette();
  palette.setColor(QPalette::ButtonText, farbe);
  knopf->setPalette(palette);
}

}  // namespace

TFEingabeFeld::TFEingabeFeld(QWidget* eltern) : QWidget(eltern) {
  setObjectName("PanEing");
  setFixedSize(Breite, Hoehe);
  FlaecheFaerben(this, Farben::Gruen);

  SpeedV = Knopf("V", "SpeedV", this, Rand, Rand, 26);
  SpeedD = Knopf("D", "SpeedD", this, Rand, ZweiteReihe, 26);
  TextFarbe(SpeedV, Farben::Navy);
  TextFarbe(SpeedD, Qt::red);
  for (QPushButton* knopf : {SpeedV, SpeedD}) {
    knopf->setCheckable(true);
    // The chosen letter must be plain to see from across the table.
    knopf->setStyleSheet(
        "QPushButton:checked { background-color: rgb(255, 236, 140);"
        " border: 2px solid black; border-radius: 3px; }");
  }
  // The "tag" property carries each button's value as an int, here the letter's character code.
  SpeedV->setProperty("tag", int('V'));
  SpeedD->setProperty("tag", int('D'));
  connect(SpeedV, &QPushButton::clicked, this, [this] { emit Buchstabe('V'); });
  connect(SpeedD, &QPushButton::clicked, this, [this] { emit Buchstabe('D'); });

  for (int wert = 0; wert <= 15; ++wert) {
    // Upper row 15 to 8, lower row 7 to 0, each from left to right.
    const int spalte = 7 - wert % 8;
    const int y = wert >= 8 ? Rand : ZweiteReihe;
    QPushButton* knopf =
        Knopf(QString::number(wert), "", this, TrefferLinks + spalte * (TrefferBreite + 1), y, TrefferBreite);
    knopf->setObjectName(QString("Treffer%1").arg(wert));
    knopf->setProperty("tag", wert);
    connect(knopf, &QPushButton::clicked, this, [this, wert] { emit Treffer(wert); });
    TrefferKnoepfe[size_t(wert)] = knopf;
  }

  const int rechtsBreite = Breite - Rand - RechtsLinks;
  ButtSimul = Knopf("(Simuliere)", "ButtSimul", this, RechtsLinks, Rand, rechtsBreite);
  QFont klein = ButtSimul->font();
  klein.setPixelSize(10);
  klein.setBold(false);
  ButtSimul->setFont(klein);
  // Cancel and OK split the 64 pixels into two halves of (64 − 2) / 2 = 31 with a 2-pixel gap; OK
  // sits flush with the right edge at 220 + 64 − 31 = 253.
  const int halb = (rechtsBreite - 2) / 2;
  ButtEsc = Knopf("", "ButtEsc", this, RechtsLinks, ZweiteReihe, halb);
  ButtEsc->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
  ButtEsc->setToolTip("Abbrechen (Esc)");
  ButtEsc->setAccessibleName("Abbrechen");
  ButtOk = Knopf("", "ButtOk", this, RechtsLinks + rechtsBreite - halb, ZweiteReihe, halb);
  ButtOk->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
  ButtOk->setToolTip("OK (Enter)");
  ButtOk->setAccessibleName("OK");
}

void TFEingabeFeld::TrefferBegrenzen(int treffer) {
  // Example: treffer 5 leaves 0 to 5 pressable and disables 6 to 15; a negative value disables all
  // sixteen.
  for (int wert = 0; wert <= 15; ++wert) TrefferKnoepfe[size_t(wert)]->setEnabled(wert <= treffer);
}

void TFEingabeFeld::BuchstabeZeigen(char buchstabe) {
  // A click toggles a checkable button by itself, so calling this afterwards sets both back to the
  // chosen letter; any character other than 'V' or 'D', such as 0, shows both up.
  SpeedV->setChecked(buchstabe == 'V');
  SpeedD->setChecked(buchstabe == 'D');
}
