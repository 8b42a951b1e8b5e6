/*
 * One object for the whole program follows the application's focus changes and draws a frame
 * around the focused widget. It watches the focused widget and each widget above it up to its
 * window for moves, resizes, showing, hiding and layout requests, and places the frame again on
 * each of them. The frame is a child of the focused widget's window and is made anew when the
 * focus moves to another window. It is hidden when nothing has the focus, or when the focused
 * widget is a window or is not visible.
 */
#include "ui/common/QtFokusRahmen.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

namespace {

class TRahmenFlaeche : public QWidget {
 public:
  explicit TRahmenFlaeche(QWidget* fenster) : QWidget(fenster) {
    setObjectName("FokusRahmen");
    // Clicks pass to the widgets beneath, and the frame never takes the focus itself.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
  }

 protected:
  void resizeEvent(QResizeEvent*) override {
    const int b = TQtFokusRahmen::Breite;
    // The mask keeps only a ring Breite wide, so the framed widget shows through the middle.
    setMask(QRegion(rect()).subtracted(QRegion(rect().adjusted(b, b, -b, -b))));
  }
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const int b = TQtFokusRahmen::Breite;
    // Black edges keep the yellow plain on white, silver and green alike.
    p.fillRect(rect(), Qt::black);
    // With Breite 4 the ring is one black pixel, two yellow ones and one black pixel next to the
    // widget.
    p.fillRect(rect().adjusted(1, 1, -1, -1), QColor(255, 214, 0));
    p.fillRect(rect().adjusted(b - 1, b - 1, 1 - b, 1 - b), Qt::black);
  }
};

}  // namespace

TQtFokusRahmen::TQtFokusRahmen(QObject* eltern) : QObject(eltern) {
  setObjectName("TQtFokusRahmen");
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* neu) { FokusGewechselt(neu); });
}

void TQtFokusRahmen::Einrichten() {
  // A later call finds the object already made as a direct child of the application and does
  // nothing.
  if (qApp->findChild<TQtFokusRahmen*>(QString(), Qt::FindDirectChildrenOnly)) return;
  auto* rahmen = new TQtFokusRahmen(qApp);
  // Frames the widget that already has the focus, without waiting for the next focus change.
  rahmen->FokusGewechselt(QApplication::focusWidget());
}

QWidget* TQtFokusRahmen::Sichtbar() {
  auto* rahmen = qApp->findChild<TQtFokusRahmen*>(QString(), Qt::FindDirectChildrenOnly);
  return rahmen && rahmen->rahmen_ && rahmen->rahmen_->isVisible() ? rahmen->rahmen_.data() : nullptr;
}

void TQtFokusRahmen::Beobachten(QWidget* widget, bool an) {
  // The widget and everything it sits in: a move of any of them moves the frame.
  for (QWidget* w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
    if (an)
      w->installEventFilter(this);
    else
      w->removeEventFilter(this);
  }
}

void TQtFokusRahmen::FokusGewechselt(QWidget* neu) {
  // The old chain loses its filters before the new one gets them. A destroyed old widget reads as
  // null through QPointer and is skipped.
  if (fokus_) Beobachten(fokus_, false);
  fokus_ = neu;
  if (fokus_) Beobachten(fokus_, true);
  Nachziehen();
}

bool TQtFokusRahmen::eventFilter(QObject* objekt, QEvent* ereignis) {
  switch (ereignis->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::LayoutRequest:
      Nachziehen();
      break;
    default:
      break;
  }
  // The events are only watched; each one is passed on.
  return QObject::eventFilter(objekt, ereignis);
}

void TQtFokusRahmen::Nachziehen() {
  QWidget* w = fokus_;
  // A window with the focus itself, as the pool entry with its own cell marker, needs none.
  if (!w || w->isWindow() || !w->isVisible()) {
    if (rahmen_) rahmen_->hide();
    return;
  }
  QWidget* fenster = w->window();
  // The frame is a child of the focused window, so a focus in another window needs a new frame;
  // deleting a null pointer is harmless.
  if (!rahmen_ || rahmen_->parentWidget() != fenster) {
    delete rahmen_;
    rahmen_ = new TRahmenFlaeche(fenster);
  }
  // Only the visible part of the widget is framed, mapped into the window's coordinates.
  const QRect sichtbar = w->visibleRegion().boundingRect();
  const QRect flaeche(w->mapTo(fenster, sichtbar.topLeft()), sichtbar.size());
  // The frame reaches Breite pixels beyond each side and is clipped to the window.
  rahmen_->setGeometry(flaeche.adjusted(-Breite, -Breite, Breite, Breite) & fenster->rect());
  // Raising keeps the frame above sibling widgets made after it.
  rahmen_->raise();
  rahmen_->show();
  rahmen_->update();
}
