#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "model/aushang/HttpAnfrage.h"

namespace {

using TStand = THttpLeser::TStand;

struct TGelesen {
  THttpLeser::TErgebnis Ergebnis;
  THttpAnfrage Anfrage;
  size_t Gegeben = 0;  // bytes handed over when the reader decided
};

// Hands the input over `schritt` bytes at a time, as a socket would, until
// the reader decides.
TGelesen Lesen(std::string_view eingang, size_t schritt, THttpGrenzen grenzen = {}) {
  THttpLeser leser(grenzen);
  TGelesen g;
  for (size_t da = 0; da < eingang.size();) {
    da = std::min(eingang.size(), da + schritt);
    g.Ergebnis = leser.Lesen(eingang.substr(0, da), g.Anfrage);
    g.Gegeben = da;
    if (g.Ergebnis.Stand != TStand::Mehr) break;
  }
  return g;
}

const std::string H = "Host: tirelo\r\n";

// Each request read whole and byte by byte: what the reader makes of it
// must not depend on how it arrived.
TEST(HttpLeser, ReadsOrRefusesEachRequestAlikeWholeAndByteByByte) {
  struct TFall {
    std::string Eingang;
    int Status;  // 0: accepted
    std::string Pfad = "/";
    bool Offen = true;
    bool Gzip = false;
  };
  const TFall faelle[] = {
      {"GET / HTTP/1.1\r\n" + H + "\r\n", 0},
      {"GET /w1-pools.html HTTP/1.1\n" + std::string("Host: x\n\n"), 0, "/w1-pools.html"},
      {"\r\n\r\nGET / HTTP/1.1\r\n" + H + "\r\n", 0},
      {"HEAD /version.json?t=17 HTTP/1.1\r\n" + H + "\r\n", 0, "/version.json"},
      {"GET /index%2ehtml#x HTTP/1.1\r\n" + H + "\r\n", 0, "/index.html"},
      {"GET /..%2f..%2fetc HTTP/1.1\r\n" + H + "\r\n", 0, "/../../etc"},
      {"GET http://tirelo:8080/a.json HTTP/1.1\r\n" + H + "\r\n", 0, "/a.json"},
      // HTTP/1.0 closes unless it asks to keep the connection; 1.1 the other way round.
      {"GET / HTTP/1.0\r\n\r\n", 0, "/", false},
      {"GET / HTTP/1.0\r\nConnection: Keep-Alive\r\n\r\n", 0, "/", true},
      {"GET / HTTP/1.1\r\n" + H + "Connection: keep-alive, close\r\n\r\n", 0, "/", false},
      {"GET / HTTP/1.1\r\n" + H + "Accept-Encoding: deflate, gzip;q=0.5\r\n\r\n", 0, "/", true, true},
      {"GET / HTTP/1.1\r\n" + H + "Accept-Encoding: br, GZIP;q=0.0\r\n\r\n", 0, "/", true, false},
      {"GET / HTTP/1.1\r\n" + H + "Content-Length: 0\r\n\r\n", 0},
      // A body is refused from its header on; other methods are not allowed at all.
      {"GET / HTTP/1.1\r\n" + H + "Content-Length: 209715200\r\n\r\n", 413},
      {"GET / HTTP/1.1\r\n" + H + "Transfer-Encoding: chunked\r\n\r\n", 413},
      {"POST / HTTP/1.1\r\n" + H + "Content-Length: 209715200\r\n\r\n", 405},
      {"POST / HTTP/1.1\r\n" + H + "Transfer-Encoding: chunked\r\n\r\n", 405},
      {"DELETE / HTTP/1.1\r\n" + H + "\r\n", 405},
      // What proxies could read differently from us.
      {"GET / HTTP/1.1\r\n" + H + "Content-Length: 0\r\nContent-Length: 5\r\n\r\n", 400},
      {"GET / HTTP/1.1\r\n" + H + "Content-Length: -1\r\n\r\n", 400},
      {"GET / HTTP/1.1\r\n" + H + "X-Lang : a\r\n\r\n", 400},
      {"GET / HTTP/1.1\r\n" + H + "X-Lang: a\r\n gefaltet\r\n\r\n", 400},
      {"GET / HTTP/1.1\r\n" + H + H + "\r\n", 400},
      {"GET / HTTP/1.1\r\n\r\n", 400},
      {"GET /a b HTTP/1.1\r\n" + H + "\r\n", 400},
      {"GET a.html HTTP/1.1\r\n" + H + "\r\n", 400},
      {"GET /%zz HTTP/1.1\r\n" + H + "\r\n", 400},
      {"GET /%2 HTTP/1.1\r\n" + H + "\r\n", 400},
      {"GET / HTTP/1.1\r\n" + H + "X: a\rb\r\n\r\n", 400},
      {"GET / HTTP/2.0\r\n" + H + "\r\n", 505},
      {"GET / HTTX/1.1\r\n" + H + "\r\n", 400},
  };
  for (const auto& f : faelle) {
    for (size_t schritt : {f.Eingang.size(), size_t(1)}) {
      const TGelesen g = Lesen(f.Eingang, schritt);
      SCOPED_TRACE(f.Eingang + " in Schritten von " + std::to_string(schritt));
      if (f.Status != 0) {
        EXPECT_EQ(g.Ergebnis.Stand, TStand::Fehler);
        EXPECT_EQ(g.Ergebnis.Status, f.Status);
        continue;
      }
      ASSERT_EQ(g.Ergebnis.Stand, TStand::Fertig) << g.Ergebnis.Status;
      EXPECT_EQ(g.Ergebnis.Verbraucht, f.Eingang.size());
      EXPECT_EQ(g.Anfrage.Pfad, f.Pfad);
      EXPECT_EQ(g.Anfrage.Offenhalten, f.Offen);
      EXPECT_EQ(g.Anfrage.Gzip, f.Gzip);
    }
  }
}

// A request that never ends is refused once it passes its bound, never
// later: the input a connection holds stays that small.
TEST(HttpLeser, RefusesAtTheBoundWhetherTheRequestEverEndsOrNot) {
  const THttpGrenzen klein{32, 64, 3};
  struct TFall {
    std::string Eingang;
    int Status;
    size_t SpaetestensBei;  // bytes handed over when refused at the latest
  };
  const std::string zeile = "GET / HTTP/1.1\r\n";  // 16 bytes
  const TFall faelle[] = {
      {"GET /" + std::string(100000, 'a'), 414, 33},
      {"GET /" + std::string(40, 'a') + " HTTP/1.1\r\n" + H + "\r\n", 414, 33},
      {"\r\n" + std::string(100000, '\n'), 400, 33},
      {zeile + "X: " + std::string(100000, 'a'), 431, 16 + 65},
      {zeile + std::string(100000, 'a'), 431, 16 + 65},
      {zeile + "A: 1\r\nB: 2\r\nC: 3\r\nD: 4\r\n\r\n", 431, 16 + 24},
      {zeile + "X: 1\nX: 1\nX: 1\nX: 1\nX: 1\n", 431, 16 + 20},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.Eingang.substr(0, 60));
    const TGelesen g = Lesen(f.Eingang, 1, klein);
    EXPECT_EQ(g.Ergebnis.Stand, TStand::Fehler);
    EXPECT_EQ(g.Ergebnis.Status, f.Status);
    EXPECT_LE(g.Gegeben, f.SpaetestensBei);
  }
  // Right at the bounds it is still a request.
  const std::string randvoll = "GET /" + std::string(16, 'a') + " HTTP/1.1\r\n" + "H: 12\r\nA: 1\r\nHost: 0123456789" +
                               std::string(31, 'b') + "\r\n\r\n";
  ASSERT_EQ(randvoll.find("\r\n") + 2, klein.Zeile);
  ASSERT_EQ(randvoll.size() - klein.Zeile, klein.Kopf);
  EXPECT_EQ(Lesen(randvoll, 1, klein).Ergebnis.Stand, TStand::Fertig);
  EXPECT_EQ(Lesen(randvoll, randvoll.size(), klein).Ergebnis.Stand, TStand::Fertig);
}

// Pipelined requests are taken one at a time, each exactly up to its end.
TEST(HttpLeser, TakesPipelinedRequestsOneAtATime) {
  const std::string erste = "GET /a.json HTTP/1.1\r\n" + H + "\r\n";
  const std::string zweite = "HEAD /b.html HTTP/1.0\r\n\r\n";
  const std::string eingang = erste + zweite + "GET /c";
  THttpLeser leser;
  THttpAnfrage a;
  auto e = leser.Lesen(eingang, a);
  ASSERT_EQ(e.Stand, TStand::Fertig);
  EXPECT_EQ(e.Verbraucht, erste.size());
  EXPECT_EQ(a.Pfad, "/a.json");
  e = leser.Lesen(std::string_view(eingang).substr(erste.size()), a);
  ASSERT_EQ(e.Stand, TStand::Fertig);
  EXPECT_EQ(e.Verbraucht, zweite.size());
  EXPECT_EQ(a.Pfad, "/b.html");
  EXPECT_TRUE(a.Kopf);
  EXPECT_FALSE(a.Offenhalten);
  e = leser.Lesen(std::string_view(eingang).substr(erste.size() + zweite.size()), a);
  EXPECT_EQ(e.Stand, TStand::Mehr);
}

}  // namespace
