#include "ui/print/TFDruckVorschau.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <algorithm>

TFDruckVorschau::TFDruckVorschau(QPrinter* drucker, const QString& pdfVorschlag, QWidget* eltern)
    : QPrintPreviewDialog(drucker, eltern), pdfVorschlag_(pdfVorschlag) {
  seiten_ = findChild<QPrintPreviewWidget*>();
  auto* knoepfe = new QHBoxLayout;
  knoepfe->setContentsMargins(8, 4, 8, 8);
  knoepfe->addStretch(1);
  auto knopf = [&](const char* text, const char* name) {
    auto* k = new QPushButton(text, this);
    k->setObjectName(name);
    knoepfe->addWidget(k);
    return k;
  };
  ButtDrucken = knopf("Drucken…", "ButtDrucken");
  ButtDrucken->setToolTip("Auf einem Drucker drucken (Strg+P)");
  ButtDrucken->setDefault(true);
  ButtPdf = knopf("Als PDF speichern…", "ButtPdf");
  ButtSchliessen = knopf("Schließen", "ButtSchliessen");
  // The dialog stacks its toolbar and pages in a box; the buttons go below.
  if (auto* spalte = qobject_cast<QBoxLayout*>(layout())) spalte->addLayout(knoepfe);
  connect(ButtDrucken, &QPushButton::clicked, this, &TFDruckVorschau::Drucken);
  connect(ButtPdf, &QPushButton::clicked, this, &TFDruckVorschau::AlsPdf);
  connect(ButtSchliessen, &QPushButton::clicked, this, &QDialog::reject);
  connect(new QShortcut(QKeySequence::Print, this), &QShortcut::activated, this, &TFDruckVorschau::Drucken);
  ButtDrucken->setFocus();

  // Large enough to read a page and show the whole toolbar, within the screen even at 1024×768.
  const QRect platz = (eltern ? eltern->screen() : screen())->availableGeometry();
  const QSize groesse(std::min(1200, platz.width() * 95 / 100), platz.height() * 9 / 10);
  // Centred on the screen: over a large main window it would run off the bottom.
  setGeometry(QRect(platz.center() - QPoint(groesse.width() / 2, groesse.height() / 2), groesse));

  PdfWahl = [this](const QString& vorschlag) {
    return QFileDialog::getSaveFileName(this, "Als PDF speichern", vorschlag, "PDF-Dateien (*.pdf)");
  };
}

void TFDruckVorschau::keyPressEvent(QKeyEvent* ereignis) {
  // Enter in the page number or zoom field goes to the field, not to the printer.
  const bool enter = ereignis->key() == Qt::Key_Return || ereignis->key() == Qt::Key_Enter;
  auto* auswahl = qobject_cast<QComboBox*>(focusWidget());
  if (enter && (qobject_cast<QLineEdit*>(focusWidget()) || (auswahl && auswahl->isEditable()))) {
    ereignis->accept();
    return;
  }
  QPrintPreviewDialog::keyPressEvent(ereignis);
}

void TFDruckVorschau::Drucken() {
  QPrintDialog wahl(printer(), this);
  if (wahl.exec() != QDialog::Accepted) return;
  seiten_->print();
  accept();
}

void TFDruckVorschau::AlsPdf() {
  QString datei = PdfWahl(pdfVorschlag_);
  if (datei.isEmpty()) return;
  if (!datei.endsWith(".pdf", Qt::CaseInsensitive)) datei += ".pdf";
  printer()->setOutputFormat(QPrinter::PdfFormat);
  printer()->setOutputFileName(datei);
  seiten_->print();
  accept();
}
