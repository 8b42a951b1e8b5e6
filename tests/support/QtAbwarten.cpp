#include "support/QtAbwarten.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QTimer>

bool Abwarten(const std::function<bool()>& bedingung, int hoechstensMs) {
  const QDeadlineTimer frist(hoechstensMs);
  // Wakes the wait for events now and then, so the end of time is seen even when nothing happens.
  QTimer wecker;
  wecker.start(20);
  while (!bedingung()) {
    if (frist.hasExpired()) return bedingung();
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  return true;
}
