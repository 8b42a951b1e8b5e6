#pragma once

#include "model/state/Einstellungen.h"
#include "ui/common/TFSicht.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabBar;
class TDruckdienst;
class TFExport;
class TFProtokoll;
class TFAushangEinstellung;

// The settings of the open competition (tab "Allgemein"). Each edit is
// stored at once as one change; what the stage fixes is shown locked, with why.
class TFWAllgemein : public TFSicht {
  Q_OBJECT
 public:
  TFWAllgemein(TZustand& zustand, TNavigation& navigation, TDruckdienst& druck, QWidget* eltern);

  void Aufruf() override { AnzeigenBauen(); }
  void AnzeigenBauen();
  const TEinstellungen& Modell() const { return modell_; }

  QLabel* LabTitel = nullptr;
  QButtonGroup* RadioWaffe = nullptr;
  QButtonGroup* RadioWett = nullptr;
  QGroupBox* RadioWettBox = nullptr;
  QGroupBox* PanAR = nullptr;
  QSpinBox* SpinAR = nullptr;
  QTabBar* TabAR = nullptr;
  QLabel* LabTeiln = nullptr;
  QSpinBox* SpinAuf = nullptr;
  QLabel* LabAuf = nullptr;
  QLabel* LabSperre = nullptr;
  QGroupBox* PanDA = nullptr;
  QGroupBox* AnzDaBox = nullptr;
  QButtonGroup* AnzDa = nullptr;
  QSpinBox* SpinDA = nullptr;
  QCheckBox* Check1 = nullptr;
  QCheckBox* Check2 = nullptr;
  // With 64: two lives down to the last eight (id 1) or only until 32 remain (id 2).
  QWidget* HLaufBox = nullptr;
  QButtonGroup* HLaufArt = nullptr;
  QCheckBox* Check3 = nullptr;
  QPushButton* Butt = nullptr;
  QPushButton* ButtUrk = nullptr;
  QPushButton* ButtErg = nullptr;
  QPushButton* ButtExport = nullptr;
  TFExport* Export = nullptr;
  QPushButton* ButtProtokoll = nullptr;
  TFProtokoll* Protokoll = nullptr;
  TFAushangEinstellung* PanAushang = nullptr;

 private:
  // Stores the edited settings; a refused edit is told and the stored ones shown again.
  void Uebernehmen();
  void AufsteigerFertig();
  void Anzeigen();
  void TabWechsel(int index);
  void Loeschen();

  TDruckdienst& druck_;
  TEinstellungen modell_;
  bool anzeigen_ = false;  // set while the widgets are filled from the model
};
