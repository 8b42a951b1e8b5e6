// The built-in server under load: the largest tournament is published and
// served on 127.0.0.1 while a result is confirmed every 100 ms on the main
// thread, as the office would. Prints at the end how long the confirmations
// took: median, 99th percentile, longest, and how many took over 16 ms.
// Usage: tirelo_aushang_last PORT SEKUNDEN (bench/aushang-last.sh runs it);
// PORT 0 confirms without pages and server, for comparison.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "OffenesTurnier.h"
#include "ui/aushang/QtAushang.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const int port = argc > 1 ? std::atoi(argv[1]) : 8080;
  const int sekunden = argc > 2 ? std::atoi(argv[2]) : 40;
  TOffenesTurnier t;
  // Port 0: no pages and no server, for the confirmation times without them.
  std::unique_ptr<TQtAushang> aushang;
  if (port != 0) {
    aushang = std::make_unique<TQtAushang>(t.ordner);
    aushang->NurLokal = true;
    aushang->NetzEinstellen(true, port);
    if (aushang->Port() == 0) {
      std::fprintf(stderr, "Port %d ist nicht verfügbar\n", port);
      return 1;
    }
    while (!std::filesystem::exists(t.ordner / "Turnier" / "Aushang" / "version.json"))
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  }
  // The pages' folder too: the script serves it with nginx for comparison.
  std::printf("bereit %s %s\n", aushang ? aushang->Adresse().toUtf8().constData() : "ohne Aushang",
              (t.ordner / "Turnier" / "Aushang").string().c_str());
  std::fflush(stdout);

  std::vector<double> dauern;
  QTimer takt;
  QObject::connect(&takt, &QTimer::timeout, [&] {
    QElapsedTimer uhr;
    uhr.start();
    t.ErgebnisBestaetigen(int(dauern.size() % 111));
    dauern.push_back(uhr.nsecsElapsed() / 1e6);
  });
  takt.start(100);
  QTimer::singleShot(sekunden * 1000, &app, &QCoreApplication::quit);
  app.exec();
  std::sort(dauern.begin(), dauern.end());
  auto anteil = [&](double q) { return dauern.empty() ? 0.0 : dauern[size_t(q * double(dauern.size() - 1))]; };
  std::printf("Bestätigungen: %zu, Median %.1f ms, p99 %.1f ms, längste %.1f ms, über 16 ms: %zu\n", dauern.size(),
              anteil(0.5), anteil(0.99), anteil(1.0),
              size_t(dauern.end() - std::upper_bound(dauern.begin(), dauern.end(), 16.0)));
  return 0;
}
