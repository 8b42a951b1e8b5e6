#include "ui/elimination/QtBaumBild.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cstdlib>
#include <span>
#include <tuple>

#include "model/elimination/DAVarianten.h"

namespace {

constexpr int KnopfBreite = 75;
constexpr int KnopfHoehe = 17;
constexpr int Oben = 8;          // the top button's mark stays inside the picture
constexpr int BahnAbstand = 10;  // between the lanes of long feeds, room for a count beside each
constexpr int Rand = 4;
constexpr int GrossterSchritt = 34;
// Below this the gap between two boxes holds no count nor check mark.
constexpr int KleinsterSchritt = 30;

QString Beschriftung(char buchstabe) {
  return buchstabe == 'H' ? QString("FINALE") : QString("Tableau %1").arg(QChar(buchstabe));
}

}  // namespace

QRect TDABildPlan::Knopf(char buchstabe) const {
  for (const TKasten& k : Kaesten)
    if (k.Buchstabe == buchstabe) return k.Knopf;
  return {};
}

TDABildPlan DABildPlan(int32_t daArt, int hoechstens) {
  TDABildPlan plan;
  const std::span<const TDAZeile> zeilen = DAVariante(daArt);
  if (zeilen.empty()) return plan;
  // The slot of every row: "H" on top, the main rounds from the last to the
  // first below it, then the repechage rounds in their order.
  std::vector<size_t> reihe;
  for (size_t i = zeilen.size(); i-- > 0;)
    if (zeilen[i].Buchstabe == 'H' || !DARundenArt(daArt, zeilen[i].Buchstabe).Hoffnungslauf) reihe.push_back(i);
  std::stable_partition(reihe.begin(), reihe.end(), [&](size_t i) { return zeilen[i].Buchstabe == 'H'; });
  for (size_t i = 0; i < zeilen.size(); ++i)
    if (zeilen[i].Buchstabe != 'H' && DARundenArt(daArt, zeilen[i].Buchstabe).Hoffnungslauf) reihe.push_back(i);
  std::vector<int> slot(zeilen.size());
  for (size_t s = 0; s < reihe.size(); ++s) slot[reihe[s]] = int(s);

  // Feeds between neighbours run straight; the others take a lane each, the
  // shortest innermost, losers on the left and winners on the right.
  for (size_t i = 0; i < zeilen.size(); ++i) {
    const TDAZeile& z = zeilen[i];
    for (const auto& [quelle, anzahl, sieger] : {std::tuple{z.QuelleA, z.AnzahlA, z.SiegerA},
                                                std::tuple{z.QuelleB, z.AnzahlB, z.SiegerB}})
      if (quelle != 0) plan.Pfeile.push_back({slot[quelle - 1], slot[i], int(anzahl), sieger, 0});
  }
  auto spanne = [](const TDABildPlan::TPfeil& p) { return std::abs(p.Nach - p.Von); };
  std::vector<TDABildPlan::TPfeil*> lang;
  for (TDABildPlan::TPfeil& p : plan.Pfeile)
    if (spanne(p) > 1) lang.push_back(&p);
  std::stable_sort(lang.begin(), lang.end(), [&](auto* a, auto* b) { return spanne(*a) < spanne(*b); });
  int links = 0, rechts = 0;
  for (TDABildPlan::TPfeil* p : lang) p->Bahn = p->Sieger ? ++rechts : ++links;

  const int n = int(reihe.size());
  const int schritt = n < 2 ? GrossterSchritt
                            : std::clamp((hoechstens - 2 * Oben - KnopfHoehe) / (n - 1), KleinsterSchritt,
                                         GrossterSchritt);
  const int x = Rand + (links + 1) * BahnAbstand;
  for (int s = 0; s < n; ++s)
    plan.Kaesten.push_back({zeilen[reihe[size_t(s)]].Buchstabe, QRect(x, Oben + s * schritt, KnopfBreite, KnopfHoehe)});
  plan.Groesse = QSize(x + KnopfBreite + (rechts + 1) * BahnAbstand, Oben + (n - 1) * schritt + KnopfHoehe + Oben);
  return plan;
}

QPixmap DABaumBild(const TDABildPlan& plan, const std::vector<char>& komplett, qreal pixelVerhaeltnis) {
  if (plan.Kaesten.empty()) return {};
  // Drawn at the screen's own pixel density, so lines and text stay sharp.
  QPixmap bild(plan.Groesse * pixelVerhaeltnis);
  bild.setDevicePixelRatio(pixelVerhaeltnis);
  bild.fill(Qt::transparent);
  QPainter p(&bild);
  p.setRenderHint(QPainter::Antialiasing);
  p.translate(0.5, 0.5);
  QFont schrift = p.font();
  schrift.setPixelSize(10);
  p.setFont(schrift);
  p.setPen(Qt::black);
  // The box shows the tableau while its button is hidden.
  auto kasten = [&](int i) { return QRectF(plan.Kaesten[size_t(i)].Knopf).adjusted(-1.5, -1.5, 1.5, 1.5); };
  for (size_t i = 0; i < plan.Kaesten.size(); ++i) {
    p.setBrush(Qt::NoBrush);
    p.drawRect(kasten(int(i)));
    p.drawText(kasten(int(i)), Qt::AlignCenter, Beschriftung(plan.Kaesten[i].Buchstabe));
  }
  QFont klein = schrift;
  klein.setPixelSize(9);
  p.setFont(klein);
  auto spitze = [&p](QPointF an, QPointF richtung) {
    // A filled triangle pointing along `richtung` (a unit step) with its tip at `an`.
    const QPointF quer(-richtung.y(), richtung.x());
    const QPointF basis = an - 5 * richtung;
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygonF{an, basis + 3 * quer, basis - 3 * quer});
    p.setBrush(Qt::NoBrush);
  };
  for (const TDABildPlan::TPfeil& pfeil : plan.Pfeile) {
    const QRectF von = kasten(pfeil.Von), nach = kasten(pfeil.Nach);
    const QString text = QString("%1 %2").arg(pfeil.Anzahl).arg(pfeil.Sieger ? 'V' : 'D');
    if (pfeil.Bahn == 0) {
      // Between neighbours: straight up or down near the right end, the count beside it.
      const bool hoch = pfeil.Nach < pfeil.Von;
      const qreal x = von.right() - 11;
      const qreal y1 = hoch ? von.top() : von.bottom();
      const qreal y2 = hoch ? nach.bottom() : nach.top();
      p.drawLine(QPointF(x, y1), QPointF(x, y2 + (hoch ? 5 : -5)));
      spitze(QPointF(x, y2), QPointF(0, hoch ? -1 : 1));
      p.drawText(QRectF(von.left(), std::min(y1, y2), x - 4 - von.left(), std::abs(y2 - y1)),
                 Qt::AlignRight | Qt::AlignVCenter, text);
      continue;
    }
    // A long feed leaves the box sideways, runs down or up its lane and enters the other box from the side.
    const bool linksSeite = !pfeil.Sieger;
    const qreal kante = linksSeite ? von.left() : von.right();
    const qreal bahn = kante + (linksSeite ? -1 : 1) * pfeil.Bahn * BahnAbstand;
    const qreal ya = von.center().y(), yb = nach.center().y();
    const qreal vorSpitze = kante + (linksSeite ? -5 : 5);
    p.drawPolyline(QPolygonF{QPointF(kante, ya), QPointF(bahn, ya), QPointF(bahn, yb), QPointF(vorSpitze, yb)});
    spitze(QPointF(kante, yb), QPointF(linksSeite ? 1 : -1, 0));
    p.save();
    // Upright along the lane, just right of it.
    p.translate(bahn + 9.5, (ya + yb) / 2);
    p.rotate(-90);
    p.drawText(QRectF(-30, -9, 60, 9), Qt::AlignCenter, text);
    p.restore();
  }
  p.setPen(QPen(QColor(0, 255, 0), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  for (char buchstabe : komplett) {
    const QRect knopf = plan.Knopf(buchstabe);
    if (knopf.isEmpty()) continue;
    // The mark stands in the 14 pixels above the button's left end.
    const QPointF ecke(knopf.x() - 3, std::max(0, knopf.y() - 14));
    QPainterPath haken(ecke + QPointF(2, 7));
    haken.lineTo(ecke + QPointF(6, 11.5));
    haken.lineTo(ecke + QPointF(13, 1.5));
    p.drawPath(haken);
  }
  return bild;
}
