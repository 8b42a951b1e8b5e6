#pragma once

#include <QLabel>

// A one-line label whose text never widens its window: where the space ends
// the text is shortened with "…" and shown in full as a tooltip. text()
// keeps the whole text.
class TFKurzLabel : public QLabel {
  Q_OBJECT
 public:
  explicit TFKurzLabel(QWidget* eltern = nullptr);
  QSize minimumSizeHint() const override;
  bool Gekuerzt() const;

 protected:
  void paintEvent(QPaintEvent* ereignis) override;
  bool event(QEvent* ereignis) override;
};
