#pragma once

#include <QStyledItemDelegate>

class TFAufAb;
class TZustand;

// Draws one row of the pass ranking from the state: place, start number,
// name with the club below it, the pool figures and the index.
class TQtAufAbZeile : public QStyledItemDelegate {
 public:
  TQtAufAbZeile(const TZustand& zustand, const TFAufAb& sicht, QObject* eltern)
      : QStyledItemDelegate(eltern), zustand_(zustand), sicht_(sicht) {}
  void paint(QPainter* maler, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override;

  static constexpr int Hoehe = 28;

 private:
  const TZustand& zustand_;
  const TFAufAb& sicht_;
};
