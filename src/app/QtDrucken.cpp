/*
 * Drucken builds the document from the state, the DA bracket, the title and the completed print
 * order. A hint in place of a document is shown to the operator and nothing is printed. Otherwise
 * a preview dialog opens. The dialog renders through DokumentSetzen each time it paints, and a
 * render that returns 0 is reported after the dialog closes. Vervollstaendigen resolves an order
 * that names no document, first from the title and then from the active view.
 */
#include "app/QtDrucken.h"

#include <QDateTime>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "app/DruckAuswahl.h"
#include "app/QtDruckSatz.h"
#include "app/QtText.h"
#include "app/TFComp.h"
#include "pools/TFRunden.h"
#include "state/Bediener.h"

TDruckAuftrag TQtDrucken::Vervollstaendigen(const std::string& titel, TDruckAuftrag auftrag) const {
  if (auftrag.Dokument != TDokument::NachTitel) return auftrag;
  auftrag.Dokument = DokumentZumTitel(titel);
  if (auftrag.Dokument != TDokument::NachTitel) return auftrag;
  TFSicht* sicht = fenster_.AktiveSicht();
  if (sicht == fenster_.SichtFinale) {
    auftrag.Dokument = TDokument::Finale;
  } else if (sicht == fenster_.SichtRunden) {
    auftrag.Dokument = TDokument::Poolblatt;
    auftrag.Nummer = static_cast<TFRunden*>(fenster_.SichtRunden)->TableauNr();
  } else {
    auftrag.Dokument = TDokument::Urkunden;
  }
  return auftrag;
}

void TQtDrucken::Drucken(const std::string& titel, const TDruckAuftrag& auftrag) {
  TZustand& z = fenster_.Zustand();
  TDruckDokument dokument = DokumentErstellen(z, fenster_.DABaum.get(), titel, Vervollstaendigen(titel, auftrag));
  if (!dokument.Hinweis.empty()) {
    z.Bediener.Meldung(dokument.Hinweis);
    return;
  }
  // With no printer installed the preview still opens, because it can also save a PDF.
  if (QPrinterInfo::availablePrinters().isEmpty())
    z.Bediener.Meldung(
        "Es ist kein Drucker eingerichtet. Das Dokument lässt sich in der Vorschau ansehen und "
        "als PDF-Datei speichern.");
  QPrinter drucker(QPrinter::HighResolution);
  DruckerEinrichten(drucker);
  drucker.setDocName(AusUtf8(dokument.Titel));
  QPrintPreviewDialog vorschau(&drucker, &fenster_);
  vorschau.setWindowTitle("Druckvorschau – " + AusUtf8(dokument.Titel));
  // The time is taken once, so the preview and the printed pages carry the same time.
  const QDateTime zeitpunkt = QDateTime::currentDateTime();
  bool misslungen = false;
  // The references captured here stay valid because exec() below is modal and returns only after
  // the dialog is done. Once a render has failed, misslungen stays true even if a later render
  // succeeds.
  QObject::connect(&vorschau, &QPrintPreviewDialog::paintRequested, [&](QPrinter* ziel) {
    if (DokumentSetzen(dokument, *ziel, zeitpunkt) == 0) misslungen = true;
  });
  vorschau.exec();
  if (misslungen) z.Bediener.Meldung("Das Dokument „" + dokument.Titel + "“ konnte nicht gedruckt werden.");
}
