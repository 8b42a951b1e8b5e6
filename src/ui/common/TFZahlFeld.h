#pragma once

#include <QSpinBox>

// A number field that clamps what is typed to its range instead of keeping
// the old value or making 16 into 10: the typed number is taken as it is
// while the field is edited and shown clamped as soon as the entry ends.
// Blanks around the number do not count; anything but digits is refused.
class TFZahlFeld : public QSpinBox {
  Q_OBJECT
 public:
  TFZahlFeld(int min, int max, QWidget* eltern = nullptr);

 protected:
  QValidator::State validate(QString& text, int& pos) const override;
  void fixup(QString& text) const override;
  int valueFromText(const QString& text) const override;
};
