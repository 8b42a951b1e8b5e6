#pragma once

#include <array>

#include "ui/elimination/TFBaumSicht.h"

class QLabel;
class QPushButton;
class QTreeWidget;

// "Finale": quarter-finals ("H"), semi-finals ("I"), the bout for third
// place ("J") and the final ("K"), each in a panel of its own; below them
// the final standing once the final is decided.
class TFFin : public TFBaumSicht {
  Q_OBJECT
 signals:
  // The standing was shown anew: the final may have been decided, or reopened by a correction.
  void EndstandGezeigt();

 public:
  TFFin(TZustand& zustand, TNavigation& navigation, TDruckdienst& druck, TDABaum& baum, QWidget* eltern);

  void Aufruf() override;
  // Panel 1..4; hidden while its tableau is not ready.
  void ZeigeGefechte(int panel);
  void ButtDAClick();

  TFGefechtSpalte* Panel(int panel) const { return panels_[size_t(panel - 1)]; }
  // Once the final is decided: every place in the order of the result list.
  void EndstandZeigen();

  QPushButton* ButtDA = nullptr;
  QPushButton* Button2 = nullptr;
  QPushButton* ButtZettel = nullptr;
  QLabel* LabEndstand = nullptr;
  QTreeWidget* ListEndstand = nullptr;

 protected:
  int TableauVon(const TFGefechtSpalte& spalte) const override;
  void Neuzeigen() override;
  void Anordnen() override;

 private:
  std::array<TFGefechtSpalte*, 4> panels_{};
};
