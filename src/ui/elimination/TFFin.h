#pragma once

#include <array>

#include "ui/elimination/TFBaumSicht.h"

class QPushButton;

// "Finale": quarter-finals ("H"), semi-finals ("I"), the bout for third
// place ("J") and the final ("K"), each in a panel of its own.
class TFFin : public TFBaumSicht {
  Q_OBJECT
 public:
  TFFin(TZustand& zustand, TNavigation& navigation, TDruckdienst& druck, TDABaum& baum, QWidget* eltern);

  void Aufruf() override;
  // Panel 1..4; hidden while its tableau is not ready.
  void ZeigeGefechte(int panel);
  void ButtDAClick();

  TFGefechtSpalte* Panel(int panel) const { return panels_[size_t(panel - 1)]; }

  QPushButton* ButtDA = nullptr;
  QPushButton* Button2 = nullptr;

 protected:
  int TableauVon(const TFGefechtSpalte& spalte) const override;
  void Neuzeigen() override;
  void Anordnen() override;

 private:
  std::array<TFGefechtSpalte*, 4> panels_{};
};
