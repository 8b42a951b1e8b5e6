#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTimer>
#include <filesystem>

#include "model/state/Navigation.h"
#include "support/DruckBeispiel.h"
#include "support/QtHauptfenster.h"
#include "ui/elimination/TFFin.h"
#include "ui/pools/TFRunden.h"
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
  // Prints and cancels the preview, if one opens; returns its window title.
  std::string Drucken(const std::string& titel, TDruckAuftrag auftrag = {}) {
    std::string vorschau;
    QTimer::singleShot(0, [&] {
      if (auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget())) {
        vorschau = dialog->windowTitle().toStdString();
        Ausgabedatei = dialog->printer()->outputFileName();
        Auftragsname = dialog->printer()->docName();
        dialog->reject();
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

TEST(Druckdienst, ThePdfFileIsProposedInTheProgramFolderUnderANameFromTheTitle) {
  TDruckBeispiel b;
  b.DurchgangFechten();
  TDruckProgramm p(b);
  EXPECT_EQ(p.Drucken("Auf- / Absteiger", {TDokument::Rangliste}), "Druckvorschau – Auf- / Absteiger");
  EXPECT_EQ(p.Auftragsname, "Auf- Absteiger");
  if (QPrinterInfo::availablePrinters().isEmpty()) {
    EXPECT_EQ(p.Ausgabedatei.toStdString(), (b.Ordner.Pfad() / "Auf- Absteiger.pdf").string());
  }
}

}  // namespace
