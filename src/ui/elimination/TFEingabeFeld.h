#pragma once

#include <QWidget>
#include <array>

class QPushButton;

// "PanEing": the keypad of the bracket views. "V" and "D" are a pair of
// toggles of which at most one is down, the touch buttons 15..8 stand over
// 7..0; the view decides what a press means.
class TFEingabeFeld : public QWidget {
  Q_OBJECT
 public:
  static constexpr int Breite = 287;
  static constexpr int Hoehe = 57;

  explicit TFEingabeFeld(QWidget* eltern);

  // Touch buttons above the touches of a bout cannot be pressed.
  void TrefferBegrenzen(int treffer);
  void BuchstabeZeigen(char buchstabe);

  QPushButton* SpeedV = nullptr;
  QPushButton* SpeedD = nullptr;
  std::array<QPushButton*, 16> TrefferKnoepfe{};  // index = value
  QPushButton* ButtSimul = nullptr;
  QPushButton* ButtEsc = nullptr;
  QPushButton* ButtOk = nullptr;

 signals:
  void Buchstabe(char buchstabe);
  void Treffer(int wert);
};
