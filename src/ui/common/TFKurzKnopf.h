#pragma once

#include <QPushButton>

// A button of fixed width whose caption never widens its window: a long
// caption is shortened with "…" and shown in full as a tooltip. text()
// keeps the whole caption.
class TFKurzKnopf : public QPushButton {
  Q_OBJECT
 public:
  TFKurzKnopf(int breite, QWidget* eltern = nullptr);
  bool Gekuerzt() const;

 protected:
  void paintEvent(QPaintEvent* ereignis) override;
  bool event(QEvent* ereignis) override;

 private:
  int Textbreite() const;
};
