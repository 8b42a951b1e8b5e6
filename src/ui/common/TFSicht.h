#pragma once

#include <QWidget>

class QLayout;
class QVBoxLayout;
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
  // The operator turns to another tab, view or competition; a view holding
  // input not yet confirmed asks what becomes of it. False keeps the view.
  virtual bool VerlassenErlaubt() { return true; }
  // The program ends while this view exists.
  virtual void Schliessen() {}
  // The program is asked to end; a view in the middle of something the
  // operator must finish asks first. False keeps the program open.
  virtual bool BeendenErlaubt() { return true; }

  static constexpr int SeitenBreite = 160;  // the green side panel

 signals:
  // While on, the view runs something only it may end: the main window takes
  // no command (tabs, competitions, header).
  void Gesperrt(bool an);

 protected:
  // The navy frame every view shares: the content on the left, the green
  // side panel "PanButt" on the right. Returns the panel's column; the
  // panel's widgets are made after this call.
  QVBoxLayout* RahmenBauen(QLayout* inhalt);
  QWidget* Seitenleiste() const { return seite_; }

  TZustand& Z;
  TNavigation& Nav;

 private:
  QWidget* seite_ = nullptr;
};
