/*
 * Keeps the result pages' folder up to date through a worker and starts or stops the HTTP server
 * that serves that folder. Faults the worker reports are handed to StoerungSagen on this object's
 * thread. NetzEinstellen reports the new address, or an empty or failure text, through
 * AdresseSagen.
 */
#include "ui/aushang/QtAushang.h"

#include <QHostAddress>
#include <QNetworkInterface>

TQtAushang::TQtAushang(std::filesystem::path programmPfad, QObject* eltern)
    : QObject(eltern),
      programm_(programmPfad),
      arbeiter_(std::move(programmPfad), [this](const std::string& stoerung) {
        // So that the office learns that the wall shows old results.
        std::string text = stoerung.empty() ? std::string() : "Aushang nicht aktuell: " + stoerung;
        // The callback runs on the worker's thread; the queued call moves StoerungSagen onto the
        // thread this object lives in. An empty fault is passed on as an empty text.
        QMetaObject::invokeMethod(this, [this, text] { StoerungSagen(text); }, Qt::QueuedConnection);
      }) {}

TQtAushang::~TQtAushang() = default;

void TQtAushang::NetzEinstellen(bool an, int port) {
  // Switching on again with the port already being served keeps the running server and sends no
  // message.
  if (an && port_ != 0 && port_ == port) return;
  // The old server is destroyed before a new one is made, and both fields are cleared, so a failed
  // start leaves the state as off.
  server_.reset();
  port_ = 0;
  adresse_.clear();
  QString text;
  if (an) {
    server_ = std::make_unique<TAushangServer>(programm_ / "Turnier" / "Aushang", Grenzen);
    // Starten returns the port it opened, or 0 when it could not open one.
    const uint16_t offen = server_->Starten(uint16_t(port), NurLokal);
    if (offen == 0) {
      server_.reset();
      text = QString("Aushang im Netz: Port %1 ist nicht verfügbar").arg(port);
    } else {
      port_ = offen;
      adresse_ = QString("http://%1:%2/").arg(NurLokal ? QString("127.0.0.1") : LanAdresse()).arg(offen);
      text = "Aushang im Netz: " + adresse_;
    }
  }
  // When switched off, an empty text is reported.
  AdresseSagen(text.toStdString());
}

QString LanAdresse() {
  for (const QNetworkInterface& schnittstelle : QNetworkInterface::allInterfaces()) {
    auto f = schnittstelle.flags();
    if (!(f & QNetworkInterface::IsUp) || !(f & QNetworkInterface::IsRunning) || (f & QNetworkInterface::IsLoopBack))
      continue;
    for (const QNetworkAddressEntry& e : schnittstelle.addressEntries())
      if (e.ip().protocol() == QAbstractSocket::IPv4Protocol) return e.ip().toString();
  }
  return "127.0.0.1";
}
