#include "model/aushang/AushangServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/sendfile.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <chrono>
#include <deque>

#include "model/aushang/Nachrang.h"
#include "model/aushang/SeitenSpeicher.h"

namespace {

int64_t JetztMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

size_t StandardGrenze() {
  rlimit grenze{};
  if (::getrlimit(RLIMIT_NOFILE, &grenze) != 0) return 64;
  return std::clamp<size_t>(size_t(grenze.rlim_cur / 2), 1, 4096);
}

enum class TPhase {
  Lesen,       // requests are read and answered
  Schliessen,  // the last answer is on its way, the connection ends after it
  Nachlauf,    // answer sent and our side shut: what still comes is dropped
};

// A piece of an answer: its head, a text of the server's own, or a page.
struct TStueck {
  std::string Text;
  std::shared_ptr<const std::string> Geteilt;
  std::shared_ptr<const TDatei> Datei;
  size_t Ab = 0;
  size_t Rest() const { return (Datei ? Datei->Groesse : Geteilt ? Geteilt->size() : Text.size()) - Ab; }
  std::string_view Daten() const { return std::string_view(Geteilt ? *Geteilt : Text).substr(Ab); }
};

struct TVerbindung {
  int Fd = -1;
  size_t Platz = 0;  // index in the loop's list
  TPhase Phase = TPhase::Lesen;
  std::string Ein;
  THttpLeser Leser;
  std::deque<TStueck> Aus;
  size_t Ausstehend = 0;  // bytes in Aus
  bool Lesbar = true;     // edge-triggered: true until a read would block
  bool ClientFertig = false;  // the client shut its side
  bool EndeKommt = false;     // epoll saw it shut: read on until the end
  int64_t KopfSeit = 0;   // first byte of an unfinished request, 0 if none
  int64_t Zuletzt = 0;    // last progress either way
  size_t Verworfen = 0;   // bytes dropped after the end
};

// Tags of the two descriptors in an epoll set that are not connections.
char LauscherTag, WeckerTag;

}  // namespace

struct TAushangServer::TSchleife {
  explicit TSchleife(TAushangServer& server)
      : server_(server), speicher_(*server.speicher_), g_(server.grenzen_) {
    ep_ = ::epoll_create1(EPOLL_CLOEXEC);
    wecker_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    epoll_event e{};
    e.events = EPOLLIN;
    e.data.ptr = &WeckerTag;
    ::epoll_ctl(ep_, EPOLL_CTL_ADD, wecker_, &e);
    Lauschen(true);
  }

  ~TSchleife() {
    for (auto& v : verbindungen_) {
      ::close(v->Fd);
      --server_.offen_;
    }
    ::close(ep_);
    ::close(wecker_);
  }

  void Beenden() {
    uint64_t eins = 1;
    (void)!::write(wecker_, &eins, sizeof eins);
  }

  void Laufen() {
    NachrangigLaufen();
    // sendfile knows no MSG_NOSIGNAL: a client gone must not end the program.
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
    epoll_event ereignisse[256];
    int64_t naechsteRunde = JetztMs() + Takt();
    for (;;) {
      const int n = ::epoll_wait(ep_, ereignisse, 256, int(std::max<int64_t>(0, naechsteRunde - JetztMs())));
      if (n < 0 && errno != EINTR) return;
      jetzt_ = JetztMs();
      for (int i = 0; i < n; ++i) {
        void* tag = ereignisse[i].data.ptr;
        if (tag == &WeckerTag) return;
        if (tag == &LauscherTag) {
          Annehmen();
          continue;
        }
        auto* v = static_cast<TVerbindung*>(tag);
        if (ereignisse[i].events & (EPOLLERR | EPOLLHUP)) {
          Schliessen(*v);
          continue;
        }
        if (ereignisse[i].events & (EPOLLIN | EPOLLRDHUP)) v->Lesbar = true;
        if (ereignisse[i].events & EPOLLRDHUP) v->EndeKommt = true;
        Bedienen(*v);
      }
      if (jetzt_ >= naechsteRunde) {
        Fristen();
        naechsteRunde = jetzt_ + Takt();
      }
    }
  }

 private:
  // How often the time-outs are checked: a quarter of the shortest.
  int Takt() const {
    return std::clamp(std::min({g_.LeerlaufMs, g_.KopfMs, g_.SchreibMs, g_.NachlaufMs}) / 4, 5, 1000);
  }

  void Lauschen(bool an) {
    epoll_event e{};
    // Exclusive: one thread wakes per new connection, not all of them.
    e.events = EPOLLIN | EPOLLEXCLUSIVE;
    e.data.ptr = &LauscherTag;
    ::epoll_ctl(ep_, an ? EPOLL_CTL_ADD : EPOLL_CTL_DEL, server_.lauscher_, an ? &e : nullptr);
    lauschPause_ = an ? 0 : jetzt_ + 100;
  }

  void Annehmen() {
    // A few at a time: the listener stays ready, and the other thread takes
    // its share of a rush instead of this one taking all.
    for (int i = 0; i < 16; ++i) {
      const int fd = ::accept4(server_.lauscher_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
      if (fd < 0) {
        if (errno == EINTR || errno == ECONNABORTED) continue;
        // Out of descriptors or memory: try again in a moment instead of spinning.
        if (errno != EAGAIN && errno != EWOULDBLOCK) Lauschen(false);
        return;
      }
      if (server_.offen_.fetch_add(1) >= server_.grenze_) {
        --server_.offen_;
        TAntwort a;
        speicher_.Ablehnen(503, a);
        const std::string text = a.Kopf + *a.Koerper;
        (void)!::send(fd, text.data(), text.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        ::close(fd);
        continue;
      }
      const int eins = 1;
      ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &eins, sizeof eins);
      auto v = std::make_unique<TVerbindung>();
      v->Fd = fd;
      v->Leser = THttpLeser(g_.Http);
      v->Zuletzt = jetzt_;
      v->Platz = verbindungen_.size();
      epoll_event e{};
      e.events = EPOLLIN | EPOLLOUT | EPOLLRDHUP | EPOLLET;
      e.data.ptr = v.get();
      if (::epoll_ctl(ep_, EPOLL_CTL_ADD, fd, &e) != 0) {
        ::close(fd);
        --server_.offen_;
        continue;
      }
      verbindungen_.push_back(std::move(v));
    }
  }

  void Schliessen(TVerbindung& v) {
    ::close(v.Fd);
    --server_.offen_;
    const size_t platz = v.Platz;
    // Swapped with the last, so the list stays dense; its buffers go with it.
    std::swap(verbindungen_[platz], verbindungen_.back());
    verbindungen_[platz]->Platz = platz;
    verbindungen_.pop_back();
  }

  void Anhaengen(TVerbindung& v, TAntwort& a) {
    auto dazu = [&](TStueck stueck) {
      v.Ausstehend += stueck.Rest();
      v.Aus.push_back(std::move(stueck));
    };
    dazu({std::move(a.Kopf), nullptr, nullptr, 0});
    if (a.Koerper && !a.Koerper->empty()) dazu({{}, std::move(a.Koerper), nullptr, 0});
    if (a.Datei && a.Datei->Groesse > 0) dazu({{}, nullptr, std::move(a.Datei), 0});
  }

  // Answers the complete requests in the input, in order, until the
  // client's unsent answers reach their bound. True when it stopped there
  // with input left.
  bool Verarbeiten(TVerbindung& v) {
    size_t ab = 0;
    while (v.Phase == TPhase::Lesen && v.Ausstehend < g_.AusgabeMax && ab < v.Ein.size()) {
      const auto e = v.Leser.Lesen(std::string_view(v.Ein).substr(ab), anfrage_);
      if (e.Stand == THttpLeser::TStand::Mehr) break;
      if (e.Stand == THttpLeser::TStand::Fehler) {
        speicher_.Ablehnen(e.Status, antwort_);
        v.Phase = TPhase::Schliessen;
        ab = v.Ein.size();
      } else {
        speicher_.Beantworten(anfrage_, anfrage_.Offenhalten, antwort_);
        if (!anfrage_.Offenhalten) v.Phase = TPhase::Schliessen;
        ab += e.Verbraucht;
      }
      v.KopfSeit = 0;
      Anhaengen(v, antwort_);
    }
    v.Ein.erase(0, ab);
    const bool gebremst = v.Phase == TPhase::Lesen && !v.Ein.empty() && v.Ausstehend >= g_.AusgabeMax;
    if (v.Ein.empty() && v.Ein.capacity() > 4096) std::string().swap(v.Ein);
    // Any byte starts the clock of a request, blank lines too: they cannot keep a connection.
    if (v.Phase == TPhase::Lesen && v.KopfSeit == 0 && !v.Ein.empty()) v.KopfSeit = jetzt_;
    // What a client sent before it shut its side is answered, an unfinished rest is not.
    if (v.ClientFertig && !gebremst && v.Phase == TPhase::Lesen) v.Phase = TPhase::Schliessen;
    return gebremst;
  }

  // A page goes by sendfile, straight from the kernel's cache; the heads
  // and texts before it in one call, held back until the page follows.
  ssize_t Schreiben(TVerbindung& v) {
    const TStueck& erstes = v.Aus.front();
    if (erstes.Datei) {
      off_t ab = off_t(erstes.Ab);
      return ::sendfile(v.Fd, erstes.Datei->Fd, &ab, erstes.Rest());
    }
    iovec teile[16];
    size_t n = 0;
    bool seiteFolgt = false;
    for (auto it = v.Aus.begin(); it != v.Aus.end() && n < 16; ++it) {
      seiteFolgt = it->Datei != nullptr;
      if (seiteFolgt) break;
      const std::string_view d = it->Daten();
      teile[n++] = {const_cast<char*>(d.data()), d.size()};
    }
    msghdr m{};
    m.msg_iov = teile;
    m.msg_iovlen = n;
    return ::sendmsg(v.Fd, &m, MSG_NOSIGNAL | (seiteFolgt ? MSG_MORE : 0));
  }

  // False when the connection failed and is gone.
  bool Senden(TVerbindung& v) {
    while (!v.Aus.empty()) {
      const ssize_t gesendet = Schreiben(v);
      if (gesendet < 0 && errno == EINTR) continue;
      if (gesendet < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;
      // A failed client, or a page cut short under us: the answer cannot be finished.
      if (gesendet <= 0) {
        Schliessen(v);
        return false;
      }
      v.Zuletzt = jetzt_;
      v.Ausstehend -= size_t(gesendet);
      for (size_t rest = size_t(gesendet); rest > 0;) {
        TStueck& s = v.Aus.front();
        if (rest < s.Rest()) {
          s.Ab += rest;
          break;
        }
        rest -= s.Rest();
        v.Aus.pop_front();
      }
    }
    return true;
  }

  // Reads and answers as long as the client sends and takes answers.
  void Bedienen(TVerbindung& v) {
    char puffer[16384];
    for (;;) {
      if (v.Phase == TPhase::Nachlauf) {
        Nachlaufen(v);
        return;
      }
      const bool gebremst = Verarbeiten(v);
      if (!Senden(v) || !v.Aus.empty()) return;
      if (v.Phase == TPhase::Schliessen) {
        if (v.ClientFertig) {
          Schliessen(v);
          return;
        }
        ::shutdown(v.Fd, SHUT_WR);
        v.Phase = TPhase::Nachlauf;
        v.Zuletzt = jetzt_;
        continue;
      }
      if (gebremst) continue;
      if (!v.Lesbar) return;
      const ssize_t n = ::recv(v.Fd, puffer, sizeof puffer, 0);
      if (n < 0) {
        if (errno == EINTR) continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
          v.Lesbar = false;
          return;
        }
        Schliessen(v);
        return;
      }
      v.Zuletzt = jetzt_;
      if (n == 0) {
        v.Lesbar = false;
        v.ClientFertig = true;
        if (v.Ein.empty()) {
          Schliessen(v);
          return;
        }
        continue;
      }
      v.Ein.append(puffer, size_t(n));
      // A short read took all there was: the next edge says when more comes.
      if (size_t(n) < sizeof puffer && !v.EndeKommt) v.Lesbar = false;
    }
  }

  void Nachlaufen(TVerbindung& v) {
    char puffer[4096];
    for (;;) {
      const ssize_t n = ::recv(v.Fd, puffer, sizeof puffer, 0);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
      v.Verworfen += size_t(std::max<ssize_t>(n, 0));
      // The client is done, failed, or keeps sending what nobody reads.
      if (n <= 0 || v.Verworfen > 65536) {
        Schliessen(v);
        return;
      }
    }
  }

  void Fristen() {
    if (lauschPause_ != 0 && jetzt_ >= lauschPause_) Lauschen(true);
    for (size_t i = verbindungen_.size(); i-- > 0;) {
      TVerbindung& v = *verbindungen_[i];
      const int64_t still = jetzt_ - v.Zuletzt;
      if (!v.Aus.empty()) {
        if (still > g_.SchreibMs) Schliessen(v);
      } else if (v.Phase == TPhase::Nachlauf) {
        if (still > g_.NachlaufMs) Schliessen(v);
      } else if (v.KopfSeit != 0) {
        if (jetzt_ - v.KopfSeit > g_.KopfMs) {
          speicher_.Ablehnen(408, antwort_);
          Anhaengen(v, antwort_);
          v.Phase = TPhase::Schliessen;
          v.KopfSeit = 0;
          v.Ein.clear();
          Bedienen(v);
        }
      } else if (still > g_.LeerlaufMs) {
        Schliessen(v);
      }
    }
  }

  TAushangServer& server_;
  TSeitenSpeicher& speicher_;
  const TAushangGrenzen& g_;
  int ep_ = -1;
  int wecker_ = -1;
  int64_t jetzt_ = JetztMs();
  int64_t lauschPause_ = 0;
  std::vector<std::unique_ptr<TVerbindung>> verbindungen_;
  THttpAnfrage anfrage_;
  TAntwort antwort_;
};

TAushangServer::TAushangServer(std::filesystem::path ordner, TAushangGrenzen grenzen)
    : ordner_(std::move(ordner)),
      speicher_(std::make_unique<TSeitenSpeicher>(ordner_)),
      grenzen_(grenzen),
      grenze_(grenzen.Verbindungen != 0 ? grenzen.Verbindungen : StandardGrenze()) {}

TAushangServer::~TAushangServer() {
  for (auto& s : schleifen_) s->Beenden();
  for (auto& t : threads_) t.join();
  schleifen_.clear();
  if (lauscher_ >= 0) ::close(lauscher_);
}

uint16_t TAushangServer::Starten(uint16_t port, bool nurLokal) {
  if (lauscher_ >= 0) return 0;
  // Every address means IPv6 and IPv4 alike where the machine has IPv6.
  sockaddr_storage adresse{};
  socklen_t laenge = 0;
  int fd = -1;
  if (!nurLokal) {
    fd = ::socket(AF_INET6, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd >= 0) {
      const int aus = 0;
      ::setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &aus, sizeof aus);
      auto& a6 = reinterpret_cast<sockaddr_in6&>(adresse);
      a6.sin6_family = AF_INET6;
      a6.sin6_addr = in6addr_any;
      a6.sin6_port = htons(port);
      laenge = sizeof a6;
    }
  }
  if (fd < 0) {
    fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return 0;
    auto& a4 = reinterpret_cast<sockaddr_in&>(adresse);
    a4.sin_family = AF_INET;
    a4.sin_addr.s_addr = htonl(nurLokal ? INADDR_LOOPBACK : INADDR_ANY);
    a4.sin_port = htons(port);
    laenge = sizeof a4;
  }
  // The port is free again at once after a restart, not after TIME_WAIT.
  const int ein = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &ein, sizeof ein);
  if (::bind(fd, reinterpret_cast<sockaddr*>(&adresse), laenge) != 0 || ::listen(fd, 1024) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&adresse), &laenge) != 0) {
    ::close(fd);
    return 0;
  }
  lauscher_ = fd;
  const uint16_t offen = ntohs(adresse.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6&>(adresse).sin6_port
                                                             : reinterpret_cast<sockaddr_in&>(adresse).sin_port);
  for (int i = 0; i < std::max(1, grenzen_.Threads); ++i) {
    schleifen_.push_back(std::make_unique<TSchleife>(*this));
    threads_.emplace_back([s = schleifen_.back().get()] { s->Laufen(); });
  }
  return offen;
}
