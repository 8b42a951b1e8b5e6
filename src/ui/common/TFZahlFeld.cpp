/*
 * Replaces QSpinBox's text checks so any whole number may be typed, clamping it to the range only
 * when the value is taken.
 */
#include "ui/common/TFZahlFeld.h"

#include <algorithm>

TFZahlFeld::TFZahlFeld(int min, int max, QWidget* eltern) : QSpinBox(eltern) {
  setRange(min, max);
  setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
}

QValidator::State TFZahlFeld::validate(QString& text, int&) const {
  const QString zahl = text.trimmed();
  // An empty field may still be edited.
  if (zahl.isEmpty()) return QValidator::Intermediate;
  bool ok = false;
  const qlonglong wert = zahl.toLongLong(&ok);
  // A sign is refused, except a minus when the range goes below zero.
  if (!ok || zahl.startsWith('+') || (zahl.startsWith('-') && minimum() >= 0)) return QValidator::Invalid;
  // Out of range stays Intermediate, so editing goes on. Example: with range 1 to 10, typing 16 is
  // kept and fixup then makes it 10.
  return wert >= minimum() && wert <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
}

void TFZahlFeld::fixup(QString& text) const {
  bool ok = false;
  const qlonglong wert = text.trimmed().toLongLong(&ok);
  // Text that is no number falls back to the current value.
  text = QString::number(ok ? std::clamp<qlonglong>(wert, minimum(), maximum()) : value());
}

int TFZahlFeld::valueFromText(const QString& text) const {
  bool ok = false;
  const qlonglong wert = text.trimmed().toLongLong(&ok);
  return ok ? int(std::clamp<qlonglong>(wert, minimum(), maximum())) : value();
}
