#pragma once

#include <QDialog>

#include "model/passes/Setzen.h"

class QComboBox;
class QLabel;
class QPushButton;
class TZustand;

// "Rundendurchgang setzen": offers the pool layouts for the entries of
// SetzListe and deals them with the chosen one. The caller fills the list
// through AusTeilnehmern or AusAufsteigern and then runs exec(); Accepted
// means TableauListe holds the new pools.
class TFSetzen : public QDialog {
  Q_OBJECT
 public:
  TFSetzen(TZustand& zustand, QWidget* eltern);

  void AusTeilnehmern() { modell_.AusTeilnehmern(); }
  void AusAufsteigern(int n) { modell_.AusAufsteigern(n); }

  QLabel* LabAnzahl = nullptr;
  QComboBox* ComboBox1 = nullptr;
  QPushButton* ButtSetzen = nullptr;
  QPushButton* Button1 = nullptr;

 protected:
  void showEvent(QShowEvent* ereignis) override;

 private:
  void OptionenBauen();
  void ButtSetzenClick();

  TZustand& Z;
  TSetzen modell_;
};
