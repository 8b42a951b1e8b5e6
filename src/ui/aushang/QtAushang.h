#pragma once

#include <QObject>
#include <QString>
#include <filesystem>
#include <memory>

#include "model/aushang/AushangArbeiter.h"
#include "model/aushang/AushangServer.h"
#include "model/aushang/Aushangdienst.h"

// The live result pages: a worker keeps "Turnier/Aushang/" in step with the
// tournament's files, and the built-in server, when it is switched on,
// serves that folder to the network. Neither runs on the GUI thread, and the
// worker never touches the program's state: it reads the files the program
// has written. What it reports reaches the window's thread.
class TQtAushang : public QObject, public TAushangdienst {
  Q_OBJECT
 public:
  explicit TQtAushang(std::filesystem::path programmPfad, QObject* eltern = nullptr);
  ~TQtAushang() override;

  void NetzEinstellen(bool an, int port) override;
  // What to type on a phone, e.g. "http://192.168.1.20:8080/"; empty while off.
  QString Adresse() const { return adresse_; }
  // The port the server listens on, 0 while off.
  quint16 Port() const { return port_; }
  // Listen on 127.0.0.1 only: for tests and the load benchmark.
  bool NurLokal = false;
  // What a peer may cost; tests make them small.
  TAushangGrenzen Grenzen;

 private:
  std::filesystem::path programm_;
  TAushangArbeiter arbeiter_;
  std::unique_ptr<TAushangServer> server_;
  quint16 port_ = 0;
  QString adresse_;
};

// The first IPv4 address of this machine that others on the network can reach.
QString LanAdresse();
