/*
 * Paints the cells of one column of the bout list, in one of three ways chosen when the delegate
 * is built: the bout number, the fencer, or the result. Row heights, positions and red marks come
 * from the TFGefechtSpalte, and fencer data from the read model of the state. paint and helpEvent
 * lay out the fencer's name and origin with the same constants and fonts. That is why a tooltip
 * appears only over a text that was shortened.
 */
#include "ui/elimination/QtGefechtZeichner.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include "model/lesen/Lesemodell.h"
#include "model/state/Zustand.h"
#include "ui/common/QtFarben.h"
#include "ui/common/QtKurzText.h"
#include "ui/common/QtText.h"
#include "ui/elimination/TFGefechtSpalte.h"

namespace {

const QColor Blau(0, 0, 255);
const QColor DunkelRot(150, 0, 0);

constexpr int NameLinks = 27;     // name and origin, right of the start number
constexpr int HerkunftOben = 14;  // the origin below the name

// The room of a text whose top left corner stands at (x, y): up to the right end of the row.
QRect PlatzBei(const QRect& zeile, int x, int y) { return QRect(x, y, zeile.right() - x + 1, zeile.bottom() - y + 1); }

// Draws text left and top aligned, shortened with an ellipsis where it reaches the row's right
// end. Example: in a row of 100 by 20 at the origin, x 27 and y 14 give a room 73 wide and 6 high.
void TextBei(QPainter& p, const QRect& zeile, int x, int y, const QString& text) {
  KurzText(p, PlatzBei(zeile, x, y), Qt::AlignLeft | Qt::AlignTop, text);
}

}  // namespace

// Keeps references to the state and the column, so both must outlive the delegate.
TQtGefechtZeichner::TQtGefechtZeichner(const TZustand& zustand, const TFGefechtSpalte& spalte, Art art, QObject* eltern)
    : QStyledItemDelegate(eltern), z_(zustand), spalte_(spalte), art_(art) {}

// The fonts are built anew on each call. helpEvent measures with the same functions that painting
// uses, which keeps tooltip and drawn text in step.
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
  // A number cell is twice as high as a fencer row, because a bout takes two fencer rows.
  return {1, art_ == Art::Nummer ? 2 * zeile : zeile};
}

void TQtGefechtZeichner::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  p->save();
  // The clip keeps every line and text inside its own cell.
  p->setClipRect(option.rect);
  // Only the number and result cells use the display text; the fencer is found through the row.
  const QString text = index.data(Qt::DisplayRole).toString();
  switch (art_) {
    case Art::Nummer:
      Nummer(*p, option.rect, text);
      break;
    case Art::Fechter:
      Fechter(*p, option.rect, index.row());
      break;
    case Art::Ergebnis:
      // Selection changes only how a result is coloured.
      Ergebnis(*p, option.rect, index.row(), text, option.state & QStyle::State_Selected);
      break;
  }
  p->restore();
}

void TQtGefechtZeichner::Nummer(QPainter& p, const QRect& r, const QString& text) const {
  p.fillRect(r, Qt::white);
  p.setPen(Qt::black);
  // Only the bottom and right edges get a line.
  p.drawPolyline(QPolygon({r.bottomLeft(), r.bottomRight(), r.topRight()}));
  p.setFont(NummerSchrift());
  p.setPen(Blau);
  // The number's vertical place comes from the column's measurements.
  p.drawText(QRect(r.left(), r.top() + spalte_.Masse().NummerY, r.width(), r.height()), Qt::AlignHCenter | Qt::AlignTop,
             text);
}

void TQtGefechtZeichner::Fechter(QPainter& p, const QRect& r, int zeile) const {
  p.fillRect(r, Qt::white);
  p.setPen(Farben::Silber);
  // The silver divider separates the start number from the name.
  p.drawLine(r.left() + 25, r.top(), r.left() + 25, r.bottom());
  // Each bout is closed by a black line under its second fencer.
  p.setPen(zeile % 2 == 1 ? QColor(Qt::black) : Farben::Silber);
  p.drawLine(r.bottomLeft(), r.bottomRight());
  // Looks up the fencer of this row; without one the placeholder text is drawn in place of a name.
  const TLeseZeile* t = Lesemodell(z_).Suche(spalte_.Fechter(zeile));
  p.setPen(Blau);
  if (!t) {
    p.setFont(FechterSchrift(false));
    TextBei(p, r, r.left() + NameLinks, r.top() + 2, "  - kampflos -");
    return;
  }
  p.setFont(FechterSchrift(false));
  p.setPen(Farben::Grau);
  // A fencer without a start number shows none, not "0".
  const QString snr = t->SNR > 0 ? QString::number(t->SNR) : QString();
  // The start number is centred in the 24 pixels left of the divider.
  p.drawText(QRect(r.left(), r.top() + 2, 24, r.height() - 2), Qt::AlignHCenter | Qt::AlignTop, snr);
  p.setPen(Blau);
  // The origin is drawn only when the column's measurements make room for it.
  if (spalte_.Masse().Herkunft)
    TextBei(p, r, r.left() + NameLinks, r.top() + HerkunftOben, AusAnsi(t->Herkunft));
  p.setFont(FechterSchrift(true));
  // The name is drawn last, in bold, near the top of the row.
  TextBei(p, r, r.left() + NameLinks, r.top() + 1, AusAnsi(t->Name(TNamenForm::NameGross)));
}

bool TQtGefechtZeichner::helpEvent(QHelpEvent* ereignis, QAbstractItemView* sicht, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) {
  // Only the fencer column has tooltips of its own; the others keep the default behaviour.
  if (art_ != Art::Fechter || !ereignis || !sicht || ereignis->type() != QEvent::ToolTip)
    return QStyledItemDelegate::helpEvent(ereignis, sicht, option, index);
  const QRect& r = option.rect;
  // The rooms below repeat those of Fechter, so a change to one must be made in the other too.
  if (const TLeseZeile* t = Lesemodell(z_).Suche(spalte_.Fechter(index.row()))) {
    QRect name = PlatzBei(r, r.left() + NameLinks, r.top() + 1);
    if (spalte_.Masse().Herkunft) {
      // With an origin below, the name's room ends just above it, so the rooms do not overlap.
      // Example: for a row top of 0 the name covers rows 1 to 13 and the origin starts at 14.
      name.setBottom(r.top() + HerkunftOben - 1);
      // True means the pointer was over the origin, so its tooltip is already settled.
      if (KurzTipp(*ereignis, *sicht, PlatzBei(r, r.left() + NameLinks, r.top() + HerkunftOben), FechterSchrift(false),
                   AusAnsi(t->Herkunft)))
        return true;
    }
    if (KurzTipp(*ereignis, *sicht, name, FechterSchrift(true), AusAnsi(t->Name(TNamenForm::NameGross)))) return true;
  }
  // Reached with no fencer or with the pointer over neither text; the event is still consumed.
  QToolTip::hideText();
  return true;
}

void TQtGefechtZeichner::Ergebnis(QPainter& p, const QRect& r, int zeile, const QString& text, bool gewaehlt) const {
  // A selected result shows in inverted colours, as a highlight does; an
  // impossible pair is red, darker where it is selected.
  const bool rot = spalte_.Rot(zeile);
  p.fillRect(r, rot ? (gewaehlt ? DunkelRot : QColor(Qt::red)) : gewaehlt ? Farben::Navy : Farben::Silber);
  // Odd rows, the second fencer of a bout, get a black line; the others get a grey one.
  p.setPen(zeile % 2 == 1 ? QColor(Qt::black) : Farben::Grau);
  p.drawLine(r.bottomLeft(), r.bottomRight());
  // A result starting with V is bold.
  p.setFont(ErgebnisSchrift(text.startsWith('V')));
  p.setPen(gewaehlt || rot ? Qt::white : Qt::black);
  // A result is short: cut at the row's end rather than shortened to "V…".
  p.drawText(PlatzBei(r, r.left() + 2, r.top() + spalte_.Masse().ErgebnisY), Qt::AlignLeft | Qt::AlignTop, text);
}
