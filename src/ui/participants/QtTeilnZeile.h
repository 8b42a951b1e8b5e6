#pragma once

#include <QStyledItemDelegate>
#include <array>
#include <vector>

#include "ui/common/QtSpaltenKopf.h"

class TZustand;
struct TLeseZeile;

// Draws a participant list item from the record its ID names: the presence
// box, then six cells with silver lines. Items are 18 pixels high.
class TQtTeilnZeile : public QStyledItemDelegate {
  Q_OBJECT
 public:
  static constexpr int Hoehe = 18;
  static constexpr int KastenBreite = 17;  // room of the check box, taken from the first column

  TQtTeilnZeile(const TZustand& zustand, QObject* eltern) : QStyledItemDelegate(eltern), Z(zustand) {}

  // The first column gives the check box its room (KastenBreite).
  void SpaltenSetzen(const std::vector<TSpalte>& spalten) { spalten_ = spalten; }

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  bool editorEvent(QEvent* ereignis, QAbstractItemModel* modell, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;
  // A text shortened in its cell shows in full as a tooltip.
  bool helpEvent(QHelpEvent* ereignis, QAbstractItemView* sicht, const QStyleOptionViewItem& option,
                 const QModelIndex& index) override;

 private:
  const TLeseZeile* Teilnehmer(const QModelIndex& index) const;
  // The six cells of a row: number, start number, name, nation, club, ranking place.
  static std::array<QString, 6> Texte(const TLeseZeile& t, int zeile);
  QRect Zelle(const QRect& zeile, size_t spalte) const;
  static QFont Schrift(const QStyleOptionViewItem& option, size_t spalte);
  // Left edge of the cells: with their 2 pixels of inset the lines meet the header's.
  static int TextLinks(const QRect& zeile) { return zeile.left() + KastenBreite - 2; }
  static QRect Kasten(const QRect& zeile);

  const TZustand& Z;
  std::vector<TSpalte> spalten_;
};
