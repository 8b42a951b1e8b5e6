/*
 * A view that shows only its title, centred in bold white on a navy surface; calling it up does
 * nothing.
 */
#include "app/TFPlatzhalter.h"

#include <QLabel>
#include <QVBoxLayout>

#include "app/QtFarben.h"

TFPlatzhalter::TFPlatzhalter(const QString& titel, TZustand& zustand, TNavigation& navigation, QWidget* eltern)
    : TFSicht(zustand, navigation, eltern) {
  setObjectName(titel);
  FlaecheFaerben(this, Farben::Navy);
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel(titel, this);
  label->setStyleSheet("color: white; font-weight: bold; font-size: 14pt;");
  label->setAlignment(Qt::AlignCenter);
  layout->addWidget(label);
}
