/*
 * Colours a widget's background and text through its palette; autofill makes that background
 * actually painted.
 */
#include "ui/common/QtFarben.h"

#include <QWidget>

void FlaecheFaerben(QWidget* widget, const QColor& hintergrund, const QColor& text) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, hintergrund);
  palette.setColor(QPalette::WindowText, text);
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}
