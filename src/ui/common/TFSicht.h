#pragma once

#include <QWidget>

class TZustand;
class TNavigation;

// A view of the work area. The main window shows exactly one at a time and
// tells it when it becomes active and when it is left.
class TFSicht : public QWidget {
  Q_OBJECT
 public:
  TFSicht(TZustand& zustand, TNavigation& navigation, QWidget* eltern);

  // Refreshes the view from the state; called after it has been shown.
  virtual void Aufruf() = 0;
  // FormActivate: the view has become the active one.
  virtual void Aktiviert() {}
  // FormDeactivate: another view or competition takes over; store pending input.
  virtual void Deaktiviert() {}
  // The program ends while this view exists.
  virtual void Schliessen() {}

 protected:
  TZustand& Z;
  TNavigation& Nav;
};
