#pragma once

#include <QStyledItemDelegate>
#include <array>

class TZustand;

// One cell column of the participant list: x offset and width from the
// start of the item's text area.
struct TSpalte {
  int X = 0;
  int Breite = 0;
};
using TSpaltenTabelle = std::array<TSpalte, 6>;

// Draws a participant list item from the record its ID names: the presence
// box, then six cells with silver lines. Items are 18 pixels high.
class TQtTeilnZeile : public QStyledItemDelegate {
  Q_OBJECT
 public:
  static constexpr int Hoehe = 18;
  static constexpr int KastenBreite = 17;  // room of the check box, taken from the first column

  TQtTeilnZeile(TZustand& zustand, QObject* eltern) : QStyledItemDelegate(eltern), Z(zustand) {}

  // The first column gives the check box its room; the others follow on.
  static TSpaltenTabelle Tabelle(const std::array<int, 6>& kopfBreiten);
  void SpaltenSetzen(const TSpaltenTabelle& spalten) { spalten_ = spalten; }

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  bool editorEvent(QEvent* ereignis, QAbstractItemModel* modell, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

 private:
  // Left edge of the cells: with their 2 pixels of inset the lines meet the header's.
  static int TextLinks(const QRect& zeile) { return zeile.left() + KastenBreite - 2; }
  static QRect Kasten(const QRect& zeile);

  TZustand& Z;
  TSpaltenTabelle spalten_{};
};
