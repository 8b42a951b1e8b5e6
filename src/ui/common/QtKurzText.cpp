/*
 * Draws single-line texts shortened to a given width and decides their tooltips. KurzText uses the
 * painter's font, while KurzTipp measures through Gekuerzt with the font it is given. Both must
 * get the same font and room, or the tooltip and the shortened text disagree.
 */
#include "ui/common/QtKurzText.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

void KurzText(QPainter& p, const QRect& platz, int ausrichtung, const QString& text) {
  const QString kurz = p.fontMetrics().elidedText(text, Qt::ElideRight, platz.width());
  p.drawText(platz, ausrichtung | Qt::TextSingleLine, kurz);
}

bool Gekuerzt(const QFont& schrift, const QString& text, int breite) {
  // A text exactly as wide as the room still counts as fitting.
  return QFontMetrics(schrift).horizontalAdvance(text) > breite;
}

bool KurzTipp(const QHelpEvent& ereignis, QAbstractItemView& sicht, const QRect& platz, const QFont& schrift,
              const QString& text) {
  // Outside the room nothing is shown or hidden, so the caller can try another room with the same
  // event.
  if (!platz.contains(ereignis.pos())) return false;
  if (Gekuerzt(schrift, text, platz.width()))
    QToolTip::showText(ereignis.globalPos(), text.trimmed(), sicht.viewport(), platz);
  else
    QToolTip::hideText();
  return true;
}
