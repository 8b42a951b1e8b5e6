#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>

#include "model/state/Navigation.h"
#include "support/DruckBeispiel.h"
#include "support/QtHauptfenster.h"
#include "ui/elimination/TFFin.h"
#include "ui/pools/TFRunden.h"
#include "ui/print/TFDruckVorschau.h"
#include "ui/shell/TFComp.h"

namespace {

// The program over the example competition, with its own print service.
struct TDruckProgramm {
  TDruckBeispiel& b;
  TFComp fenster;

  explicit TDruckProgramm(TDruckBeispiel& beispiel) : b(beispiel), fenster(beispiel.Ordner.Pfad(), beispiel.Bediener) {
    fenster.resize(1400, 900);
    fenster.show();
    Abarbeiten();
    b.Bediener.Meldungen.clear();
  }
  static void Abarbeiten() {
    for (int i = 0; i < 5; ++i) {
      QCoreApplication::sendPostedEvents();
      QCoreApplication::processEvents();
    }
  }
  // The file name the print dialog proposes for the last preview, and the printer's job name.
  QString Ausgabedatei;
  QString Auftragsname;
  // Opens the preview of a print command and, if one opens, hands it to
  // handeln; closes it if still open. Returns its window title.
  std::string Drucken(const std::string& titel, TDruckAuftrag auftrag = {},
                      const std::function<void(TFDruckVorschau&)>& handeln = {}) {
    std::string vorschau;
    QTimer::singleShot(0, [&] {
      if (auto* dialog = qobject_cast<TFDruckVorschau*>(QApplication::activeModalWidget())) {
        vorschau = dialog->windowTitle().toStdString();
        Ausgabedatei = dialog->printer()->outputFileName();
        Auftragsname = dialog->printer()->docName();
        if (handeln) {
          // Keys and shortcuts reach the window that is active.
          dialog->activateWindow();
          const bool aktiv = QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; });
          EXPECT_TRUE(aktiv);
          if (aktiv) handeln(*dialog);
        }
        if (dialog->isVisible()) dialog->reject();
      }
    });
    fenster.Druckdienst().Drucken(titel, auftrag);
    Abarbeiten();
    return vorschau;
  }
  // Every file of the competition, to see that printing leaves them alone.
  std::string Dateien() const {
    std::string alles;
    for (const auto& eintrag : std::filesystem::directory_iterator(b.Ordner.Pfad() / "Turnier" / "Wettbewerb1"))
      alles += eintrag.path().filename().string() +
               b.Ordner.Lesen(std::filesystem::relative(eintrag.path(), b.Ordner.Pfad()));
    return alles;
  }
};

const char* const KeinDrucker =
    "Es ist kein Drucker eingerichtet. Das Dokument lässt sich in der Vorschau ansehen und als PDF-Datei speichern.";

TEST(Druckdienst, ThePreviewLeavesEverythingAsItWas) {
  TDruckBeispiel b;
  TDruckProgramm p(b);
  ASSERT_EQ(p.fenster.AktiveSicht(), Teil<TFRunden>(p.fenster));
  std::string dateien = p.Dateien();
  int32_t status = b.Z.WettPara.Status;

  // "x" from the pool view names the sheet of the pool on show.
  EXPECT_EQ(p.Drucken("x", {TDokument::Poolblatt, 1}), "Druckvorschau – Tableau Runde 1");
  bool ohneDrucker = QPrinterInfo::availablePrinters().isEmpty();
  EXPECT_EQ(b.Bediener.Meldungen, ohneDrucker ? std::vector<std::string>{KeinDrucker} : std::vector<std::string>{});
  EXPECT_EQ(p.Drucken("Meldeliste", {TDokument::Teilnehmerliste}), "Druckvorschau – Meldeliste");
  // Without a printer that is said once in a program run, not before every print.
  EXPECT_EQ(b.Bediener.Meldungen.size(), ohneDrucker ? 1u : 0u);
  EXPECT_EQ(p.Dateien(), dateien);
  EXPECT_EQ(p.fenster.Zustand().WettPara.Status, status);
  EXPECT_EQ(p.fenster.AktiveSicht(), Teil<TFRunden>(p.fenster));

  // The certificates, and nobody has a place yet.
  b.Bediener.Meldungen.clear();
  p.fenster.Anfordern(NavAllgemein);
  TDruckProgramm::Abarbeiten();
  EXPECT_EQ(p.Drucken("x", {TDokument::Urkunden}), "");
  EXPECT_EQ(b.Bediener.Meldungen, std::vector<std::string>{"Es hat noch kein Fechter einen Platz von 1 bis 8."});
}

TEST(Druckdienst, TheFinalViewPrintsTheFinal) {
  TDruckBeispiel b;
  b.DurchgangFechten();
  b.DAFechten();
  TDruckProgramm p(b);
  ASSERT_EQ(p.fenster.AktiveSicht(), Teil<TFFin>(p.fenster));
  std::string vorschau = p.Drucken("x", {TDokument::Finale});
  // Until the final view loads the bracket there is no final to print.
  if (vorschau.empty())
    EXPECT_EQ(b.Bediener.Meldungen, std::vector<std::string>{"Der Direktausscheid ist nicht geladen."});
  else
    EXPECT_EQ(vorschau, "Druckvorschau – Finale");
  b.Bediener.Meldungen.clear();
  EXPECT_EQ(p.Drucken("Ergebnisliste"), "Druckvorschau – Ergebnisliste");
}

// The file "Als PDF speichern…" proposes, and whether the preview printed into it.
std::string PdfVorschlag(TDruckProgramm& p) {
  std::string vorschlag;
  p.Drucken("x", {TDokument::Rangliste}, [&](TFDruckVorschau& dialog) {
    dialog.PdfWahl = [&](const QString& datei) {
      vorschlag = datei.toStdString();
      return QString();
    };
    dialog.ButtPdf->click();
    EXPECT_TRUE(dialog.isVisible()) << "cancelling the file dialog keeps the preview";
  });
  return vorschlag;
}

TEST(Druckdienst, ThePdfFileIsNamedAfterCompetitionDocumentAndPassInTheProgramFolder) {
  TDruckBeispiel b;
  b.DurchgangFechten();
  TDruckProgramm p(b);
  TZustand& z = p.fenster.Zustand();
  const std::filesystem::path ordner = b.Ordner.Pfad();
  const std::string erste = PdfVorschlag(p);
  EXPECT_EQ(erste, (ordner / "Herrendegen Einzel – Auf- Absteiger – 1.Durchgang.pdf").string());
  EXPECT_EQ(p.Auftragsname, "Herrendegen Einzel – Auf- Absteiger – 1.Durchgang");
  if (QPrinterInfo::availablePrinters().isEmpty()) {
    EXPECT_EQ(p.Ausgabedatei.toStdString(), erste);
  }
  z.DurchPara.Titel = "2.Durchgang";
  EXPECT_EQ(PdfVorschlag(p), (ordner / "Herrendegen Einzel – Auf- Absteiger – 2.Durchgang.pdf").string());
  ASSERT_TRUE(z.WettListe.Schreiben("Name3", "Damenflorett"));
  EXPECT_EQ(PdfVorschlag(p), (ordner / "Damenflorett – Auf- Absteiger – 2.Durchgang.pdf").string());
  // A name typed as a path stays a file in the program folder.
  ASSERT_TRUE(z.WettListe.Schreiben("Name3", "../../Herren/Degen: A*B"));
  EXPECT_EQ(PdfVorschlag(p), (ordner / "Herren Degen A B – Auf- Absteiger – 2.Durchgang.pdf").string());
}

// Notes whether the preview opens the print dialog and accepts or cancels it.
void PrintDialogAbfangen(QWidget& vorschau, bool& gefragt, bool annehmen) {
  QTimer::singleShot(0, &vorschau, [&gefragt, annehmen] {
    if (auto* wahl = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
      gefragt = true;
      annehmen ? wahl->accept() : wahl->reject();
    }
  });
}

bool IstPdf(const std::filesystem::path& datei) {
  std::ifstream ein(datei, std::ios::binary);
  char kopf[5] = {};
  ein.read(kopf, 4);
  return std::string(kopf) == "%PDF";
}

TEST(Druckdienst, ThePreviewFitsTheScreenShowsItsButtonsAndPrintsByKey) {
  TDruckBeispiel b;
  TDruckProgramm p(b);
  const std::filesystem::path ordner = b.Ordner.Pfad();
  bool imFeldGedruckt = false;
  // Presses the key in the preview and accepts the print dialog it should
  // open; the document goes into datei.
  auto taste = [&](Qt::Key key, Qt::KeyboardModifiers mit, const std::filesystem::path& datei) {
    bool gefragt = false;
    p.Drucken("Meldeliste", {TDokument::Teilnehmerliste}, [&](TFDruckVorschau& dialog) {
      dialog.printer()->setOutputFileName(QString::fromStdString(datei.string()));
      PrintDialogAbfangen(dialog, gefragt, true);
      QWidget* fokus = QApplication::focusWidget();
      ASSERT_NE(fokus, nullptr);
      QTest::keyClick(fokus, key, mit);
      EXPECT_TRUE(gefragt) << "the print dialog opens";
      EXPECT_FALSE(dialog.isVisible()) << "the preview closes once printed";
    });
    EXPECT_TRUE(IstPdf(datei)) << datei;
  };

  p.Drucken("Meldeliste", {TDokument::Teilnehmerliste}, [&](TFDruckVorschau& dialog) {
    const QRect platz = dialog.screen()->availableGeometry();
    EXPECT_TRUE(platz.contains(dialog.frameGeometry())) << "within the screen";
    EXPECT_GT(dialog.width(), 682);
    EXPECT_GT(dialog.height(), 512);
    for (QPushButton* knopf : {dialog.ButtDrucken, dialog.ButtPdf, dialog.ButtSchliessen}) {
      SCOPED_TRACE(knopf->text().toStdString());
      EXPECT_TRUE(knopf->isVisible());
      EXPECT_TRUE(dialog.rect().contains(QRect(knopf->mapTo(&dialog, QPoint()), knopf->size())));
    }
    EXPECT_EQ(dialog.ButtDrucken->text(), "Drucken…");
    EXPECT_EQ(dialog.ButtPdf->text(), "Als PDF speichern…");
    EXPECT_EQ(QApplication::focusWidget(), dialog.ButtDrucken);
    // Enter in a field of the toolbar (page number, zoom) goes to the field and prints nothing.
    const QList<QLineEdit*> felder = dialog.findChildren<QLineEdit*>();
    EXPECT_GE(felder.size(), 2);
    for (QLineEdit* feld : felder) {
      PrintDialogAbfangen(dialog, imFeldGedruckt, false);
      feld->setFocus();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    EXPECT_FALSE(imFeldGedruckt);
    EXPECT_TRUE(dialog.isVisible());
  });

  taste(Qt::Key_Return, Qt::NoModifier, ordner / "enter.pdf");
  taste(Qt::Key_P, Qt::ControlModifier, ordner / "strg-p.pdf");

  // "Als PDF speichern…" writes the file chosen, with ".pdf" added.
  p.Drucken("Meldeliste", {TDokument::Teilnehmerliste}, [&](TFDruckVorschau& dialog) {
    dialog.PdfWahl = [&](const QString&) { return QString::fromStdString((ordner / "liste").string()); };
    dialog.ButtPdf->click();
    EXPECT_FALSE(dialog.isVisible());
  });
  EXPECT_TRUE(IstPdf(ordner / "liste.pdf"));
  EXPECT_TRUE(b.Bediener.Meldungen.empty() ||
              b.Bediener.Meldungen == std::vector<std::string>{KeinDrucker});
}

}  // namespace
