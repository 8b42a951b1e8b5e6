#pragma once

#include <gtest/gtest.h>

#include <QDialog>
#include <QEvent>
#include <QTimer>
#include <deque>
#include <functional>

// Plays one scripted step each time the dialog is shown, inside its modal
// loop. Every step must close the dialog; a step that leaves it open and a
// showing without a step left are test failures and close it, so a test
// never hangs on a dialog.
class TModalSkript : public QObject {
 public:
  using TSchritt = std::function<void(QDialog&)>;

  explicit TModalSkript(QDialog& dialog) : dialog_(dialog) { dialog_.installEventFilter(this); }
  ~TModalSkript() override { dialog_.removeEventFilter(this); }

  TModalSkript& Dann(TSchritt schritt) {
    schritte_.push_back(std::move(schritt));
    return *this;
  }
  int Gezeigt() const { return gezeigt_; }
  bool Fertig() const { return schritte_.empty(); }

  bool eventFilter(QObject* objekt, QEvent* ereignis) override {
    if (objekt == &dialog_ && ereignis->type() == QEvent::Show) {
      ++gezeigt_;
      TSchritt schritt;
      if (schritte_.empty()) {
        ADD_FAILURE() << "Dialog ohne Skriptschritt gezeigt: " << dialog_.objectName().toStdString();
        schritt = [](QDialog& d) { d.reject(); };
      } else {
        schritt = std::move(schritte_.front());
        schritte_.pop_front();
      }
      QTimer::singleShot(0, &dialog_, [this, schritt] {
        schritt(dialog_);
        if (dialog_.isVisible()) {
          ADD_FAILURE() << "Skriptschritt hat den Dialog offen gelassen: " << dialog_.objectName().toStdString();
          dialog_.reject();
        }
      });
    }
    return false;
  }

 private:
  QDialog& dialog_;
  std::deque<TSchritt> schritte_;
  int gezeigt_ = 0;
};
