#pragma once

#include <QDialog>
#include <QString>
#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;
class TZustand;

// "Ergebnisse exportieren…" of the settings: gender, category and date of
// the competition (stored with it), then the file, FIE XML or CSV.
class TFExport : public QDialog {
  Q_OBJECT
 public:
  TFExport(TZustand& zustand, QWidget* eltern);

  // The whole export; true when the file was written.
  bool Ausfuehren();

  // The file dialog; tests put in their own.
  std::function<QString()> DateiWahl;

  QComboBox* ComboGeschlecht = nullptr;
  QLineEdit* EditKategorie = nullptr;
  QLineEdit* EditDatum = nullptr;
  QPushButton* ButtOK = nullptr;
  QPushButton* ButtAbbrechen = nullptr;

 private:
  TZustand& z_;
};
