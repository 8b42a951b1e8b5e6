/*
 * Builds a fixed, clickable horizontal header for an owner-drawn list and derives the list's
 * column geometry from its section sizes. The header reads titles and alignments from an item
 * model of its own that has no rows, and later the sort tooltips are stored there too.
 * Spaltentabelle and KopfBreite both read sectionSize, so they match the header only once its
 * sections are sized.
 */
#include "ui/common/QtSpaltenKopf.h"

#include <QShortcut>
#include <algorithm>
#include <QStandardItemModel>

QHeaderView* SpaltenKopfAnlegen(QWidget* eltern, const std::vector<TKopfSektion>& sektionen) {
  auto* kopf = new QHeaderView(Qt::Horizontal, eltern);
  // The model has no rows and serves only as header data. Its parent is the header, which deletes
  // it.
  auto* modell = new QStandardItemModel(0, int(sektionen.size()), kopf);
  for (size_t i = 0; i < sektionen.size(); ++i) {
    modell->setHeaderData(int(i), Qt::Horizontal, sektionen[i].Titel);
    modell->setHeaderData(int(i), Qt::Horizontal, QVariant::fromValue(sektionen[i].Ausrichtung), Qt::TextAlignmentRole);
  }
  kopf->setModel(modell);
  kopf->setSectionsClickable(true);
  kopf->setHighlightSections(false);
  kopf->setStretchLastSection(false);
  kopf->setMinimumSectionSize(10);
  for (size_t i = 0; i < sektionen.size(); ++i) {
    kopf->setSectionResizeMode(int(i), QHeaderView::Fixed);
    kopf->resizeSection(int(i), sektionen[i].Breite);
  }
  // Fixed to the sum of the section widths, so the header's width never differs from its columns.
  kopf->setFixedWidth(KopfBreite(kopf));
  kopf->setFixedHeight(kopf->sizeHint().height());
  return kopf;
}

std::vector<TSpalte> Spaltentabelle(const QHeaderView* kopf, int ersteKuerzer) {
  std::vector<TSpalte> spalten;
  int x = 0;
  for (int i = 0; i < kopf->count(); ++i) {
    // Example: widths 100 and 50 with ersteKuerzer 20 give {0, 80} and {80, 50}.
    int breite = kopf->sectionSize(i) - (i == 0 ? ersteKuerzer : 0);
    spalten.push_back({x, breite});
    x += breite;
  }
  return spalten;
}

int KopfBreite(const QHeaderView* kopf) {
  int breite = 0;
  for (int i = 0; i < kopf->count(); ++i) breite += kopf->sectionSize(i);
  return breite;
}

void SortierTastenAnlegen(QHeaderView* kopf, QWidget* bereich, const std::function<void(int spalte)>& sortieren) {
  // Only the first nine columns get a key, one per digit 1 to 9.
  for (int i = 0; i < std::min(kopf->count(), 9); ++i) {
    const QKeySequence taste(Qt::CTRL | Qt::Key(Qt::Key_1 + i));
    auto* kurz = new QShortcut(taste, bereich);
    kurz->setContext(Qt::WidgetWithChildrenShortcut);
    // The lambda holds its own copy of sortieren, so the caller's function object need not outlive
    // this call.
    QObject::connect(kurz, &QShortcut::activated, bereich, [sortieren, i] { sortieren(i); });
    const QString titel = kopf->model()->headerData(i, Qt::Horizontal).toString();
    kopf->model()->setHeaderData(
        i, Qt::Horizontal,
        QString("Nach „%1“ sortieren: Klick oder Strg+%2").arg(titel).arg(i + 1),
        Qt::ToolTipRole);
  }
}
