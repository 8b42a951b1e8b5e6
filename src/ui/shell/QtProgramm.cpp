#include "ui/shell/QtProgramm.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QTranslator>
#include <iostream>

#include "model/aushang/Deskriptoren.h"
#include "model/state/Ordnersperre.h"
#include "ui/common/QtBediener.h"
#include "ui/shell/TFComp.h"

int TireloStarten(QApplication& app) {
  QApplication::setApplicationName("Tirelo");
  QApplication::setApplicationDisplayName("Tirelo");
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  auto* uebersetzung = new QTranslator(&app);
  if (uebersetzung->load(QLocale(QLocale::German), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(uebersetzung);

  DeskriptorGrenzeAnheben();
  TQtBediener bediener;
  const std::string programmPfad = QApplication::applicationDirPath().toStdString();
  // Two programs on one folder would overwrite each other's files without a word.
  TOrdnerSperre sperre(programmPfad);
  if (!sperre.Gehalten()) {
    std::cerr << sperre.Meldung() << std::endl;
    bediener.Meldung(sperre.Meldung());
    return 1;
  }
  TFComp hauptfenster(programmPfad, bediener);
  // Without a window manager "maximised" means nothing, so fill the screen first.
  hauptfenster.setGeometry(QApplication::primaryScreen()->availableGeometry());
  hauptfenster.showMaximized();
  return app.exec();
}
