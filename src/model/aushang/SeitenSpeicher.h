#pragma once

#include <cstdint>
#include <ctime>
#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "model/aushang/HttpAnfrage.h"

// One version of a page held open: the kernel sends it from its cache
// without a copy (sendfile), and it stays whole while a client still takes
// it, even when the worker has put a newer one in its place.
class TDatei {
 public:
  TDatei(int fd, size_t groesse) : Fd(fd), Groesse(groesse) {}
  ~TDatei();
  TDatei(const TDatei&) = delete;
  TDatei& operator=(const TDatei&) = delete;
  // The bytes; empty when they cannot be read.
  std::string Lesen() const;

  const int Fd;
  const size_t Groesse;
};

// One answer: the status line with the headers, then the body, which is
// shared with the store so that a page in flight costs no copy.
struct TAntwort {
  std::string Kopf;
  std::shared_ptr<const std::string> Koerper;  // a short text of the server's own
  std::shared_ptr<const TDatei> Datei;         // or a page; neither for HEAD and 304
};

// The pages' folder, held open in memory. Each request checks its file's
// stamp (one lstat), so a page the worker renamed into place is taken at
// once; its gzip form is made once per version, when first asked for, and
// kept in memory. One store serves all server threads, so each version
// costs one descriptor, two with its gzip form.
class TSeitenSpeicher {
 public:
  explicit TSeitenSpeicher(std::filesystem::path ordner);

  // The answer to a request the reader accepted; `offenhalten` is false when
  // the connection ends after it.
  void Beantworten(const THttpAnfrage& anfrage, bool offenhalten, TAntwort& antwort);
  // The answer to a refused request (400, 405, 408, 413, 414, 431, 503,
  // 505); the connection always ends after it.
  void Ablehnen(int status, TAntwort& antwort);

  // Files larger than this are not served: the pages are a few kilobytes.
  static constexpr int64_t DateiMax = 32 << 20;

 private:
  struct TEintrag {
    uint64_t Geraet = 0, Knoten = 0;
    int64_t Groesse = 0, Zeit = 0;  // mtime in ns
    std::shared_ptr<const TDatei> Roh, Gz;
    bool GzVersucht = false;
    std::string Etag, EtagGz, Geaendert;  // Last-Modified
  };

  // The entry of the file with this stamp, read anew when it changed.
  TEintrag* Eintrag(const std::string& name, struct stat st);
  void Einfach(int status, std::string_view text, bool offenhalten, bool http11, TAntwort& antwort,
               std::string_view extra = {}, std::string_view typ = "text/plain; charset=utf-8");
  void StatusZeile(int status, TAntwort& antwort);
  void Ende(bool offenhalten, bool http11, TAntwort& antwort) const;

  std::string ordner_;
  std::mutex mutex_;
  std::unordered_map<std::string, TEintrag> eintraege_;
  std::time_t datumSekunde_ = -1;
  std::string datum_;  // "Date: …\r\n" of that second
};

// An HTTP date (RFC 9110, IMF-fixdate) of a time in seconds since 1970.
std::string HttpDatum(std::time_t zeit);
