#pragma once

#include <vector>

#include "ui/common/QtSpaltenKopf.h"
#include "ui/common/TFSicht.h"

class QHeaderView;
class QLabel;
class QListWidget;
class QPushButton;
class TDABaum;
class TDruckdienst;
class TFSetzen;

// Ranking and promotion of a pool pass ("Auf-/Absteiger"); in the stage after
// the pool passes the seeding list of the direct elimination.
class TFAufAb : public TFSicht {
  Q_OBJECT
 public:
  TFAufAb(TZustand& zustand, TNavigation& navigation, TDruckdienst& druck, TFSetzen& setzDialog, TDABaum& baum,
          QWidget* eltern);

  void Aufruf() override;
  void ZeigeAufAbsteiger();
  void Ausgeben();
  const std::vector<TSpalte>& Spalten() const { return spalten_; }
  bool Konflikt() const { return konflikt_; }

  QLabel* LabTitel = nullptr;
  QLabel* LabAnzT = nullptr;
  QLabel* LabRAuf = nullptr;
  QLabel* LabAuf = nullptr;
  QLabel* LabPlatz = nullptr;
  QPushButton* LabTaste = nullptr;
  QPushButton* ButtKonfl = nullptr;
  QLabel* LabKeineKonfl = nullptr;
  QLabel* LabNichtKomplett = nullptr;
  QPushButton* ButtSetzen = nullptr;
  QPushButton* ButtDruck = nullptr;
  QPushButton* ButtTableus = nullptr;
  QHeaderView* Header1 = nullptr;
  QListWidget* ListBoxTeiln = nullptr;

 private:
  void ButtKonflClick();
  int LosLaufen(int position, int anzahl);
  void ButtTableusClick();
  void ButtSetzenClick();

  TDruckdienst& druck_;
  TFSetzen& setzDialog_;
  TDABaum& baum_;
  std::vector<TSpalte> spalten_;
  bool konflikt_ = false;
};
