/*
 * Makes buttons and labels with the given object name; labels get white text, and bold text when
 * fett is set.
 */
#include "ui/common/QtBausteine.h"

#include <QLabel>
#include <QPushButton>

QPushButton* Knopf(const QString& text, const char* name, QWidget* eltern) {
  auto* knopf = new QPushButton(text, eltern);
  knopf->setObjectName(name);
  return knopf;
}

QLabel* Beschriftung(const QString& text, const char* name, QWidget* eltern, bool fett) {
  auto* label = new QLabel(text, eltern);
  label->setObjectName(name);
  label->setStyleSheet(fett ? "color: white; font-weight: bold;" : "color: white;");
  return label;
}
