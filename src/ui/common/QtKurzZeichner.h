#pragma once

#include <QStyledItemDelegate>

// Draws cells as the style does, which shortens a long text with "…", and
// shows the full text as a tooltip where it was shortened.
class TQtKurzZeichner : public QStyledItemDelegate {
  Q_OBJECT
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  bool helpEvent(QHelpEvent* ereignis, QAbstractItemView* sicht, const QStyleOptionViewItem& option,
                 const QModelIndex& index) override;
};
