#include "ui/print/QtDrucken.h"

#include <QDateTime>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "model/print/DruckAuswahl.h"
#include "model/state/Bediener.h"
#include "model/state/Zustand.h"
#include "ui/common/QtText.h"
#include "ui/print/QtDruckSatz.h"

void TQtDrucken::Drucken(const std::string& titel, const TDruckAuftrag& auftrag) {
  const TZustand& z = zustand_;
  TDruckAuftrag vollstaendig = auftrag;
  if (vollstaendig.Dokument == TDokument::NachTitel) vollstaendig.Dokument = DokumentZumTitel(titel);
  TDruckDokument dokument = DokumentErstellen(z, &baum_, titel, vollstaendig);
  if (!dokument.Hinweis.empty()) {
    z.Bediener.Meldung(dokument.Hinweis);
    return;
  }
  const bool ohneDrucker = QPrinterInfo::availablePrinters().isEmpty();
  if (ohneDrucker && !keinDruckerGemeldet_) {
    keinDruckerGemeldet_ = true;
    z.Bediener.Meldung(
        "Es ist kein Drucker eingerichtet. Das Dokument lässt sich in der Vorschau ansehen und "
        "als PDF-Datei speichern.");
  }
  QPrinter drucker(QPrinter::HighResolution);
  DruckerEinrichten(drucker);
  // The print dialog proposes a PDF file named after the document; a title
  // such as "Auf- / Absteiger" is no file name.
  const std::string dateiname = DateinameAusTitel(dokument.Titel);
  drucker.setDocName(AusUtf8(dateiname));
  if (ohneDrucker) drucker.setOutputFileName(QString::fromStdString((z.ProgrammPfad / (dateiname + ".pdf")).string()));
  QPrintPreviewDialog vorschau(&drucker, eltern_);
  vorschau.setWindowTitle("Druckvorschau – " + AusUtf8(dokument.Titel));
  const QDateTime zeitpunkt = QDateTime::currentDateTime();
  bool misslungen = false;
  QObject::connect(&vorschau, &QPrintPreviewDialog::paintRequested, [&](QPrinter* ziel) {
    if (DokumentSetzen(dokument, *ziel, zeitpunkt) == 0) misslungen = true;
  });
  vorschau.exec();
  if (misslungen) z.Bediener.Meldung("Das Dokument „" + dokument.Titel + "“ konnte nicht gedruckt werden.");
}
