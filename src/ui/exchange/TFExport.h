#pragma once

#include <QDialog>
#include <QString>
#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;
class TZustand;

// "Ergebnisse exportieren…" of the settings: gender, category and date of
// the competition (stored with it; the date proposed from the tournament's),
// then the file, FIE XML or CSV, its name proposed and its extension added
// from the chosen type when the operator typed none.
class TFExport : public QDialog {
  Q_OBJECT
 public:
  TFExport(TZustand& zustand, QWidget* eltern);

  // The whole export; true when the file was written.
  bool Ausfuehren();

  // The file dialog, opened on the proposed file; it sets the type filter
  // the operator chose. Tests put in their own.
  std::function<QString(const QString& vorschlag, QString& filter)> DateiWahl;

  QComboBox* ComboGeschlecht = nullptr;
  QLineEdit* EditKategorie = nullptr;
  QLineEdit* EditDatum = nullptr;
  QPushButton* ButtOK = nullptr;
  QPushButton* ButtAbbrechen = nullptr;

 private:
  TZustand& z_;
};
