#pragma once

#include <QObject>
#include <functional>

class QTimer;

// A run of steps paced by a timer instead of sleeping on the GUI thread: the
// first step at once, then one per pause until a step says it was the last.
// While it runs the operator's mouse and keys are swallowed, so no command
// acts on a half-done run; closing the program still gets through.
class TQtSchritte : public QObject {
  Q_OBJECT
 public:
  explicit TQtSchritte(QObject* eltern);
  ~TQtSchritte() override;

  // schritt returns false when nothing is left; ende follows the last step.
  void Starten(int pauseMs, std::function<bool()> schritt, std::function<void()> ende);
  bool Laeuft() const;
  // Ends the run where it stands, without its end.
  void Anhalten();

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  void Takt();
  void Beenden();

  QTimer* takt_;
  std::function<bool()> schritt_;
  std::function<void()> ende_;
};
