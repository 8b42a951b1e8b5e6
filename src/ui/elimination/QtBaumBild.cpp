#include "ui/elimination/QtBaumBild.h"

#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <algorithm>

int DAKnopfOben(char buchstabe) {
  switch (buchstabe) {
    case 'H':
      return 8;
    case 'C':
      return 42;
    case 'B':
      return 76;
    case 'A':
      return 110;
    case 'D':
      return 144;
    case 'E':
      return 178;
    case 'F':
      return 212;
    case 'G':
      return 245;
    default:
      return -1;
  }
}

QString DABildName(int32_t daArt) {
  switch (daArt) {
    case 2:
      return "DA16";
    case 3:
      return "DA16H";
    case 4:
      return "DA32";
    case 5:
      return "DA32H";
    default:
      return {};
  }
}

QPixmap DABaumBild(int32_t daArt, const std::vector<char>& komplett, qreal pixelVerhaeltnis) {
  const QString name = DABildName(daArt);
  if (name.isEmpty()) return {};
  QSvgRenderer svg(":/" + name + ".svg");
  const QSize groesse = svg.defaultSize();
  // Drawn at the screen's own pixel density, so lines and text stay sharp.
  QPixmap bild(groesse * pixelVerhaeltnis);
  bild.setDevicePixelRatio(pixelVerhaeltnis);
  bild.fill(Qt::transparent);
  QPainter p(&bild);
  p.setRenderHint(QPainter::Antialiasing);
  svg.render(&p, QRectF(QPointF(0, 0), groesse));
  p.setPen(QPen(QColor(0, 255, 0), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  for (char buchstabe : komplett) {
    const int oben = DAKnopfOben(buchstabe);
    if (oben < 0) continue;
    // The mark stands in the 14 pixels above the button; the top one stays inside the picture.
    const QPointF ecke(32, std::max(0, oben - 14));
    QPainterPath haken(ecke + QPointF(2, 7));
    haken.lineTo(ecke + QPointF(6, 11.5));
    haken.lineTo(ecke + QPointF(13, 1.5));
    p.drawPath(haken);
  }
  return bild;
}
