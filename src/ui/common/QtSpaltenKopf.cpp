#include "ui/common/QtSpaltenKopf.h"

#include <QStandardItemModel>

QHeaderView* SpaltenKopfAnlegen(QWidget* eltern, const std::vector<TKopfSektion>& sektionen) {
  auto* kopf = new QHeaderView(Qt::Horizontal, eltern);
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
  kopf->setFixedWidth(KopfBreite(kopf));
  kopf->setFixedHeight(kopf->sizeHint().height());
  return kopf;
}

std::vector<TSpalte> Spaltentabelle(const QHeaderView* kopf, int ersteKuerzer) {
  std::vector<TSpalte> spalten;
  int x = 0;
  for (int i = 0; i < kopf->count(); ++i) {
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
