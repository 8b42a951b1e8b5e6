#pragma once

#include <QAbstractHttpServer>
#include <QDir>
#include <QHttpServerResponder>

// Serves the pages' folder and nothing else: GET and HEAD of the page and
// data files the pages are made of. It lives on a thread of its own.
class TQtAushangServer : public QAbstractHttpServer {
 public:
  explicit TQtAushangServer(const QString& ordner, QObject* eltern = nullptr);

 protected:
  bool handleRequest(const QHttpServerRequest& anfrage, QTcpSocket* socket) override;
  void missingHandler(const QHttpServerRequest& anfrage, QTcpSocket* socket) override;

 private:
  void Antworten(const QHttpServerRequest& anfrage, QTcpSocket* socket, QHttpServerResponder::StatusCode status,
                 const QByteArray& text);
  void Beantworten(const QHttpServerRequest& anfrage, QTcpSocket* socket);

  QDir ordner_;
};
