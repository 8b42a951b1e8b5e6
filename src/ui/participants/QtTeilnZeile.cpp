/*
 * Paints and handles one row of the participant list as an item delegate. Each row's display text
 * is a participant ID, which Teilnehmer resolves through the read model to the record whose fields
 * fill six cells. The geometry comes from SpaltenSetzen, and paint indexes spalten_ by cell
 * number, so six columns must be set before painting. The check box on the left is drawn by the
 * style and flipped by editorEvent through the model's CheckStateRole. helpEvent reuses Texte,
 * Zelle and Schrift, so tooltips test the same rectangles and fonts that paint drew with.
 */
#include "ui/participants/QtTeilnZeile.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "model/lesen/Lesemodell.h"
#include "model/state/Zustand.h"
#include "ui/common/QtFarben.h"
#include "ui/common/QtKurzText.h"
#include "ui/common/QtText.h"

// A 13-pixel square one pixel in from the row's left edge, centred vertically: in an 18-pixel row
// its top lies (18 - 13) / 2 = 2 pixels below the row's top, by integer division.
QRect TQtTeilnZeile::Kasten(const QRect& zeile) {
  const int seite = 13;
  return QRect(zeile.left() + 1, zeile.top() + (zeile.height() - seite) / 2, seite, seite);
}

// The width reaches the right edge of the last column plus the check box room: a last column at X
// 400 with width 32 gives 17 + 400 + 32 = 449. With no columns set, only the height is given.
QSize TQtTeilnZeile::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
  if (spalten_.empty()) return QSize(0, Hoehe);
  const TSpalte& letzte = spalten_.back();
  return QSize(KastenBreite + letzte.X + letzte.Breite, Hoehe);
}

void TQtTeilnZeile::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const QRect& r = option.rect;
  bool gewaehlt = option.state & QStyle::State_Selected;
  painter->save();
  painter->fillRect(r, option.palette.brush(gewaehlt ? QPalette::Highlight : QPalette::Base));
  painter->setPen(Farben::Silber);
  painter->drawLine(r.left(), r.bottom(), r.right(), r.bottom());

  QStyleOptionViewItem kasten(option);
  kasten.rect = Kasten(r);
  // The copied option may carry other check or focus bits, so they are cleared and only this
  // item's own check state is set, with no focus frame on the box.
  kasten.state &= ~(QStyle::State_On | QStyle::State_Off | QStyle::State_HasFocus);
  kasten.state |= index.data(Qt::CheckStateRole).toInt() == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
  const QWidget* liste = option.widget;
  // Without a view widget, the application style draws the box.
  QStyle* stil = liste ? liste->style() : QApplication::style();
  stil->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &kasten, painter, liste);

  const TLeseZeile* t = Teilnehmer(index);
  // An ID that finds no record leaves only the background, the bottom line and the box; restore
  // balances the save above.
  if (!t) {
    painter->restore();
    return;
  }
  const std::array<QString, 6> texte = Texte(*t, index.row());
  // Selected items show every text colour inverted against the highlight.
  auto farbe = [gewaehlt](QColor c) { return gewaehlt ? QColor(c.red() ^ 255, c.green() ^ 255, c.blue() ^ 255) : c; };
  for (size_t i = 0; i < texte.size(); ++i) {
    painter->setFont(Schrift(option, i));
    // Only the name cell is blue; inverted on selection, blue (0,0,255) becomes yellow (255,255,0)
    // and black becomes white.
    painter->setPen(farbe(i == 2 ? QColor(Qt::blue) : QColor(Qt::black)));
    const QRect zelle = Zelle(r, i);
    KurzText(*painter, zelle, Qt::AlignLeft | Qt::AlignTop, texte[i]);
    painter->setPen(Farben::Silber);
    // The separator stands one pixel right of the cell and spans the full row height.
    int x = zelle.right() + 1;
    painter->drawLine(x, r.top(), x, r.top() + Hoehe - 1);
  }
  painter->restore();
}

const TLeseZeile* TQtTeilnZeile::Teilnehmer(const QModelIndex& index) const {
  // A display text that cannot be converted to ANSI is searched as an empty ID.
  return Lesemodell(Z).Suche(NachAnsi(index.data(Qt::DisplayRole).toString()).value_or(std::string()));
}

std::array<QString, 6> TQtTeilnZeile::Texte(const TLeseZeile& t, int zeile) {
  // A start number or ranking place of 0 leaves its cell empty rather than showing 0.
  auto zahl = [](int32_t n) { return n == 0 ? QString() : " " + QString::number(n); };
  return {" " + QString::number(zeile + 1), zahl(t.SNR),        " " + AusAnsi(t.Name()),
          " " + AusAnsi(t.Nation),          " " + AusAnsi(t.Verein), zahl(t.RLPlatz)};
}

QRect TQtTeilnZeile::Zelle(const QRect& zeile, size_t spalte) const {
  const TSpalte& s = spalten_[spalte];
  // With a row at x 0 and a column at X 0 of width 49, the cell starts at 0 + 17 - 2 + 0 + 2 = 17
  // with width 48, so its separator falls at 65.
  return QRect(TextLinks(zeile) + s.X + 2, zeile.top() + 2, s.Breite - 1, Hoehe - 2);
}

QFont TQtTeilnZeile::Schrift(const QStyleOptionViewItem& option, size_t spalte) {
  QFont schrift = option.font;
  // Start number and name are bold.
  schrift.setBold(spalte == 1 || spalte == 2);
  return schrift;
}

bool TQtTeilnZeile::helpEvent(QHelpEvent* ereignis, QAbstractItemView* sicht, const QStyleOptionViewItem& option,
                              const QModelIndex& index) {
  const TLeseZeile* t = Teilnehmer(index);
  // Columns are needed for all six cells before Zelle may index them, so fewer than six falls back
  // to the base handling, as do other events and unknown IDs.
  if (!ereignis || !sicht || ereignis->type() != QEvent::ToolTip || !t || spalten_.size() < 6)
    return QStyledItemDelegate::helpEvent(ereignis, sicht, option, index);
  const std::array<QString, 6> texte = Texte(*t, index.row());
  for (size_t i = 0; i < texte.size(); ++i)
    if (KurzTipp(*ereignis, *sicht, Zelle(option.rect, i), Schrift(option, i), texte[i])) return true;
  // Over no cell, any tooltip still showing is hidden, and the event still counts as handled.
  QToolTip::hideText();
  return true;
}

bool TQtTeilnZeile::editorEvent(QEvent* ereignis, QAbstractItemModel* modell, const QStyleOptionViewItem& option,
                                const QModelIndex& index) {
  // Only checkable items react, and returning false leaves every other event to the view.
  if (!(index.flags() & Qt::ItemIsUserCheckable)) return false;
  switch (ereignis->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease: {
      auto* maus = static_cast<QMouseEvent*>(ereignis);
      // The click area is the left strip, KastenBreite wide and the full row high.
      QRect bereich(option.rect.left(), option.rect.top(), KastenBreite, option.rect.height());
      if (maus->button() != Qt::LeftButton || !bereich.contains(maus->position().toPoint())) return false;
      // Press and double-click in the strip are consumed without effect; only the release flips
      // the state.
      if (ereignis->type() != QEvent::MouseButtonRelease) return true;
      break;
    }
    case QEvent::KeyPress: {
      int taste = static_cast<QKeyEvent*>(ereignis)->key();
      if (taste != Qt::Key_Space && taste != Qt::Key_Select) return false;
      break;
    }
    default:
      return false;
  }
  // The state is flipped by writing its opposite through the model. The result is whether the
  // model took it, and in a QListWidget that write raises itemChanged.
  bool an = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
  return modell->setData(index, an ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}
