/*
 * Paints the pool sheet with a caller's QPainter in fixed pixel geometry: column j's cell starts
 * at x = NamenBreite + SpaltenBreite * j, a row is ZeilenHoehe high, and the number column and
 * names lie left of the cells. The header, the name part and a row of cells are drawn separately,
 * so a list delegate can paint one line at a time, while ZeichneZelle places a single cell by its
 * row number on the whole sheet. Each method puts back the pen colour, or the pen and brush, that
 * it found.
 */
#include "ui/pools/QtBlattZeichner.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include "model/lesen/Lesemodell.h"
#include "model/pools/Blatt.h"
#include "model/state/Zustand.h"
#include "ui/common/QtFarben.h"
#include "ui/common/QtText.h"

namespace {

// Two text lines share a row of 26 pixels, so sizes are fixed in pixels;
// the condensed face lets long names and clubs fit the name column.
QFont Schrift(int pixel, bool fett) {
  QFont f("DejaVu Sans");
  f.setStretch(QFont::SemiCondensed);
  f.setPixelSize(pixel);
  f.setBold(fett);
  return f;
}

// Name text starts 4 pixels past the number column and is NamenBreite - 6 wide, so it ends 2
// pixels before the line at NamenBreite + SpaltenBreite.
constexpr int NamenLinks = SpaltenBreite + 4;
constexpr int NamenPlatz = NamenBreite - 6;

void TextLinks(QPainter& p, int x, int y, int breite, const QString& text) {
  // Text that is too long is cut with an ellipsis at the right to fit the width; it fills the
  // upper or lower half of a row.
  QString passend = QFontMetrics(p.font()).elidedText(text, Qt::ElideRight, breite);
  p.drawText(QRect(x, y, breite, ZeilenHoehe / 2), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, passend);
}

QRect ZellKasten(int j, int y) {
  // One pixel inside the grid lines at left and top and one pixel narrower and lower, so filling a
  // cell leaves its borders standing.
  return QRect(NamenBreite + SpaltenBreite * j + 1, y + 1, SpaltenBreite - 1, ZeilenHoehe - 1);
}

}  // namespace

TBlattZeichner::TBlattZeichner(QPainter& painter, const TBlatt& blatt, const TZustand& zustand)
    : p_(painter), blatt_(blatt), zustand_(zustand) {}

void TBlattZeichner::ZeichneKopfzeile(int k) {
  const int breite = BlattBreite(blatt_.n());
  const int links = NamenBreite + SpaltenBreite;
  const QColor text = p_.pen().color();
  // Only the number and name part is filled green; the column numbers stand on the caller's
  // background.
  p_.fillRect(0, 0, links, ZeilenHoehe, Farben::Gruen);
  p_.setPen(Qt::black);
  p_.drawLine(breite, 0, links, 0);
  p_.drawLine(links, 0, links, ZeilenHoehe);
  p_.drawLine(0, ZeilenHoehe, breite, ZeilenHoehe);

  p_.setFont(Schrift(13, true));
  p_.setPen(Qt::white);
  p_.drawText(QRect(SpaltenBreite, 0, NamenBreite, ZeilenHoehe), Qt::AlignLeft | Qt::AlignVCenter,
              QString("Runde %1").arg(k));
  for (int j = 1; j <= blatt_.n(); ++j) {
    // Column numbers take the caller's pen colour, and the separators are grey.
    p_.setPen(text);
    p_.drawText(QRect(NamenBreite + SpaltenBreite * j, 0, SpaltenBreite, ZeilenHoehe), Qt::AlignCenter,
                QString::number(j));
    p_.setPen(Farben::Grau);
    p_.drawLine(links + SpaltenBreite * j, 0, links + SpaltenBreite * j, ZeilenHoehe);
  }
  p_.setPen(text);
}

void TBlattZeichner::ZeichneNamen(int i, int y) {
  const TLeseZeile& teiln = Lesemodell(zustand_).Zeile(blatt_.Schluessel(i));
  const int breite = BlattBreite(blatt_.n());
  const int links = NamenBreite + SpaltenBreite;
  const QColor text = p_.pen().color();

  p_.setPen(Qt::black);
  p_.drawLine(0, y, 0, y + ZeilenHoehe);
  p_.drawLine(links, y, links, y + ZeilenHoehe);
  p_.setPen(Farben::Grau);
  p_.drawLine(SpaltenBreite, y, SpaltenBreite, y + ZeilenHoehe);
  p_.drawLine(0, y + ZeilenHoehe, breite, y + ZeilenHoehe);

  p_.setFont(Schrift(12, true));
  p_.setPen(text);
  p_.drawText(QRect(0, y + 1, SpaltenBreite, ZeilenHoehe / 2), Qt::AlignCenter, QString::number(i));
  TextLinks(p_, NamenLinks, y + 1, NamenPlatz, AusAnsi(teiln.Name(TNamenForm::NameGross)));

  p_.setFont(Schrift(11, false));
  p_.setPen(Farben::Grau);
  // A start number of 0 is left blank.
  if (teiln.SNR != 0)
    p_.drawText(QRect(0, y + ZeilenHoehe / 2, SpaltenBreite, ZeilenHoehe / 2), Qt::AlignCenter,
                QString::number(teiln.SNR));
  TextLinks(p_, NamenLinks, y + ZeilenHoehe / 2, NamenPlatz, AusAnsi(teiln.Herkunft));
  p_.setPen(text);
}

void TBlattZeichner::ZeichneZeile(int i, int y) {
  const QColor text = p_.pen().color();
  for (int j = 1; j <= blatt_.n(); ++j) {
    // The diagonal cell, where a fencer meets themself, is grey; every other cell is silver.
    p_.fillRect(ZellKasten(j, y), j == i ? Farben::Grau : Farben::Silber);
    p_.setPen(Farben::Grau);
    int rechts = NamenBreite + SpaltenBreite * (j + 1);
    p_.drawLine(rechts, y, rechts, y + ZeilenHoehe);
    ZellText(j, y, blatt_.Zelle(i, j));
  }
  p_.setPen(text);
}

void TBlattZeichner::ZeichneZelle(int i, int j, const QColor& farbe) { ZeichneZelle(i, j, farbe, blatt_.Zelle(i, j)); }

void TBlattZeichner::ZeichneZelle(int i, int j, const QColor& farbe, const std::string& text) {
  // Row i of the whole sheet lies at ZeilenHoehe * i, with the header as row 0.
  const int y = ZeilenHoehe * i;
  const QRect kasten = ZellKasten(j, y);
  const QColor fuellung = i == j ? Farben::Grau : farbe;
  const QPen stift = p_.pen();
  const QBrush pinsel = p_.brush();
  // White marks the current cell as a circle; antialiasing is on only while it is drawn.
  if (fuellung == Qt::white) {
    p_.setRenderHint(QPainter::Antialiasing, true);
    p_.setPen(QPen(Farben::Grau, 1));
    p_.setBrush(Qt::white);
    p_.drawEllipse(QRectF(kasten).adjusted(0.5, 0.5, -0.5, -0.5));
    p_.setRenderHint(QPainter::Antialiasing, false);
  } else {
    p_.fillRect(kasten, fuellung);
  }
  p_.setPen(stift);
  p_.setBrush(pinsel);
  ZellText(j, y, text);
}

void TBlattZeichner::ZellText(int j, int y, const std::string& text) {
  const QPen stift = p_.pen();
  // Cell text is always black 13-pixel type, whatever pen the caller set.
  p_.setFont(Schrift(13, false));
  p_.setPen(Qt::black);
  p_.drawText(ZellKasten(j, y), Qt::AlignCenter, AusAnsi(text));
  p_.setPen(stift);
}
