#pragma once

#include <QStyledItemDelegate>

class TFGefechtSpalte;
class TZustand;

// Draws the rows of one list of a bout column: bout numbers, fencers with
// start number and name, or results.
class TQtGefechtZeichner : public QStyledItemDelegate {
 public:
  enum class Art { Nummer, Fechter, Ergebnis };

  TQtGefechtZeichner(const TZustand& zustand, const TFGefechtSpalte& spalte, Art art, QObject* eltern);

  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  // A fencer's name or origin shortened in its row shows in full as a tooltip.
  bool helpEvent(QHelpEvent* ereignis, QAbstractItemView* sicht, const QStyleOptionViewItem& option,
                 const QModelIndex& index) override;

  // The fonts of the lists.
  static QFont NummerSchrift();
  static QFont FechterSchrift(bool fett);
  static QFont ErgebnisSchrift(bool fett);

 private:
  void Nummer(QPainter& p, const QRect& r, const QString& text) const;
  void Fechter(QPainter& p, const QRect& r, int zeile) const;
  void Ergebnis(QPainter& p, const QRect& r, int zeile, const QString& text, bool gewaehlt) const;

  const TZustand& z_;
  const TFGefechtSpalte& spalte_;
  const Art art_;
};
