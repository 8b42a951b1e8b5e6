#include "ui/shell/QtProgramm.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QTranslator>

#include "ui/common/QtBediener.h"
#include "ui/shell/TFComp.h"

int TireloStarten(QApplication& app) {
  QApplication::setApplicationName("Tirelo");
  QApplication::setApplicationDisplayName("Tirelo");
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  auto* uebersetzung = new QTranslator(&app);
  if (uebersetzung->load(QLocale(QLocale::German), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(uebersetzung);

  TQtBediener bediener;
  TFComp hauptfenster(QApplication::applicationDirPath().toStdString(), bediener);
  // Without a window manager "maximised" means nothing, so fill the screen first.
  hauptfenster.setGeometry(QApplication::primaryScreen()->availableGeometry());
  hauptfenster.showMaximized();
  return app.exec();
}
