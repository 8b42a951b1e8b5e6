// The built-in server under load: the largest tournament is published and
// served on 127.0.0.1 while a result is confirmed every 100 ms on the main
// thread, as the office would. Prints the longest confirmation at the end.
// Usage: tirelo_aushang_last PORT SEKUNDEN (bench/aushang-last.sh runs it).
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "OffenesTurnier.h"
#include "ui/aushang/QtAushang.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const int port = argc > 1 ? std::atoi(argv[1]) : 8080;
  const int sekunden = argc > 2 ? std::atoi(argv[2]) : 40;
  TOffenesTurnier t;
  TQtAushang aushang(t.ordner);
  aushang.NurLokal = true;
  aushang.NetzEinstellen(true, port);
  if (aushang.Port() == 0) {
    std::fprintf(stderr, "Port %d ist nicht verfügbar\n", port);
    return 1;
  }
  while (!std::filesystem::exists(t.ordner / "Turnier" / "Aushang" / "version.json"))
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  std::printf("bereit %s\n", aushang.Adresse().toUtf8().constData());
  std::fflush(stdout);

  int anzahl = 0;
  double laengste = 0;
  QTimer takt;
  QObject::connect(&takt, &QTimer::timeout, [&] {
    QElapsedTimer uhr;
    uhr.start();
    t.ErgebnisBestaetigen(anzahl % 111);
    laengste = std::max(laengste, uhr.nsecsElapsed() / 1e6);
    ++anzahl;
  });
  takt.start(100);
  QTimer::singleShot(sekunden * 1000, &app, &QCoreApplication::quit);
  app.exec();
  std::printf("Bestätigungen: %d, längste: %.1f ms\n", anzahl, laengste);
  return 0;
}
