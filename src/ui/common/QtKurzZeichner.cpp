/*
 * Gives a styled item delegate a tooltip only where the style has shortened a cell's text.
 * helpEvent rebuilds the cell's style option and asks the style for the text rectangle. It trims
 * the text margin and then lets KurzTipp compare the text's width in the cell font with that room.
 */
#include "ui/common/QtKurzZeichner.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>

#include "ui/common/QtKurzText.h"

bool TQtKurzZeichner::helpEvent(QHelpEvent* ereignis, QAbstractItemView* sicht, const QStyleOptionViewItem& option,
                                const QModelIndex& index) {
  if (!ereignis || !sicht || ereignis->type() != QEvent::ToolTip)
    return QStyledItemDelegate::helpEvent(ereignis, sicht, option, index);
  QStyleOptionViewItem zelle(option);
  // Without initStyleOption the copy lacks the cell's text and font, so no text would ever count
  // as shortened.
  initStyleOption(&zelle, index);
  const QWidget* widget = zelle.widget;
  QStyle* stil = widget ? widget->style() : QApplication::style();
  QRect platz = stil->subElementRect(QStyle::SE_ItemViewItemText, &zelle, widget);
  // The margin the style keeps on either side of a cell's text.
  const int rand = stil->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
  platz.adjust(rand, 0, -rand, 0);
  // A pointer outside the text room also hides an open tooltip; the event is taken in every case.
  if (!KurzTipp(*ereignis, *sicht, platz, zelle.font, zelle.text)) QToolTip::hideText();
  return true;
}
