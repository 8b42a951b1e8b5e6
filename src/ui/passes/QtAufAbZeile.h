#pragma once

#include <QStyledItemDelegate>

class TFAufAb;
class TZustand;
struct TLeseZeile;

// Draws one row of the pass ranking from the state: place, start number,
// name with the club below it, the pool figures and the index.
class TQtAufAbZeile : public QStyledItemDelegate {
 public:
  TQtAufAbZeile(const TZustand& zustand, const TFAufAb& sicht, QObject* eltern)
      : QStyledItemDelegate(eltern), zustand_(zustand), sicht_(sicht) {}
  void paint(QPainter* maler, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override;
  // A name or club shortened in its cell shows in full as a tooltip.
  bool helpEvent(QHelpEvent* ereignis, QAbstractItemView* sicht, const QStyleOptionViewItem& option,
                 const QModelIndex& index) override;

  static constexpr int Hoehe = 28;

 private:
  static constexpr int VereinVersatz = 12;  // the club below the name
  // Where the text of a cell stands, versatz pixels below its top.
  QRect Platz(const QRect& zeile, size_t spalte, int versatz) const;
  static QString Name(const TLeseZeile& t);
  static QString Verein(const TLeseZeile& t);
  const TLeseZeile* Teilnehmer(const QModelIndex& index) const;

  const TZustand& zustand_;
  const TFAufAb& sicht_;
};
