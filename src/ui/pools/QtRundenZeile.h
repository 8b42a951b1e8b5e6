#pragma once

#include <QStyledItemDelegate>

class TFRunden;
class TZustand;

// One line of the pool view's list: line 0 the sheet header, line i the name
// part and the result cells of fencer i.
class TQtRundenZeile : public QStyledItemDelegate {
 public:
  TQtRundenZeile(TZustand& zustand, const TFRunden& sicht, QObject* eltern)
      : QStyledItemDelegate(eltern), zustand_(zustand), sicht_(sicht) {}
  void paint(QPainter* maler, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override;

 private:
  TZustand& zustand_;
  const TFRunden& sicht_;
};
