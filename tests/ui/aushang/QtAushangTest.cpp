#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QSpinBox>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <filesystem>
#include <string>

#include "support/QtAbwarten.h"
#include "support/QtHauptfenster.h"
#include "support/TempOrdner.h"
#include "ui/aushang/QtAushang.h"
#include "ui/aushang/TFAushangEinstellung.h"
#include "ui/shell/TFWAllgemein.h"

namespace fs = std::filesystem;

namespace {

// One raw request, so that paths reach the server exactly as written.
std::string Abrufen(quint16 port, const std::string& anfrage) {
  QTcpSocket s;
  s.connectToHost("127.0.0.1", port);
  if (!s.waitForConnected(3000)) return "keine Verbindung";
  s.write(QByteArray::fromStdString(anfrage + "Host: 127.0.0.1\r\nConnection: close\r\n\r\n"));
  // The server may keep the connection open: the response ends with its body.
  const bool kopf = anfrage.rfind("HEAD", 0) == 0;
  QByteArray antwort;
  while (s.waitForReadyRead(2000)) {
    antwort += s.readAll();
    qsizetype ende = antwort.indexOf("\r\n\r\n");
    if (ende < 0) continue;
    qsizetype laenge = 0;
    qsizetype feld = antwort.toLower().indexOf("content-length:");
    if (feld >= 0 && feld < ende)
      laenge = antwort.mid(feld + 15, antwort.indexOf("\r\n", feld) - feld - 15).trimmed().toLongLong();
    if (kopf || antwort.size() >= ende + 4 + laenge) break;
  }
  return antwort.toStdString();
}

// The pages are published by the worker; the server, on 127.0.0.1 and a free
// port, must give them and nothing else.
TEST(AushangServerLauf, PublishesAndServesOnlyThePages) {
  TTempOrdner ordner;
  ordner.Schreiben("Turnier/geheim.txt", "GEHEIM\r\n");
  ordner.Schreiben("Turnier/Wettbewerb1/Wettbewerb.txt", "Name3=Degen Damen\r\n");
  ordner.Schreiben("Turnier/Wettbewerb1/Teilnehmer.txt", "1,1,Abel,Eva,,,0,\" \",1,\" \",0\r\n");
  TQtAushang aushang(ordner.Pfad());
  aushang.NurLokal = true;
  aushang.NetzEinstellen(true, 0);
  const quint16 port = aushang.Port();
  ASSERT_NE(port, 0);
  EXPECT_EQ(aushang.Adresse().toStdString(), "http://127.0.0.1:" + std::to_string(port) + "/");
  const fs::path seiten = ordner.Pfad() / "Turnier" / "Aushang";
  ASSERT_TRUE(Abwarten([&] { return fs::exists(seiten / "version.json"); }, 10000));
  fs::create_symlink(ordner.Pfad() / "Turnier" / "geheim.txt", seiten / "link.html");

  struct TFall {
    std::string Anfrage;
    std::string Status;
    std::string Enthaelt;
  };
  const TFall faelle[] = {
      {"GET / HTTP/1.1\r\n", "200", "Degen Damen"},
      {"GET /index.html HTTP/1.1\r\n", "200", "Content-Type: text/html; charset=utf-8"},
      {"GET /w1-teilnehmer.json HTTP/1.1\r\n", "200", "Content-Type: application/json"},
      {"GET /version.json HTTP/1.1\r\n", "200", "Cache-Control: no-store"},
      {"GET /w1-pools.html HTTP/1.1\r\n", "200", "Cache-Control: no-cache"},
      // A page not there (yet, or again): the phone reloads it by itself.
      {"GET /fehlt.html HTTP/1.1\r\n", "404", "<meta http-equiv=\"refresh\" content=\"10\">"},
      {"GET /fehlt.json HTTP/1.1\r\n", "404", "Seite nicht gefunden."},
      {"GET /../geheim.txt HTTP/1.1\r\n", "404", ""},
      {"GET /..%2fgeheim.txt HTTP/1.1\r\n", "404", ""},
      {"GET /%2e%2e/geheim.txt HTTP/1.1\r\n", "404", ""},
      {"GET /%2E%2E%2Fgeheim.txt HTTP/1.1\r\n", "404", ""},
      {"GET /..%5cgeheim.txt HTTP/1.1\r\n", "404", ""},
      {"GET /Aushang/../../Turnier/geheim.txt HTTP/1.1\r\n", "404", ""},
      {"GET /link.html HTTP/1.1\r\n", "404", ""},
      {"GET /.%2e/geheim.txt HTTP/1.1\r\n", "404", ""},
      {"POST /index.html HTTP/1.1\r\nContent-Length: 0\r\n", "405", "Allow: GET, HEAD"},
      {"PUT /index.html HTTP/1.1\r\nContent-Length: 0\r\n", "405", ""},
      {"DELETE /index.html HTTP/1.1\r\n", "405", ""},
  };
  for (const auto& f : faelle) {
    std::string antwort = Abrufen(port, f.Anfrage);
    EXPECT_EQ(antwort.substr(0, 12), "HTTP/1.1 " + f.Status) << f.Anfrage << antwort.substr(0, 300);
    EXPECT_NE(antwort.find(f.Enthaelt), std::string::npos) << f.Anfrage << antwort.substr(0, 300);
    EXPECT_EQ(antwort.find("GEHEIM"), std::string::npos) << f.Anfrage;
  }
  // HEAD: the headers of GET, no body.
  std::string kopf = Abrufen(port, "HEAD /index.html HTTP/1.1\r\n");
  EXPECT_EQ(kopf.substr(0, 12), "HTTP/1.1 200");
  EXPECT_NE(kopf.find("Content-Length: " + std::to_string(fs::file_size(seiten / "index.html"))), std::string::npos)
      << kopf;
  EXPECT_EQ(kopf.find("<!DOCTYPE"), std::string::npos);
  // Asked to close, the server ends the connection after its answer.
  QTcpSocket schliessen;
  schliessen.connectToHost("127.0.0.1", port);
  ASSERT_TRUE(schliessen.waitForConnected(3000));
  schliessen.write("GET /index.html HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
  EXPECT_TRUE(schliessen.waitForDisconnected(3000));
  EXPECT_TRUE(schliessen.readAll().startsWith("HTTP/1.1 200"));

  // A change reaches its page while the server runs.
  ordner.Schreiben("Turnier/Wettbewerb1/Wettbewerb.txt", "Name3=Degen Herren\r\n");
  EXPECT_TRUE(
      Abwarten([&] { return Abrufen(port, "GET / HTTP/1.1\r\n").find("Degen Herren") != std::string::npos; }, 3000));
  aushang.NetzEinstellen(false, 0);
  EXPECT_EQ(aushang.Port(), 0);
  EXPECT_EQ(Abrufen(port, "GET / HTTP/1.1\r\n").find("200"), std::string::npos);
}

TEST(AushangEinstellung, SwitchingOnStoresTheKeysAndShowsTheAddress) {
  THauptfensterUmgebung u;
  u.Ordner.Schreiben("Turnier/Turnier.txt", "Name1=Pokal\r\n");
  TFComp& f = u.Starten();
  TFWAllgemein* sicht = Teil<TFWAllgemein>(f);
  // A port nobody uses at this moment.
  QTcpServer frei;
  ASSERT_TRUE(frei.listen(QHostAddress::LocalHost, 0));
  int port = frei.serverPort();
  frei.close();
  sicht->PanAushang->SpinPort->setValue(port);
  QTest::mouseClick(sicht->PanAushang->CheckNetz, Qt::LeftButton, {}, QPoint(5, 5));
  std::string turnier = u.Ordner.Lesen("Turnier/Turnier.txt");
  EXPECT_NE(turnier.find("Aushang=1\r\n"), std::string::npos) << turnier;
  EXPECT_NE(turnier.find("AushangPort=" + std::to_string(port) + "\r\n"), std::string::npos) << turnier;
  EXPECT_NE(turnier.find("Name1=Pokal"), std::string::npos);
  EXPECT_TRUE(Kind<QLabel>(f, "LabAushang")->text().startsWith("Aushang im Netz: http://"))
      << Kind<QLabel>(f, "LabAushang")->text().toStdString();
  EXPECT_TRUE(Kind<QLabel>(f, "LabAushang")->text().endsWith(QString(":%1/").arg(port)));
  EXPECT_TRUE(Kind<QLabel>(f, "LabAushang")->isVisible());
  QTest::mouseClick(sicht->PanAushang->CheckNetz, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(u.Ordner.Lesen("Turnier/Turnier.txt").find("Aushang="), std::string::npos);
  EXPECT_EQ(Kind<QLabel>(f, "LabAushang")->text(), "");
  EXPECT_FALSE(Kind<QLabel>(f, "LabAushang")->isVisible());
}

// The window drives the page service it is given: the settings' switch
// reaches it, and what it reports stands under the header.
TEST(AushangEinstellung, TheSwitchReachesAnInjectedServiceAndItsReportsTheHeader) {
  struct TAushangAttrappe : TAushangdienst {
    std::vector<std::pair<bool, int>> Aufrufe;
    void NetzEinstellen(bool an, int port) override { Aufrufe.emplace_back(an, port); }
    void Melden(const std::string& adresse, const std::string& stoerung) const {
      AdresseSagen(adresse);
      StoerungSagen(stoerung);
    }
  } attrappe;
  THauptfensterUmgebung u;
  u.Aushang = &attrappe;
  u.Ordner.Schreiben("Turnier/Turnier.txt", "Name1=Pokal\r\nAushang=1\r\nAushangPort=8123\r\n");
  TFComp& f = u.Starten();
  // Opening the tournament switches the server as its file says, and the
  // settings show it so from the first look.
  EXPECT_EQ(attrappe.Aufrufe, (std::vector<std::pair<bool, int>>{{true, 8123}}));
  TFWAllgemein* sicht = Teil<TFWAllgemein>(f);
  f.SofortAnfordern(NavAllgemein);
  u.Abarbeiten();
  ASSERT_TRUE(sicht->PanAushang->isVisible());
  EXPECT_TRUE(sicht->PanAushang->CheckNetz->isChecked());
  EXPECT_EQ(sicht->PanAushang->SpinPort->value(), 8123);
  QLabel* adresse = Kind<QLabel>(f, "LabAushang");
  QLabel* stoerung = Kind<QLabel>(f, "LabAushangStoerung");
  attrappe.Melden("Aushang im Netz: http://10.0.0.7:8123/", "Aushang nicht aktuell: Platte voll");
  EXPECT_EQ(adresse->text(), "Aushang im Netz: http://10.0.0.7:8123/");
  EXPECT_TRUE(adresse->isVisible());
  EXPECT_EQ(stoerung->text(), "Aushang nicht aktuell: Platte voll");
  EXPECT_TRUE(stoerung->isVisible());

  sicht->PanAushang->SpinPort->setValue(8200);
  QTest::mouseClick(sicht->PanAushang->CheckNetz, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseClick(sicht->PanAushang->CheckNetz, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(attrappe.Aufrufe, (std::vector<std::pair<bool, int>>{{true, 8123}, {false, 8200}, {true, 8200}}));
  attrappe.Melden("", "");
  EXPECT_FALSE(adresse->isVisible());
  EXPECT_FALSE(stoerung->isVisible());
  // Nothing of the real service ran: no page was written.
  EXPECT_FALSE(fs::exists(u.Ordner.Pfad() / "Turnier" / "Aushang"));

  // The service outlives the window and reports into nothing afterwards.
  u.Fenster.reset();
  EXPECT_FALSE(attrappe.AdresseMelden);
  EXPECT_FALSE(attrappe.StoerungMelden);
}

// A page that cannot be written must not go unnoticed: the wall would show
// old results. The header says so while it lasts and clears once the pages
// are written again.
TEST(AushangStoerung, HeaderShowsAFailedPageWriteUntilItIsWrittenAgain) {
  THauptfensterUmgebung u;
  u.Ordner.Schreiben("Turnier/Turnier.txt", "Name1=Pokal\r\n");
  // The folder's place taken by a file: every page write fails.
  u.Ordner.Schreiben("Turnier/Aushang", "kein Ordner");
  TFComp& f = u.Starten();
  QLabel* stoerung = Kind<QLabel>(f, "LabAushangStoerung");
  ASSERT_TRUE(Abwarten([&] { return stoerung->isVisible(); }, 3000));
  EXPECT_TRUE(stoerung->text().startsWith("Aushang nicht aktuell: ")) << stoerung->text().toStdString();
  fs::remove(u.Ordner.Pfad() / "Turnier" / "Aushang");
  EXPECT_TRUE(Abwarten([&] { return !stoerung->isVisible(); }, 3000));
  EXPECT_NE(u.Ordner.Lesen("Turnier/Aushang/index.html").find("Pokal"), std::string::npos);
}

}  // namespace
