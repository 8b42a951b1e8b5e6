/*
 * Paints each line of the pool view's list with TBlattZeichner; every line is ZeilenHoehe high,
 * and the sheet's x coordinates are shifted to the line's left edge.
 */
#include "ui/pools/QtRundenZeile.h"

#include <QPainter>

#include "ui/pools/QtBlattZeichner.h"
#include "ui/pools/TFRunden.h"

QSize TQtRundenZeile::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const { return {0, ZeilenHoehe}; }

void TQtRundenZeile::paint(QPainter* maler, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const QRect r = option.rect;
  const bool gewaehlt = option.state & QStyle::State_Selected;
  const int zeile = index.row();
  if (zeile > sicht_.Blatt().n()) return;
  maler->save();
  // Lines after the first leave their top pixel alone, where the line above drew its bottom
  // border.
  maler->fillRect(zeile > 0 ? r.adjusted(0, 1, 0, 0) : r,
                  gewaehlt ? option.palette.highlight() : option.palette.base());
  maler->setPen(gewaehlt ? QColor(Qt::yellow) : QColor(Qt::blue));
  maler->translate(r.left(), 0);
  TBlattZeichner zeichner(*maler, sicht_.Blatt(), zustand_);
  if (zeile == 0) {
    maler->translate(0, r.top());
    zeichner.ZeichneKopfzeile(sicht_.TableauNr());
  } else {
    zeichner.ZeichneNamen(zeile, r.top());
    zeichner.ZeichneZeile(zeile, r.top());
  }
  maler->restore();
}
