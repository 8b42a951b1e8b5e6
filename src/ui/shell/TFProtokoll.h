#pragma once

#include <QDialog>
#include <vector>

#include "model/state/Protokoll.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class TDruckdienst;
class TZustand;

// "Protokoll…": the journal of the open competition or of the tournament,
// newest first, narrowed to the lines holding the filter text as it is typed,
// and printable as shown.
class TFProtokoll : public QDialog {
  Q_OBJECT
 public:
  TFProtokoll(TZustand& zustand, TDruckdienst& druck, QWidget* eltern);

  // Reads the journal afresh and shows the dialog modally.
  void Zeigen();

  QComboBox* ComboQuelle = nullptr;  // 0 the competition, 1 the tournament
  QLineEdit* EditFilter = nullptr;
  QListWidget* ListeZeilen = nullptr;
  QLabel* LabAnzahl = nullptr;
  QPushButton* ButtDruck = nullptr;
  QPushButton* ButtSchliessen = nullptr;

 private:
  bool Turnier() const;
  void Laden();
  void Filtern();

  TZustand& z_;
  TDruckdienst& druck_;
  std::vector<TProtokollZeile> zeilen_;  // as read, oldest first
};
