#pragma once

#include <QColor>

class QWidget;

namespace Farben {
inline const QColor Gruen(86, 172, 46);  // side panels, headers
inline const QColor Navy(0, 0, 128);
inline const QColor Silber(192, 192, 192);
inline const QColor Grau(128, 128, 128);
}  // namespace Farben

// Gives a widget a solid background and, optionally, a text colour.
void FlaecheFaerben(QWidget* widget, const QColor& hintergrund, const QColor& text = Qt::white);
