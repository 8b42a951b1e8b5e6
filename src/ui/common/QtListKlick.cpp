/*
 * Makes the item under a point current and emits clicked for it, then returns the cursor position.
 */
#include "ui/common/QtListKlick.h"

#include <QAbstractItemView>
#include <QCursor>

QPoint ListKlick(QAbstractItemView* liste, int x, int y) {
  QModelIndex index = liste->indexAt(QPoint(x, y));
  // Empty space under the point changes nothing, but the position is still returned.
  if (index.isValid()) {
    liste->setCurrentIndex(index);
    emit liste->clicked(index);
  }
  return QCursor::pos();
}
