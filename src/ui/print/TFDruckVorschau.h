#pragma once

#include <QPrintPreviewDialog>
#include <QString>
#include <functional>

class QPrintPreviewWidget;
class QPushButton;

// The print preview, opened as large as the screen allows, with its ways out
// in plain sight below the page: "Drucken…" (also Ctrl+P and Enter) and
// "Als PDF speichern…", which the toolbar would hide behind "››".
class TFDruckVorschau : public QPrintPreviewDialog {
  Q_OBJECT
 public:
  // pdfVorschlag: the file "Als PDF speichern…" proposes.
  TFDruckVorschau(QPrinter* drucker, const QString& pdfVorschlag, QWidget* eltern);

  // The file dialog of "Als PDF speichern…", given the proposal; empty when
  // cancelled. Tests put in their own.
  std::function<QString(const QString&)> PdfWahl;

  QPushButton* ButtDrucken = nullptr;
  QPushButton* ButtPdf = nullptr;
  QPushButton* ButtSchliessen = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* ereignis) override;

 private:
  void Drucken();
  void AlsPdf();

  QPrintPreviewWidget* seiten_ = nullptr;
  QString pdfVorschlag_;
};
