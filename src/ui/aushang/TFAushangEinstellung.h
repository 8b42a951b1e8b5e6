#pragma once

#include <QGroupBox>

class QCheckBox;
class QSpinBox;
class TZustand;

// "Aushang im Netz" and its port, stored in the tournament file at once.
class TFAushangEinstellung : public QGroupBox {
  Q_OBJECT
 public:
  TFAushangEinstellung(TZustand& zustand, QWidget* eltern);

  // Shows what the tournament file holds.
  void Anzeigen();

  QCheckBox* CheckNetz = nullptr;
  QSpinBox* SpinPort = nullptr;

 protected:
  void showEvent(QShowEvent* ereignis) override;

 signals:
  void Geaendert(bool an, int port);

 private:
  void Speichern();

  TZustand& z_;
};
