/*
 * Previews an entry import and lets the operator confirm it. Ausfuehren checks that import is
 * allowed, asks for a file through DateiWahl, reads it, plans it against the current state, shows
 * the file name and the plan's preview, and runs the plan on "Ja". Each failure shows a message
 * and returns false; true needs both a plan with new entries and a successful run.
 */
#include "ui/exchange/TFImport.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <filesystem>

#include "model/exchange/Import.h"
#include "model/state/Bediener.h"
#include "model/state/Zustand.h"
#include "ui/common/QtText.h"

TFImport::TFImport(TZustand& zustand, QWidget* eltern) : QDialog(eltern), z_(zustand) {
  setObjectName("TFImport");
  setWindowTitle("Meldungen importieren");
  // Fits a 1024×768 screen with its task bar; the list scrolls however long.
  resize(720, 560);
  auto* layout = new QVBoxLayout(this);
  LabDatei = new QLabel(this);
  LabDatei->setObjectName("LabDatei");
  LabDatei->setWordWrap(true);
  Vorschau = new QPlainTextEdit(this);
  Vorschau->setObjectName("Vorschau");
  Vorschau->setReadOnly(true);
  Vorschau->setLineWrapMode(QPlainTextEdit::NoWrap);
  auto* frage = new QLabel("Sollen die Meldungen so importiert werden?", this);
  ButtJa = new QPushButton("&Ja", this);
  ButtJa->setObjectName("ButtJa");
  ButtAbbrechen = new QPushButton("&Abbrechen", this);
  ButtAbbrechen->setObjectName("ButtAbbrechen");
  auto* knoepfe = new QHBoxLayout;
  knoepfe->addStretch(1);
  knoepfe->addWidget(ButtJa);
  knoepfe->addWidget(ButtAbbrechen);
  layout->addWidget(LabDatei);
  layout->addWidget(Vorschau, 1);
  layout->addWidget(frage);
  layout->addLayout(knoepfe);
  connect(ButtJa, &QPushButton::clicked, this, &QDialog::accept);
  connect(ButtAbbrechen, &QPushButton::clicked, this, &QDialog::reject);

  // Upper-case patterns are listed as well, so files with upper-case extensions also show where
  // names are case-sensitive.
  DateiWahl = [this] {
    return QFileDialog::getOpenFileName(this, "Meldungen importieren", QString(),
                                        "Meldelisten (*.xml *.csv *.XML *.CSV);;FIE-XML (*.xml);;CSV (*.csv)");
  };
}

bool TFImport::Ausfuehren() {
  if (std::string grund = ImportGesperrt(z_); !grund.empty()) {
    z_.Bediener.Meldung(grund);
    return false;
  }
  QString datei = DateiWahl();
  if (datei.isEmpty()) return false;
  TImportDaten daten = ImportDateiLesen(std::filesystem::path(datei.toStdU16String()));
  if (!daten.Fehler.empty()) {
    z_.Bediener.Meldung(daten.Fehler);
    return false;
  }
  TImportPlan plan = ImportPlanen(z_, daten.Zeilen);
  LabDatei->setText(datei);
  Vorschau->setPlainText(AusUtf8(VorschauText(plan)));
  // With nothing new, "Ja" is disabled and only "Abbrechen" or closing ends the dialog.
  ButtJa->setEnabled(!plan.Neu.empty());
  // "Ja" is the default, so Enter confirms.
  ButtJa->setDefault(true);
  if (exec() != QDialog::Accepted) return false;
  if (std::string grund = ImportAusfuehren(z_, plan); !grund.empty()) {
    z_.Bediener.Meldung(grund);
    return false;
  }
  // A run without new entries counts as nothing imported.
  return !plan.Neu.empty();
}
