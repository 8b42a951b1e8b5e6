#include "app/QtDrucken.h"

#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextDocument>

#include "app/QtText.h"
#include "state/Zustand.h"

void TQtDrucken::Drucken(const std::string& titel) {
  QTextDocument dokument;
  QString html = "<h2>" + AusAnsi(zustand_.TurnPara.Name1).toHtmlEscaped() + "</h2><p>" +
                 AusAnsi(zustand_.TurnPara.Name2).toHtmlEscaped() + "<br>" +
                 AusAnsi(zustand_.TurnPara.Ort).toHtmlEscaped() + "</p><h3>" +
                 AusAnsi(zustand_.WettListe.Lesen("Name3")).toHtmlEscaped() + "</h3><h1>" +
                 AusUtf8(titel).toHtmlEscaped() + "</h1>";
  dokument.setHtml(html);
  QPrinter drucker(QPrinter::HighResolution);
  drucker.setPageSize(QPageSize(QPageSize::A4));
  drucker.setDocName(AusUtf8(titel));
  QPrintPreviewDialog vorschau(&drucker, fenster_);
  vorschau.setWindowTitle("Druckvorschau – " + AusUtf8(titel));
  QObject::connect(&vorschau, &QPrintPreviewDialog::paintRequested,
                   [&dokument](QPrinter* p) { dokument.print(p); });
  vorschau.exec();
}
