#pragma once

#include <QPointer>
#include <QWidget>

// A thick yellow frame with black edges around the widget that has the
// keyboard focus: the style's own focus mark is all but invisible on the navy
// and green of the program. It lies over the window, takes no clicks and
// follows the focus from window to window.
class TQtFokusRahmen : public QObject {
  Q_OBJECT
 public:
  // One for the whole program, made on the first call.
  static void Einrichten();
  // The frame's widget over the focused one's window; null while no frame is shown.
  static QWidget* Sichtbar();

  static constexpr int Breite = 4;  // outside the widget, so its content stays readable

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  explicit TQtFokusRahmen(QObject* eltern);
  void FokusGewechselt(QWidget* neu);
  void Nachziehen();
  void Beobachten(QWidget* widget, bool an);

  QPointer<QWidget> fokus_;
  QPointer<QWidget> rahmen_;
};
