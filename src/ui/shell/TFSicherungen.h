#pragma once

#include <QDialog>
#include <vector>

#include "model/state/Sicherungen.h"

class QPushButton;
class QTableWidget;
class TZustand;

// "Sicherungen…": every backup of the open competition, newest first, with
// its time, the step it was made before and the stage it holds; the chosen
// one is restored as "Rückgängig" restores (question, backup of the present
// state, files, journal).
class TFSicherungen : public QDialog {
  Q_OBJECT
 public:
  TFSicherungen(TZustand& zustand, QWidget* eltern);

  // Shows the list; true when a restore changed the competition's files, so
  // the competition must be opened again.
  bool Ausfuehren();

  QTableWidget* Liste = nullptr;
  QPushButton* ButtWiederherstellen = nullptr;
  QPushButton* ButtSchliessen = nullptr;

 private:
  void Wiederherstellen();

  TZustand& z_;
  std::vector<TSicherung> sicherungen_;
  bool wiederhergestellt_ = false;
};
