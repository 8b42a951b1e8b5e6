#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "model/aushang/AushangServer.h"
#include "support/TempOrdner.h"

namespace fs = std::filesystem;

namespace {

using Uhr = std::chrono::steady_clock;

int64_t MsSeit(Uhr::time_point t) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Uhr::now() - t).count();
}

// A client on 127.0.0.1 with plain sockets; every wait ends as soon as
// something happens.
class TKlient {
 public:
  explicit TKlient(uint16_t port) {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    verbunden_ = fd_ >= 0 && ::connect(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
  }
  ~TKlient() {
    if (fd_ >= 0) ::close(fd_);
  }
  bool Verbunden() const { return verbunden_; }

  // False once the server no longer takes bytes.
  bool Senden(const std::string& text) {
    return ::send(fd_, text.data(), text.size(), MSG_NOSIGNAL) == ssize_t(text.size());
  }
  void SeiteSchliessen() { ::shutdown(fd_, SHUT_WR); }
  bool Lesbar(int ms) {
    pollfd p{fd_, POLLIN, 0};
    return ::poll(&p, 1, ms) > 0;
  }
  // Reads until `fertig` holds for what came, the server closes, or time is up.
  template <typename F>
  void LesenBis(F fertig, int ms) {
    const auto beginn = Uhr::now();
    while (!fertig() && !zu_) {
      const int rest = ms - int(MsSeit(beginn));
      if (rest <= 0 || !Lesbar(rest)) return;
      char puffer[65536];
      const ssize_t n = ::recv(fd_, puffer, sizeof puffer, 0);
      if (n <= 0)
        zu_ = true;
      else
        ein_.append(puffer, size_t(n));
    }
  }
  // The next whole answer (head and body), "" if none came in time.
  std::string Antwort(bool kopf = false, int ms = 3000) {
    size_t ende = 0, laenge = 0;
    auto ganz = [&] {
      ende = ein_.find("\r\n\r\n");
      if (ende == std::string::npos) return false;
      const size_t feld = ein_.find("Content-Length: ");
      laenge = kopf || feld > ende ? 0 : std::stoul(ein_.substr(feld + 16));
      return ein_.size() >= ende + 4 + laenge;
    };
    LesenBis(ganz, ms);
    if (!ganz()) return "";
    std::string a = ein_.substr(0, ende + 4 + laenge);
    ein_.erase(0, a.size());
    return a;
  }
  // True when the server closed the connection within the time.
  bool Geschlossen(int ms = 3000) {
    LesenBis([] { return false; }, ms);
    return zu_;
  }
  const std::string& Rest() const { return ein_; }

 private:
  int fd_ = -1;
  bool verbunden_ = false;
  bool zu_ = false;
  std::string ein_;
};

bool Warten(const std::function<bool()>& bedingung, int ms = 3000) {
  const auto beginn = Uhr::now();
  while (!bedingung()) {
    if (MsSeit(beginn) > ms) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

std::string Get(const std::string& pfad, const std::string& mehr = {}) {
  return "GET " + pfad + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + mehr + "\r\n";
}

struct TServerFall : ::testing::Test {
  TTempOrdner ordner;
  std::string seite = "<p>" + std::string(4000, 'p') + "</p>";
  std::unique_ptr<TAushangServer> server;
  uint16_t port = 0;

  TServerFall() {
    ordner.Schreiben("Aushang/index.html", seite);
    ordner.Schreiben("Aushang/version.json", "{\"v\":1}");
  }
  void Starten(TAushangGrenzen g) {
    server = std::make_unique<TAushangServer>(ordner.Pfad() / "Aushang", g);
    port = server->Starten(0, true);
    ASSERT_NE(port, 0);
  }
};

// Beyond its cap the server closes new connections at once, after a 503, and
// keeps the descriptors the program needs: with the process's limit just
// above what the clients and the cap take, a save still opens its file.
TEST_F(TServerFall, ConnectionsBeyondTheCapAreTurnedAwayAndASaveStillWorks) {
  TAushangGrenzen g;
  g.Verbindungen = 8;
  Starten(g);
  rlimit vorher{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &vorher), 0);
  size_t belegt = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator("/proc/self/fd")) ++belegt;
  const size_t klienten = 30;
  rlimit eng = vorher;
  eng.rlim_cur = belegt + klienten + g.Verbindungen + 4;
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &eng), 0);

  std::vector<std::unique_ptr<TKlient>> k;
  for (size_t i = 0; i < klienten; ++i) {
    k.push_back(std::make_unique<TKlient>(port));
    ASSERT_TRUE(k.back()->Verbunden());
    // One at a time, so which ones are held is certain.
    if (i < g.Verbindungen) {
      ASSERT_TRUE(k[i]->Senden(Get("/version.json")));
      EXPECT_NE(k[i]->Antwort().find("200 OK"), std::string::npos);
    }
  }
  // The server takes them in order: once the last is turned away, all are.
  EXPECT_TRUE(k.back()->Lesbar(3000));
  {
    std::ofstream sicherung(ordner.Pfad() / "Turnier.txt");
    EXPECT_TRUE(sicherung.is_open());
    sicherung << "Name1=Pokal\r\n";
    EXPECT_TRUE(sicherung.good());
  }
  EXPECT_EQ(server->Offen(), g.Verbindungen);
  for (size_t i = g.Verbindungen; i < klienten; ++i) {
    EXPECT_TRUE(k[i]->Geschlossen(100)) << i;
    EXPECT_EQ(k[i]->Rest().substr(0, 12), "HTTP/1.1 503") << i;
  }
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &vorher), 0);
  // Clients that leave free their places and buffers.
  k.clear();
  EXPECT_TRUE(Warten([&] { return server->Offen() == 0; }));
  TKlient wieder(port);
  ASSERT_TRUE(wieder.Senden(Get("/")));
  EXPECT_NE(wieder.Antwort().find(seite), std::string::npos);

  // Without a cap of its own the server keeps to half the descriptor limit.
  rlimit klein = vorher;
  klein.rlim_cur = 256;
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &klein), 0);
  EXPECT_EQ(TAushangServer(ordner.Pfad()).Verbindungsgrenze(), 128u);
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &vorher), 0);
}

// What breaks a bound is answered as soon as it is seen, and the connection
// ends: the client has sent nothing of a body, nor the end of its header.
TEST_F(TServerFall, OversizeRequestsAndBodiesAreRefusedAtOnceAndClosed) {
  TAushangGrenzen g;
  g.Http = {256, 1024, 20};
  g.NachlaufMs = 100;
  Starten(g);
  std::string viele = "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n";
  for (int i = 0; i < 21; ++i) viele += "X-" + std::to_string(i) + ": 1\r\n";
  struct TFall {
    std::string Anfrage;
    std::string Status;
  };
  const TFall faelle[] = {
      {"GET /" + std::string(8 << 20, 'a') + " HTTP/1.1\r\n", "414"},
      {"GET /" + std::string(300, 'a'), "414"},
      {viele, "431"},
      {"GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Lang: " + std::string(2000, 'a'), "431"},
      {Get("/", "Content-Length: 209715200\r\n"), "413"},
      {Get("/", "Transfer-Encoding: chunked\r\n"), "413"},
      {"POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 209715200\r\n\r\n", "405"},
      {"GET / HTTP/3.0\r\nHost: 127.0.0.1\r\n\r\n", "505"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.Anfrage.substr(0, 80));
    TKlient k(port);
    // The server may stop taking bytes once it has refused.
    k.Senden(f.Anfrage);
    const std::string a = k.Antwort();
    EXPECT_EQ(a.substr(0, 12), "HTTP/1.1 " + f.Status) << a;
    EXPECT_NE(a.find("Connection: close"), std::string::npos);
    EXPECT_EQ(a.find("Allow: GET, HEAD") != std::string::npos, f.Status == "405");
    EXPECT_TRUE(k.Geschlossen());
  }
  // A header that never ends, sent on and on: refused once it passes its
  // bound, not later.
  TKlient endlos(port);
  ASSERT_TRUE(endlos.Senden("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n"));
  size_t gesendet = 0;
  while (gesendet < (64u << 20) && endlos.Senden(std::string(400, 'a')) && !endlos.Lesbar(200)) gesendet += 400;
  EXPECT_LE(gesendet, 1200u);
  EXPECT_EQ(endlos.Antwort().substr(0, 12), "HTTP/1.1 431");
  EXPECT_TRUE(endlos.Geschlossen());
  EXPECT_TRUE(Warten([&] { return server->Offen() == 0; }));
}

// A client that sends its header too slowly is dropped when its time is up,
// however it trickles; a kept-alive one that stays silent when its idle time
// is up, while one that asks in time keeps its connection.
TEST_F(TServerFall, SlowAndIdleClientsAreDroppedOnTime) {
  TAushangGrenzen g;
  g.KopfMs = 300;
  g.LeerlaufMs = 200;
  g.NachlaufMs = 100;
  Starten(g);
  // A request a byte at a time, and blank lines that never become one.
  for (const std::string& anfrage : {Get("/"), std::string(200, '\n')}) {
    TKlient langsam(port);
    const auto beginn = Uhr::now();
    size_t i = 0;
    while (i < anfrage.size() - 1 && MsSeit(beginn) < 2000) {
      langsam.Senden(anfrage.substr(i++, 1));
      if (langsam.Lesbar(50)) break;
    }
    EXPECT_EQ(langsam.Antwort().substr(0, 12), "HTTP/1.1 408");
    EXPECT_TRUE(langsam.Geschlossen());
    EXPECT_GE(MsSeit(beginn), 300);
    EXPECT_LT(MsSeit(beginn), 1500);
  }

  TKlient fleissig(port);
  for (int n = 0; n < 4; ++n) {
    ASSERT_TRUE(fleissig.Senden(Get("/version.json")));
    EXPECT_NE(fleissig.Antwort().find("200 OK"), std::string::npos) << n;
    EXPECT_FALSE(fleissig.Lesbar(120)) << n;
  }
  const auto still = Uhr::now();
  EXPECT_TRUE(fleissig.Geschlossen());
  // The server counts from its send, a little before the client counts from its receipt.
  EXPECT_GE(MsSeit(still), 200 - 120 - 40);
  EXPECT_LT(MsSeit(still), 1000);
  EXPECT_TRUE(Warten([&] { return server->Offen() == 0; }));
}

// HTTP/1.0 closes after its answer unless it asks to keep the connection;
// HTTP/1.1 keeps it unless asked to close.
TEST_F(TServerFall, TheConnectionEndsAsTheVersionAndTheClientSay) {
  Starten({});
  struct TFall {
    std::string Anfrage;
    bool Offen;
  };
  const TFall faelle[] = {
      {"GET /version.json HTTP/1.0\r\n\r\n", false},
      {"GET /version.json HTTP/1.0\r\nConnection: keep-alive\r\n\r\n", true},
      {Get("/version.json"), true},
      {Get("/version.json", "Connection: close\r\n"), false},
      {Get("/fehlt.json", "Connection: close\r\n"), false},
      {"HEAD /version.json HTTP/1.0\r\n\r\n", false},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.Anfrage);
    TKlient k(port);
    ASSERT_TRUE(k.Senden(f.Anfrage));
    EXPECT_NE(k.Antwort(f.Anfrage.starts_with("HEAD")).find("HTTP/1.1 "), std::string::npos);
    if (f.Offen) {
      EXPECT_FALSE(k.Lesbar(50));
      ASSERT_TRUE(k.Senden(f.Anfrage));
      EXPECT_NE(k.Antwort().find("{\"v\":1}"), std::string::npos);
    } else {
      EXPECT_TRUE(k.Geschlossen());
      EXPECT_EQ(k.Rest(), "");
    }
  }
  // A client that shuts its side after its requests still gets every answer.
  TKlient halb(port);
  ASSERT_TRUE(halb.Senden(Get("/version.json") + Get("/")));
  halb.SeiteSchliessen();
  EXPECT_NE(halb.Antwort().find("{\"v\":1}"), std::string::npos);
  EXPECT_NE(halb.Antwort().find(seite), std::string::npos);
  EXPECT_TRUE(halb.Geschlossen(1000));
}

// Pipelined requests get their answers in order, also when more arrive than
// the server lets wait for one client at a time; the last one can close.
TEST_F(TServerFall, PipelinedRequestsAreAnsweredInOrder) {
  TAushangGrenzen g;
  g.AusgabeMax = 1024;
  Starten(g);
  TKlient k(port);
  std::string alle;
  const int n = 60;
  for (int i = 0; i < n; ++i)
    alle += i % 3 == 0 ? Get("/") : i % 3 == 1 ? Get("/version.json") : "HEAD /fehlt.html HTTP/1.1\r\nHost: a\r\n\r\n";
  alle += Get("/version.json", "Connection: close\r\n") + Get("/");
  ASSERT_TRUE(k.Senden(alle));
  for (int i = 0; i < n; ++i) {
    const std::string a = k.Antwort(i % 3 == 2);
    SCOPED_TRACE(i);
    const std::string status = i % 3 == 2 ? "HTTP/1.1 404" : "HTTP/1.1 200";
    const std::string ende = i % 3 == 0 ? seite : i % 3 == 1 ? "{\"v\":1}" : "\r\n\r\n";
    EXPECT_TRUE(a.starts_with(status) && a.ends_with(ende)) << a.substr(0, 200);
  }
  const std::string letzte = k.Antwort();
  EXPECT_NE(letzte.find("Connection: close"), std::string::npos);
  EXPECT_TRUE(letzte.ends_with("{\"v\":1}"));
  // Nothing after the answer that closed.
  EXPECT_TRUE(k.Geschlossen());
  EXPECT_EQ(k.Rest(), "");
}

}  // namespace
