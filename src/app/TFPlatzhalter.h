#pragma once

#include "app/TFSicht.h"

// Stands in for a view that this build does not have yet.
class TFPlatzhalter : public TFSicht {
  Q_OBJECT
 public:
  TFPlatzhalter(const QString& titel, TZustand& zustand, TNavigation& navigation, QWidget* eltern);
  void Aufruf() override {}
};
