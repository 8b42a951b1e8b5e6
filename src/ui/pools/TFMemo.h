#pragma once

#include <QDialog>
#include <array>

#include "model/pools/ErgebnisEingabe.h"

class QLabel;
class QPushButton;
class QWidget;
class TBlatt;
class TZustand;
class TQtSchritte;

// "Eingabe der Gefechtsergebnisse": the results of one pool typed into the
// sheet the pool view has loaded. OK is offered only for a complete and
// consistent matrix; the caller decides what happens to the edits.
class TFMemo : public QDialog {
  Q_OBJECT
 public:
  TFMemo(TZustand& zustand, TBlatt& blatt, QWidget* eltern);

  int Treffer = 5;
  int TableauNr = 1;
  int SimulationsPause = 100;  // ms per bout, so that the sheet fills visibly
  TZufall Zufall;              // empty: a generator seeded from the clock

  void NeueEingabe(int zeile, int spalte);
  void Next(int dz, int ds);
  void TasteClick(char ziffer);
  bool CheckAlle();
  const TErgebnisEingabe& Eingabe() const { return eingabe_; }
  // The sheet is being filled by a simulation.
  bool Simuliert() const;
  void done(int ergebnis) override;
  // Escape and the cross: typed results are dropped only after a question.
  void reject() override;

  // Says in words what is wrong with a contradicting pair.
  QLabel* LabHinweis = nullptr;
  QWidget* Tastenfeld = nullptr;
  QPushButton* ButtV = nullptr;
  QPushButton* ButtD = nullptr;
  std::array<QPushButton*, 6> Ziffern{};  // "0" to "5"
  QPushButton* ButtSimul = nullptr;
  QPushButton* ButtOk = nullptr;
  QPushButton* ButtEsc = nullptr;

 protected:
  void showEvent(QShowEvent* ereignis) override;
  void paintEvent(QPaintEvent* ereignis) override;
  void mousePressEvent(QMouseEvent* ereignis) override;
  void keyPressEvent(QKeyEvent* ereignis) override;

 private:
  void TastenfeldBauen();
  void BuchstabeWaehlen(char buchstabe);
  void Simulieren();
  // Buttons, notice and sheet follow the entry state.
  void Abgleichen();
  void GroesseSetzen();

  TZustand& zustand_;
  TBlatt& blatt_;
  TErgebnisEingabe eingabe_;
  TQtSchritte* simulation_;
  TZufall simZufall_;
};
