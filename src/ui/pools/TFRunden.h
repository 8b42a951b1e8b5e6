#pragma once

#include "model/pools/Blatt.h"
#include "ui/common/TFSicht.h"

class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QSpinBox;
class QAction;
struct TSchritt;
class TDruckdienst;
class TFMemo;

// "Tableaus": one pool pass. Shows the sheet of one pool at a time, takes its
// results, keeps the pass complete or not, runs the protest deadline and
// lets the office change the pools.
class TFRunden : public TFSicht {
  Q_OBJECT
 public:
  TFRunden(TZustand& zustand, TNavigation& navigation, TDruckdienst& druck, QWidget* eltern);

  void Aufruf() override;
  void ZeigeRunde(int p);
  int TableauNr() const { return tableauNr_; }
  const TBlatt& Blatt() const { return blatt_; }
  // The main window's deadline clock ticked: the open competition's counter, or its end.
  void FristZeigen(bool abgelaufen);

  QLabel* LabTitel = nullptr;
  QLabel* LabTidR = nullptr;
  QListWidget* ListBoxTeiln = nullptr;
  QLabel* LabKomplett = nullptr;
  QSpinBox* SpinRNR = nullptr;
  QLabel* LabAnzR = nullptr;
  QPushButton* ButtEingeben = nullptr;
  QPushButton* ButtDruckenT = nullptr;
  QPushButton* ButtDruckenD = nullptr;
  QPushButton* ButtFrist = nullptr;
  QLabel* LabFrist1 = nullptr;
  QLabel* LabFrist = nullptr;
  QPushButton* ButtAufAb = nullptr;
  QPushButton* ButtRetour = nullptr;
  QMenu* PopupMenu1 = nullptr;
  QAction* MenuLoeschen = nullptr;
  QAction* MenuPlus = nullptr;
  QAction* MenuMinus = nullptr;
  QAction* MenuUmsetzen = nullptr;
  QAction* MenuEingeben = nullptr;
  TFMemo* Memo = nullptr;

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  int AnzahlTableaus() const;
  int GewaehlteZeile() const;
  void CreateLB();
  void Eingeben();
  void NeueFrist(const TSchritt& schritt);
  void KomplettZeigen();
  void FristStarten();
  void StarterLoeschen();
  void Verschieben(int richtung);
  void Umsetzen();
  void ZuAufAb();
  void Verwerfen();

  TDruckdienst& druck_;
  TBlatt blatt_;
  int tableauNr_ = 0;
};
