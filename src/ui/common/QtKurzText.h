#pragma once

#include <QRect>
#include <QString>

class QAbstractItemView;
class QFont;
class QHelpEvent;
class QPainter;

// Texts drawn into a row of an owner-drawn list never run into the next
// cell: where the room ends they are shortened with "…", and the full text
// is the tooltip of that place.

// Draws the text into platz with the painter's font, shortened where it does not fit.
void KurzText(QPainter& p, const QRect& platz, int ausrichtung, const QString& text);
// Whether the text in this font is shortened in a room this wide.
bool Gekuerzt(const QFont& schrift, const QString& text, int breite);
// For a delegate's helpEvent: shows the full text while the pointer is over
// platz and the text is shortened there, else no tooltip. True when the
// pointer was over platz.
bool KurzTipp(const QHelpEvent& ereignis, QAbstractItemView& sicht, const QRect& platz, const QFont& schrift,
              const QString& text);
