#pragma once

#include <QDialog>
#include <QString>
#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class TZustand;

// "Importieren…" of the participant list: the operator chooses an entry list
// (FIE XML or CSV), sees what the import will do and confirms with "Ja".
class TFImport : public QDialog {
  Q_OBJECT
 public:
  TFImport(TZustand& zustand, QWidget* eltern);

  // The whole import; true when participants were added.
  bool Ausfuehren();

  // The file dialog; tests put in their own.
  std::function<QString()> DateiWahl;

  QLabel* LabDatei = nullptr;
  QPlainTextEdit* Vorschau = nullptr;
  QPushButton* ButtJa = nullptr;
  QPushButton* ButtAbbrechen = nullptr;

 private:
  TZustand& z_;
};
