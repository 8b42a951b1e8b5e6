#include "ui/aushang/QtAushangServer.h"

#include <QFile>
#include <QFileInfo>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QRegularExpression>

namespace {

using Status = QHttpServerResponder::StatusCode;

// The only names the pages folder holds; everything else, "..", encoded
// separators and the like included, is simply not found.
const QRegularExpression ErlaubterName(QStringLiteral("^[a-z0-9][a-z0-9-]*\\.(html|json)$"));

}  // namespace

void TQtAushangServer::Antworten(const QHttpServerRequest& anfrage, QTcpSocket* socket,
                                 QHttpServerResponder::StatusCode status, const QByteArray& text) {
  auto antwort = makeResponder(anfrage, socket);
  antwort.write(text, {{"Content-Type", "text/plain; charset=utf-8"}, {"Cache-Control", "no-store"}}, status);
}

TQtAushangServer::TQtAushangServer(const QString& ordner, QObject* eltern)
    : QAbstractHttpServer(eltern), ordner_(ordner) {}

void TQtAushangServer::Beantworten(const QHttpServerRequest& anfrage, QTcpSocket* socket) {
  const bool kopf = anfrage.method() == QHttpServerRequest::Method::Head;
  if (anfrage.method() != QHttpServerRequest::Method::Get && !kopf) {
    auto antwort = makeResponder(anfrage, socket);
    antwort.write("Nur GET und HEAD.\n", {{"Content-Type", "text/plain; charset=utf-8"}, {"Allow", "GET, HEAD"}},
                  Status::MethodNotAllowed);
    return;
  }
  QString name = anfrage.url().path(QUrl::FullyDecoded);
  if (name == QLatin1String("/")) name = QStringLiteral("/index.html");
  name.remove(0, 1);
  QFileInfo datei(ordner_, name);
  // A link placed into the folder must not lead out of it.
  if (!ErlaubterName.match(name).hasMatch() || datei.isSymLink()) {
    Antworten(anfrage, socket, Status::NotFound, "Seite nicht gefunden.\n");
    return;
  }
  if (!datei.isFile()) {
    // A page of the program that is not there yet, or not again after a
    // fault: the phone showing it asks again by itself.
    if (name.endsWith(QLatin1String(".html")))
      makeResponder(anfrage, socket)
          .write(
              "<!DOCTYPE html><html lang=\"de\"><head><meta charset=\"utf-8\">"
              "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
              "<meta http-equiv=\"refresh\" content=\"10\"><title>Aushang</title></head><body>"
              "<p>Diese Seite ist gerade nicht da; sie wird alle 10 Sekunden neu geladen.</p></body></html>\n",
              {{"Content-Type", "text/html; charset=utf-8"}, {"Cache-Control", "no-store"}}, Status::NotFound);
    else
      Antworten(anfrage, socket, Status::NotFound, "Seite nicht gefunden.\n");
    return;
  }
  QFile f(datei.filePath());
  if (!f.open(QIODevice::ReadOnly)) {
    Antworten(anfrage, socket, Status::NotFound, "Seite nicht gefunden.\n");
    return;
  }
  const QByteArray inhalt = f.readAll();
  const bool html = name.endsWith(QLatin1String(".html"));
  // The version file is what open pages poll: never from a cache. Pages are
  // checked with the server each time, so a phone never shows an old result.
  const QByteArray cache = name == QLatin1String("version.json") ? "no-store" : "no-cache";
  const QByteArray typ = html ? "text/html; charset=utf-8" : "application/json; charset=utf-8";
  auto antwort = makeResponder(anfrage, socket);
  if (kopf) {
    antwort.writeStatusLine(Status::Ok);
    antwort.writeHeaders({{"Content-Type", typ},
                          {"Content-Length", QByteArray::number(inhalt.size())},
                          {"Cache-Control", cache},
                          {"X-Content-Type-Options", "nosniff"}});
    antwort.writeBody(QByteArray());
    return;
  }
  antwort.write(inhalt,
                {{"Content-Type", typ},
                 {"Cache-Control", cache},
                 {"X-Content-Type-Options", "nosniff"},
                 {"Content-Security-Policy",
                  "default-src 'none'; style-src 'unsafe-inline'; script-src 'unsafe-inline'; connect-src 'self'"}},
                Status::Ok);
}

bool TQtAushangServer::handleRequest(const QHttpServerRequest& anfrage, QTcpSocket* socket) {
  Beantworten(anfrage, socket);
  // Asked to close, the connection ends once the answer is out, instead of
  // holding a descriptor until the client goes.
  if (anfrage.value("Connection").toLower().contains("close")) socket->disconnectFromHost();
  return true;
}


void TQtAushangServer::missingHandler(const QHttpServerRequest& anfrage, QTcpSocket* socket) {
  Antworten(anfrage, socket, Status::NotFound, "Seite nicht gefunden.\n");
}
