/*
 * Edits the stored export details and then writes the results file. Ausfuehren checks that export
 * is allowed, fills the fields from the stored details and runs the dialog; OK validates and
 * stores them, then DateiWahl asks for the file, the extension follows the chosen filter, an
 * existing file with the extended name needs a yes, and ErgebnisseExportieren writes it. Each
 * failure shows a message and returns false.
 */
#include "ui/exchange/TFExport.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <filesystem>

#include "model/exchange/Export.h"
#include "model/exchange/ExportAngaben.h"
#include "model/state/Bediener.h"
#include "model/state/Zustand.h"
#include "ui/common/QtText.h"

namespace {

// Same order as the combo's items, so the current index picks the code directly.
const char* const Geschlechter[] = {"M", "F", "X"};
const char* const XmlFilter = "FIE-XML (*.xml)";
const char* const CsvFilter = "CSV (*.csv)";

}  // namespace

TFExport::TFExport(TZustand& zustand, QWidget* eltern) : QDialog(eltern), z_(zustand) {
  setObjectName("TFExport");
  setWindowTitle("Ergebnisse exportieren");
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  ComboGeschlecht = new QComboBox(this);
  ComboGeschlecht->setObjectName("ComboGeschlecht");
  ComboGeschlecht->addItems({"Herren (M)", "Damen (F)", "gemischt (X)"});
  EditKategorie = new QLineEdit(this);
  EditKategorie->setObjectName("EditKategorie");
  EditKategorie->setMaxLength(10);
  EditDatum = new QLineEdit(this);
  EditDatum->setObjectName("EditDatum");
  // The mask admits only digits, in groups of two, two and four separated by dots.
  EditDatum->setInputMask("99.99.9999");
  form->addRow("Geschlecht", ComboGeschlecht);
  form->addRow("Kategorie", EditKategorie);
  form->addRow("Datum", EditDatum);
  layout->addLayout(form);
  ButtOK = new QPushButton("OK", this);
  ButtOK->setObjectName("ButtOK");
  ButtOK->setDefault(true);
  ButtAbbrechen = new QPushButton("Abbrechen", this);
  ButtAbbrechen->setObjectName("ButtAbbrechen");
  auto* knoepfe = new QHBoxLayout;
  knoepfe->addStretch(1);
  knoepfe->addWidget(ButtOK);
  knoepfe->addWidget(ButtAbbrechen);
  layout->addLayout(knoepfe);
  connect(ButtOK, &QPushButton::clicked, this, [this] {
    // NachAnsi yields no value when the text cannot be converted; the empty string only fills the
    // check, and the category gets its own message below.
    auto kategorie = NachAnsi(EditKategorie->text());
    TExportAngaben angaben{Geschlechter[ComboGeschlecht->currentIndex()], kategorie.value_or(""),
                           EditDatum->text().toStdString()};
    // An error from the check is shown first; a valid set with an unconvertible category gets the
    // category message.
    if (std::string fehler = ExportAngabenFehler(angaben); !fehler.empty() || !kategorie) {
      z_.Bediener.Meldung(fehler.empty() ? "Die Kategorie enthält Zeichen, die nicht gespeichert werden können."
                                         : fehler);
      return;
    }
    const TSchritt schritt = ExportAngabenAendern(z_, angaben);
    // Only Gescheitert keeps the dialog open; every other outcome closes it as accepted.
    if (schritt.Ausgang == TAusgang::Gescheitert) {
      z_.Bediener.Meldung(schritt.Meldung);
      return;
    }
    accept();
  });
  connect(ButtAbbrechen, &QPushButton::clicked, this, &QDialog::reject);

  DateiWahl = [this](const QString& vorschlag, QString& filter) {
    return QFileDialog::getSaveFileName(this, "Ergebnisse exportieren", vorschlag,
                                        QString(XmlFilter) + ";;" + CsvFilter, &filter);
  };
}

bool TFExport::Ausfuehren() {
  if (std::string grund = ExportGesperrt(z_); !grund.empty()) {
    z_.Bediener.Meldung(grund);
    return false;
  }
  TExportAngaben angaben = ExportAngabenLesen(z_);
  int g = 0;
  while (g < 2 && angaben.Geschlecht != Geschlechter[g]) ++g;
  ComboGeschlecht->setCurrentIndex(g);
  EditKategorie->setText(AusAnsi(angaben.Kategorie));
  EditDatum->setText(AusAnsi(angaben.Datum));
  if (exec() != QDialog::Accepted) return false;
  // XML is preset; DateiWahl writes the filter the operator chose back into it.
  QString filter = XmlFilter;
  const QString ordner = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  const QString vorschlag = QDir(ordner).filePath(QString::fromStdString(ExportDateiVorschlag(z_, false)));
  QString gewaehlt = DateiWahl(vorschlag, filter);
  if (gewaehlt.isEmpty()) return false;
  // CSV when the returned filter contains "*.csv", otherwise XML.
  const std::filesystem::path datei = MitEndung(gewaehlt.toStdU16String(), filter.contains("*.csv"));
  // The file dialog asked about the name as typed, not about the one with its extension.
  std::error_code ec;
  // Asks only when the extension changed the path and that file exists; an error from exists
  // counts as no file, and "No" cancels.
  if (std::filesystem::path(gewaehlt.toStdU16String()) != datei && std::filesystem::exists(datei, ec) &&
      !z_.Bediener.Bejaht("Die Datei „" + QString::fromStdU16String(datei.u16string()).toStdString() +
                              "“ gibt es schon. Soll sie ersetzt werden?",
                          TBediener::Art::Bestaetigung, TBediener::Knoepfe::JaNein))
    return false;
  // Writes the results of competition z_.WettNr; an error text shows and ends the export.
  if (std::string fehler = ErgebnisseExportieren(z_.ProgrammPfad, z_.WettNr, datei); !fehler.empty()) {
    z_.Bediener.Meldung(fehler);
    return false;
  }
  return true;
}
