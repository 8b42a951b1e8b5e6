/*
 * Builds the document for a print command and shows it in TFDruckVorschau. The preview's
 * paintRequested handler sets it on whatever printer the preview passes, each time with the same
 * timestamp.
 */
#include "ui/print/QtDrucken.h"

#include <QDateTime>
#include <QDir>
#include <QPrinter>
#include <QPrinterInfo>

#include "model/print/DruckAuswahl.h"
#include "model/state/Bediener.h"
#include "model/state/Zustand.h"
#include "ui/common/QtText.h"
#include "ui/print/QtDruckSatz.h"
#include "ui/print/TFDruckVorschau.h"

void TQtDrucken::Drucken(const std::string& titel, const TDruckAuftrag& auftrag) {
  const TZustand& z = zustand_;
  TDruckAuftrag vollstaendig = auftrag;
  // NachTitel lets the title choose the document.
  if (vollstaendig.Dokument == TDokument::NachTitel) vollstaendig.Dokument = DokumentZumTitel(titel);
  TDruckDokument dokument = DokumentErstellen(z, &baum_, titel, vollstaendig);
  // A nonempty Hinweis replaces the preview with a message.
  if (!dokument.Hinweis.empty()) {
    z.Bediener.Meldung(dokument.Hinweis);
    return;
  }
  const bool ohneDrucker = QPrinterInfo::availablePrinters().isEmpty();
  // The missing-printer notice appears only the first time per TQtDrucken object.
  if (ohneDrucker && !keinDruckerGemeldet_) {
    keinDruckerGemeldet_ = true;
    z.Bediener.Meldung(
        "Es ist kein Drucker eingerichtet. Das Dokument lässt sich in der Vorschau ansehen und "
        "als PDF-Datei speichern.");
  }
  QPrinter drucker(QPrinter::HighResolution);
  DruckerEinrichten(drucker);
  // The PDF file is proposed under the competition, the document and the
  // pass, so one competition's list does not overwrite another's.
  const std::string dateiname = DokumentDateiname(dokument);
  const QString pdf =
      QDir(QString::fromStdU16String(z.ProgrammPfad.generic_u16string())).filePath(AusUtf8(dateiname) + ".pdf");
  drucker.setDocName(AusUtf8(dateiname));
  // With no printer, output goes to the PDF path under ProgrammPfad.
  if (ohneDrucker) drucker.setOutputFileName(pdf);
  TFDruckVorschau vorschau(&drucker, pdf, eltern_);
  vorschau.setWindowTitle("Druckvorschau – " + AusUtf8(dokument.Titel));
  // Taken once, so each repaint of the preview shows the same print time.
  const QDateTime zeitpunkt = QDateTime::currentDateTime();
  bool misslungen = false;
  QObject::connect(&vorschau, &QPrintPreviewDialog::paintRequested, [&](QPrinter* ziel) {
    // The handler can run several times; any failed run sets the flag, which is reported after the
    // preview closes.
    if (DokumentSetzen(dokument, *ziel, zeitpunkt) == 0) misslungen = true;
  });
  vorschau.exec();
  if (misslungen) z.Bediener.Meldung("Das Dokument „" + dokument.Titel + "“ konnte nicht gedruckt werden.");
}
