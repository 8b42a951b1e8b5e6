#include "ui/elimination/QtGefechtZeichner.h"

#include <QPainter>

#include "model/state/Zustand.h"
#include "ui/common/QtFarben.h"
#include "ui/common/QtText.h"
#include "ui/elimination/TFGefechtSpalte.h"

namespace {

const QColor Blau(0, 0, 255);
const QColor DunkelRot(150, 0, 0);

// Text whose top left corner stands at (x, y), cut at the right end of the row.
void TextBei(QPainter& p, const QRect& zeile, int x, int y, const QString& text) {
  p.drawText(QRect(x, y, zeile.right() - x + 1, zeile.bottom() - y + 1), Qt::AlignLeft | Qt::AlignTop, text);
}

}  // namespace

TQtGefechtZeichner::TQtGefechtZeichner(TZustand& zustand, const TFGefechtSpalte& spalte, Art art, QObject* eltern)
    : QStyledItemDelegate(eltern), z_(zustand), spalte_(spalte), art_(art) {}

QFont TQtGefechtZeichner::NummerSchrift() {
  QFont f;
  f.setPixelSize(13);
  f.setBold(true);
  return f;
}

QFont TQtGefechtZeichner::FechterSchrift(bool fett) {
  QFont f;
  f.setPixelSize(11);
  f.setBold(fett);
  return f;
}

QFont TQtGefechtZeichner::ErgebnisSchrift(bool fett) { return FechterSchrift(fett); }

QSize TQtGefechtZeichner::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
  const int zeile = spalte_.Masse().Zeile;
  return {1, art_ == Art::Nummer ? 2 * zeile : zeile};
}

void TQtGefechtZeichner::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  p->save();
  p->setClipRect(option.rect);
  const QString text = index.data(Qt::DisplayRole).toString();
  switch (art_) {
    case Art::Nummer:
      Nummer(*p, option.rect, text);
      break;
    case Art::Fechter:
      Fechter(*p, option.rect, index.row());
      break;
    case Art::Ergebnis:
      Ergebnis(*p, option.rect, index.row(), text, option.state & QStyle::State_Selected);
      break;
  }
  p->restore();
}

void TQtGefechtZeichner::Nummer(QPainter& p, const QRect& r, const QString& text) const {
  p.fillRect(r, Qt::white);
  p.setPen(Qt::black);
  p.drawPolyline(QPolygon({r.bottomLeft(), r.bottomRight(), r.topRight()}));
  p.setFont(NummerSchrift());
  p.setPen(Blau);
  p.drawText(QRect(r.left(), r.top() + spalte_.Masse().NummerY, r.width(), r.height()), Qt::AlignHCenter | Qt::AlignTop,
             text);
}

void TQtGefechtZeichner::Fechter(QPainter& p, const QRect& r, int zeile) const {
  p.fillRect(r, Qt::white);
  p.setPen(Farben::Silber);
  p.drawLine(r.left() + 25, r.top(), r.left() + 25, r.bottom());
  // Each bout is closed by a black line under its second fencer.
  p.setPen(zeile % 2 == 1 ? QColor(Qt::black) : Farben::Silber);
  p.drawLine(r.bottomLeft(), r.bottomRight());
  const TTeiln* t = z_.SucheTeiln(spalte_.Fechter(zeile));
  p.setPen(Blau);
  if (!t) {
    p.setFont(FechterSchrift(false));
    TextBei(p, r, r.left() + 27, r.top() + 2, "  - kampflos -");
    return;
  }
  p.setFont(FechterSchrift(false));
  p.setPen(Farben::Grau);
  const QString snr = QString::number(t->SNR);
  p.drawText(QRect(r.left(), r.top() + 2, 24, r.height() - 2), Qt::AlignHCenter | Qt::AlignTop, snr);
  p.setPen(Blau);
  if (spalte_.Masse().Herkunft) TextBei(p, r, r.left() + 27, r.top() + 14, AusAnsi(z_.TeilnHerkunft()));
  p.setFont(FechterSchrift(true));
  TextBei(p, r, r.left() + 27, r.top() + 1, AusAnsi(z_.TeilnName()));
}

void TQtGefechtZeichner::Ergebnis(QPainter& p, const QRect& r, int zeile, const QString& text, bool gewaehlt) const {
  // A selected result shows in inverted colours, as a highlight does; an
  // impossible pair is red, darker where it is selected.
  const bool rot = spalte_.Rot(zeile);
  p.fillRect(r, rot ? (gewaehlt ? DunkelRot : QColor(Qt::red)) : gewaehlt ? Farben::Navy : Farben::Silber);
  p.setPen(zeile % 2 == 1 ? QColor(Qt::black) : Farben::Grau);
  p.drawLine(r.bottomLeft(), r.bottomRight());
  p.setFont(ErgebnisSchrift(text.startsWith('V')));
  p.setPen(gewaehlt || rot ? Qt::white : Qt::black);
  TextBei(p, r, r.left() + 2, r.top() + spalte_.Masse().ErgebnisY, text);
}
