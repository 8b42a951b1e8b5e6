/*
 * Holds the state and navigation references shared by all views and builds their common frame,
 * with the content beside a side panel.
 */
#include "ui/common/TFSicht.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ui/common/QtFarben.h"

TFSicht::TFSicht(TZustand& zustand, TNavigation& navigation, QWidget* eltern)
    : QWidget(eltern), Z(zustand), Nav(navigation) {}

QVBoxLayout* TFSicht::RahmenBauen(QLayout* inhalt) {
  FlaecheFaerben(this, Farben::Navy);
  // Call this once, because the view gets its own layout here.
  auto* aussen = new QHBoxLayout(this);
  aussen->setContentsMargins(0, 0, 0, 0);
  aussen->setSpacing(0);
  aussen->addLayout(inhalt, 1);
  seite_ = new QWidget(this);
  seite_->setObjectName("PanButt");
  // As wide as its longest caption needs, never narrower than the others.
  seite_->setMinimumWidth(SeitenBreite);
  // Fixed horizontally, and the content has stretch 1, so all extra width goes to the content.
  seite_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
  FlaecheFaerben(seite_, Farben::Gruen);
  auto* spalte = new QVBoxLayout(seite_);
  aussen->addWidget(seite_);
  return spalte;
}
