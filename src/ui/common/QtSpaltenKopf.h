#pragma once

#include <QHeaderView>
#include <QString>
#include <functional>
#include <vector>

// The header of an owner-drawn list: fixed sections whose widths give the
// column table the list draws its cells by.
struct TSpalte {
  int X = 0;
  int Breite = 0;
};

struct TKopfSektion {
  QString Titel;
  int Breite;
  Qt::Alignment Ausrichtung = Qt::AlignLeft | Qt::AlignVCenter;
};

QHeaderView* SpaltenKopfAnlegen(QWidget* eltern, const std::vector<TKopfSektion>& sektionen);
// x offset = sum of the widths before; the first column is `ersteKuerzer` narrower.
std::vector<TSpalte> Spaltentabelle(const QHeaderView* kopf, int ersteKuerzer);
int KopfBreite(const QHeaderView* kopf);
// Ctrl+1 … Ctrl+9 anywhere in `bereich` sort as a click on the first … ninth
// column does; each column's tooltip names its key.
void SortierTastenAnlegen(QHeaderView* kopf, QWidget* bereich, const std::function<void(int spalte)>& sortieren);
