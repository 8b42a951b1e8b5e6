#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>

class QAbstractItemView;

// What a list paints and shows as a tooltip, as the operator sees it.

// The texts the list's rows paint, in painting order.
QStringList GemalteTexte(QAbstractItemView& liste);
// The tooltip the list shows for the pointer resting at `bei` (viewport
// coordinates); empty when it shows none.
QString Tooltip(QAbstractItemView& liste, QPoint bei);

// A text too long for its room is painted shortened with "…", never whole,
// and its tooltip at `bei` holds it in full; `kurz` is a text of the same
// list that fits and is painted whole without a tooltip at `kurzBei`.
void KurzGezeigt(QAbstractItemView& liste, const QString& lang, QPoint bei, const QString& kurz, QPoint kurzBei);
