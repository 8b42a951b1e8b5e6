#pragma once

#include <QPoint>

class QAbstractItemView;

// Selects the item under (x, y) of the list as a left click there would and
// returns the pointer position in screen coordinates, for a context menu.
QPoint ListKlick(QAbstractItemView* liste, int x, int y);
