#include "ui/aushang/QtAushang.h"

#include <QHostAddress>
#include <QNetworkInterface>
#include <QThread>

#include "model/aushang/Nachrang.h"
#include "ui/aushang/QtAushangServer.h"

TQtAushang::TQtAushang(std::filesystem::path programmPfad, QObject* eltern)
    : QObject(eltern),
      programm_(programmPfad),
      arbeiter_(std::move(programmPfad), [this](const std::string& stoerung) {
        // So that the office learns that the wall shows old results.
        std::string text = stoerung.empty() ? std::string() : "Aushang nicht aktuell: " + stoerung;
        QMetaObject::invokeMethod(this, [this, text] { StoerungSagen(text); }, Qt::QueuedConnection);
      }) {}

TQtAushang::~TQtAushang() { NetzStoppen(); }

void TQtAushang::NetzStoppen() {
  if (!netzThread_) return;
  // The server is destroyed on its own thread, which then ends.
  QMetaObject::invokeMethod(
      server_, [s = server_] { delete s; }, Qt::BlockingQueuedConnection);
  netzThread_->quit();
  netzThread_->wait();
  delete netzThread_;
  netzThread_ = nullptr;
  server_ = nullptr;
  port_ = 0;
}

void TQtAushang::NetzEinstellen(bool an, int port) {
  if (an && port_ != 0 && port_ == port) return;
  NetzStoppen();
  adresse_.clear();
  QString text;
  if (an) {
    netzThread_ = new QThread();
    netzThread_->setObjectName("Aushang-Server");
    server_ = new TQtAushangServer(QString::fromStdString((programm_ / "Turnier" / "Aushang").string()));
    server_->moveToThread(netzThread_);
    netzThread_->start();
    quint16 offen = 0;
    QHostAddress wo = NurLokal ? QHostAddress(QHostAddress::LocalHost) : QHostAddress(QHostAddress::Any);
    QMetaObject::invokeMethod(
        server_,
        [&] {
          NachrangigLaufen();
          offen = server_->listen(wo, quint16(port));
        },
        Qt::BlockingQueuedConnection);
    if (offen == 0) {
      NetzStoppen();
      text = QString("Aushang im Netz: Port %1 ist nicht verfügbar").arg(port);
    } else {
      port_ = offen;
      adresse_ = QString("http://%1:%2/").arg(NurLokal ? QString("127.0.0.1") : LanAdresse()).arg(offen);
      text = "Aushang im Netz: " + adresse_;
    }
  }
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
