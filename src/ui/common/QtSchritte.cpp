/*
 * Runs a step function on a repeating timer and swallows input for the whole application through
 * an event filter while it runs. Starten installs the filter and starts the timer, and each
 * timeout calls the step through Takt. Beenden undoes both before calling the end function.
 * Whether a run is active is read from the timer alone.
 */
#include "ui/common/QtSchritte.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <algorithm>

TQtSchritte::TQtSchritte(QObject* eltern) : QObject(eltern), takt_(new QTimer(this)) {
  connect(takt_, &QTimer::timeout, this, &TQtSchritte::Takt);
}

TQtSchritte::~TQtSchritte() {
  // Only a running instance still has its filter on the application.
  if (Laeuft()) QCoreApplication::instance()->removeEventFilter(this);
}

void TQtSchritte::Starten(int pauseMs, std::function<bool()> schritt, std::function<void()> ende) {
  // A second start during a run is ignored and its functions are dropped.
  if (Laeuft()) return;
  schritt_ = std::move(schritt);
  ende_ = std::move(ende);
  QCoreApplication::instance()->installEventFilter(this);
  takt_->start(std::max(pauseMs, 0));
  // The first step runs before Starten returns; if it returns false, the run ends and ende runs
  // inside Starten.
  Takt();
}

bool TQtSchritte::Laeuft() const { return takt_->isActive(); }

void TQtSchritte::Anhalten() {
  // Clearing ende_ first leaves Beenden nothing to call.
  ende_ = nullptr;
  if (Laeuft()) Beenden();
}

void TQtSchritte::Takt() {
  if (!schritt_()) Beenden();
}

void TQtSchritte::Beenden() {
  takt_->stop();
  QCoreApplication::instance()->removeEventFilter(this);
  // ende is moved out and both members are cleared before it runs, so ende may start a new run.
  auto ende = std::move(ende_);
  schritt_ = nullptr;
  ende_ = nullptr;
  if (ende) ende();
}

bool TQtSchritte::eventFilter(QObject*, QEvent* ereignis) {
  switch (ereignis->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::Wheel:
      return true;
    default:
      return false;
  }
}
