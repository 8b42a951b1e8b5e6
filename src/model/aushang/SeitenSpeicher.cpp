/*
 * Builds the HTTP answers for the pages in one folder. Beantworten turns the path into a file name
 * and checks it against a narrow name pattern. It takes the lstat outside the lock, and then,
 * under the mutex, either reuses the cached entry for that name or opens the file again. An entry
 * keeps an open descriptor, its validators, its Last-Modified text and a gzip copy made on first
 * demand. An answer holds the head text plus shared pointers to a body text or a file. StatusZeile
 * has to come first, because it clears all of these, and Ende closes the head.
 */
#include "model/aushang/SeitenSpeicher.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdio>

#include "model/aushang/HttpAnfrage.h"

namespace {

// These are appended to each page answer: no type sniffing, only inline style and script, and
// connections back to the own origin only.
constexpr std::string_view Sicherheit =
    "X-Content-Type-Options: nosniff\r\n"
    "Content-Security-Policy: default-src 'none'; style-src 'unsafe-inline'; script-src 'unsafe-inline'; "
    "connect-src 'self'\r\n";

// The only names the pages folder holds; everything else, "..", encoded
// separators and the like included, is simply not found.
bool ErlaubterName(std::string_view name) {
  // Only lower-case letters and digits are allowed, with '-' after the first: "ergebnis-2.html"
  // passes, while "Index.html", ".html", "a/b.html" and "a.b.html" fail.
  auto klein = [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); };
  size_t punkt = name.rfind('.');
  if (punkt == std::string_view::npos || punkt == 0 || !klein(name[0])) return false;
  for (size_t i = 1; i < punkt; ++i)
    if (!klein(name[i]) && name[i] != '-') return false;
  std::string_view endung = name.substr(punkt + 1);
  // The extension is compared exactly, so "seite.HTML" is not found.
  return endung == "html" || endung == "json";
}

std::string_view StatusText(int status) {
  switch (status) {
    case 200: return "OK";
    case 304: return "Not Modified";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 408: return "Request Timeout";
    case 413: return "Content Too Large";
    case 414: return "URI Too Long";
    case 431: return "Request Header Fields Too Large";
    case 503: return "Service Unavailable";
    case 505: return "HTTP Version Not Supported";
    // Unknown statuses still get a valid reason phrase.
    default: return "Error";
  }
}

std::string_view Fehlertext(int status) {
  switch (status) {
    case 405: return "Nur GET und HEAD.\n";
    case 408: return "Die Anfrage kam nicht rechtzeitig.\n";
    case 413: return "Anfragen mit Inhalt werden nicht angenommen.\n";
    case 414: return "Die Adresse ist zu lang.\n";
    case 431: return "Die Kopfzeilen sind zu lang.\n";
    case 503: return "Zu viele Verbindungen; bitte gleich noch einmal.\n";
    case 505: return "Nur HTTP/1.0 und HTTP/1.1.\n";
    // The default covers 400 and any status not listed.
    default: return "Fehlerhafte Anfrage.\n";
  }
}

// The gzip form lives in memory, behind a descriptor like the page itself.
std::shared_ptr<const TDatei> Speicherdatei(const std::string& inhalt) {
  const int fd = ::memfd_create("aushang-gzip", MFD_CLOEXEC);
  if (fd < 0) return nullptr;
  // The TDatei is made before writing, so each failing return below closes the descriptor through
  // its destructor.
  auto datei = std::make_shared<const TDatei>(fd, inhalt.size());
  for (size_t geschrieben = 0; geschrieben < inhalt.size();) {
    const ssize_t n = ::write(fd, inhalt.data() + geschrieben, inhalt.size() - geschrieben);
    if (n < 0 && errno == EINTR) continue;
    // A write of 0 counts as a failure, so the loop cannot spin.
    if (n <= 0) return nullptr;
    geschrieben += size_t(n);
  }
  return datei;
}

std::shared_ptr<const TDatei> Gzip(const std::string& roh) {
  z_stream z{};
  // 15 + 16: a gzip wrapper instead of zlib's own.
  if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) return nullptr;
  // deflateBound gives enough room for a single Z_FINISH call to finish the stream.
  std::string aus(deflateBound(&z, uLong(roh.size())), '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(roh.data()));
  z.avail_in = uInt(roh.size());
  z.next_out = reinterpret_cast<Bytef*>(aus.data());
  z.avail_out = uInt(aus.size());
  const int r = deflate(&z, Z_FINISH);
  aus.resize(z.total_out);
  deflateEnd(&z);
  // The result is kept only if the stream ended and it is strictly smaller: a 300-byte page that
  // compresses to 310 bytes is sent raw.
  if (r != Z_STREAM_END || aus.size() >= roh.size()) return nullptr;
  return Speicherdatei(aus);
}

// A weak validator's "W/" does not matter for If-None-Match.
bool PasstEtag(std::string_view liste, std::string_view etag) {
  bool passt = false;
  HttpListe(liste, [&](std::string_view e) {
    // Only the client's "W/" is stripped, so W/"x" matches the strong "x"; "*" matches any
    // version.
    if (e.substr(0, 2) == "W/") e.remove_prefix(2);
    passt = passt || e == "*" || e == etag;
  });
  return passt;
}

// Seconds and nanoseconds are combined, so a rewrite within the same second still shows as a
// change.
int64_t Nanosekunden(const struct timespec& t) { return int64_t(t.tv_sec) * 1000000000 + t.tv_nsec; }

}  // namespace

// The descriptor lives until the last shared owner goes, so an answer still sending a page
// outlasts the cache entry being replaced.
TDatei::~TDatei() { ::close(Fd); }

std::string TDatei::Lesen() const {
  std::string inhalt(Groesse, '\0');
  for (size_t gelesen = 0; gelesen < Groesse;) {
    // pread uses explicit offsets and leaves the descriptor's position alone, which others share.
    const ssize_t n = ::pread(Fd, inhalt.data() + gelesen, Groesse - gelesen, off_t(gelesen));
    if (n < 0 && errno == EINTR) continue;
    // Returns empty on an error or when the file ends early; Gzip then returns null, because an
    // empty result is not smaller.
    if (n <= 0) return {};
    gelesen += size_t(n);
  }
  return inhalt;
}

std::string HttpDatum(std::time_t zeit) {
  static const char* const Tage[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char* const Monate[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  struct tm t {};
  ::gmtime_r(&zeit, &t);
  // By hand: strftime's names follow the program's locale, which is German.
  char text[40];
  // The % 7 and % 12 keep the indices in range; time 0 gives "Thu, 01 Jan 1970 00:00:00 GMT".
  std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d GMT", Tage[t.tm_wday % 7], t.tm_mday,
                Monate[t.tm_mon % 12], t.tm_year + 1900, t.tm_hour, t.tm_min, t.tm_sec);
  return text;
}

// The '/' lets names be appended directly.
TSeitenSpeicher::TSeitenSpeicher(std::filesystem::path ordner) : ordner_(ordner.string() + "/") {}

TSeitenSpeicher::TEintrag* TSeitenSpeicher::Eintrag(const std::string& name, struct stat st) {
  // Called under mutex_ from Beantworten; a hit needs device, inode, size and nanosecond mtime all
  // the same as the lstat.
  auto it = eintraege_.find(name);
  if (it != eintraege_.end() && it->second.Knoten == st.st_ino && it->second.Geraet == st.st_dev &&
      it->second.Groesse == st.st_size && it->second.Zeit == Nanosekunden(st.st_mtim))
    return &it->second;
  // Open what is there now; its own stamp, not the lstat's, names the version.
  // Non-blocking: a pipe swapped in meanwhile must not stop the thread.
  const int fd = ::open((ordner_ + name).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
  // With O_NOFOLLOW, a name that became a symlink after the lstat fails here and is not found.
  if (fd < 0) return nullptr;
  // st now describes the opened file itself; only regular files up to DateiMax are served.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > DateiMax) {
    ::close(fd);
    return nullptr;
  }
  TEintrag e;
  e.Roh = std::make_shared<const TDatei>(fd, size_t(st.st_size));
  e.Geraet = st.st_dev;
  e.Knoten = st.st_ino;
  e.Groesse = st.st_size;
  e.Zeit = Nanosekunden(st.st_mtim);
  char etag[80];
  // The ETag is built from mtime, size and inode in hex; the closing quote is added below so the
  // gzip form can put "-gz" inside it, giving the raw and compressed bodies different validators.
  std::snprintf(etag, sizeof etag, "\"%llx-%llx-%llx", static_cast<unsigned long long>(e.Zeit),
                static_cast<unsigned long long>(e.Groesse), static_cast<unsigned long long>(e.Knoten));
  e.Etag = std::string(etag) + "\"";
  e.EtagGz = std::string(etag) + "-gz\"";
  e.Geaendert = HttpDatum(st.st_mtim.tv_sec);
  // The assignment replaces any stale entry; Beantworten uses the pointer only within the same
  // lock.
  return &(eintraege_[name] = std::move(e));
}

void TSeitenSpeicher::StatusZeile(int status, TAntwort& antwort) {
  const std::time_t jetzt = std::time(nullptr);
  // The Date line is rebuilt at most once a second; datum_ is shared, so callers hold mutex_.
  if (jetzt != datumSekunde_) {
    datumSekunde_ = jetzt;
    datum_ = "Date: " + HttpDatum(jetzt) + "\r\n";
  }
  antwort.Kopf.clear();
  antwort.Kopf.append("HTTP/1.1 ").append(std::to_string(status)).append(" ").append(StatusText(status));
  antwort.Kopf.append("\r\n").append(datum_);
  antwort.Koerper.reset();
  // Clearing the body and file pointers here is why each answer starts with this call.
  antwort.Datei.reset();
}

void TSeitenSpeicher::Ende(bool offenhalten, bool http11, TAntwort& antwort) const {
  // HTTP/1.1 stays open by default, so only 1.0 needs an explicit keep-alive; the empty line ends
  // the head.
  if (!offenhalten)
    antwort.Kopf.append("Connection: close\r\n");
  else if (!http11)
    antwort.Kopf.append("Connection: keep-alive\r\n");
  antwort.Kopf.append("\r\n");
}

void TSeitenSpeicher::Einfach(int status, std::string_view text, bool offenhalten, bool http11, TAntwort& antwort,
                              std::string_view extra, std::string_view typ) {
  StatusZeile(status, antwort);
  antwort.Kopf.append("Content-Type: ").append(typ).append("\r\nContent-Length: ");
  antwort.Kopf.append(std::to_string(text.size())).append("\r\nCache-Control: no-store\r\n");
  // extra is appended as it is and must end in "\r\n" itself.
  antwort.Kopf.append("X-Content-Type-Options: nosniff\r\n").append(extra);
  Ende(offenhalten, http11, antwort);
  antwort.Koerper = std::make_shared<const std::string>(text);
}

void TSeitenSpeicher::Ablehnen(int status, TAntwort& antwort) {
  std::lock_guard<std::mutex> sperre(mutex_);
  // Refusals always carry Connection: close; only 405 adds Allow.
  Einfach(status, Fehlertext(status), false, true, antwort, status == 405 ? "Allow: GET, HEAD\r\n" : "");
}

void TSeitenSpeicher::Beantworten(const THttpAnfrage& anfrage, bool offenhalten, TAntwort& antwort) {
  // "/" maps to index.html; otherwise the leading '/' is dropped, so "/a/b.html" becomes
  // "a/b.html", which the name check refuses.
  const std::string name = anfrage.Pfad == "/" ? std::string("index.html") : anfrage.Pfad.substr(1);
  const bool erlaubt = ErlaubterName(name);
  // The stamp is taken before the lock: it is what takes time.
  struct stat st {};
  // lstat does not follow a link, so a symlink shows up as one.
  const bool da = erlaubt && ::lstat((ordner_ + name).c_str(), &st) == 0;
  // A link placed into the folder must not lead out of it.
  const bool symlink = da && S_ISLNK(st.st_mode);
  std::lock_guard<std::mutex> sperre(mutex_);
  // Only regular files reach the cache; directories, symlinks and others count as not found.
  TEintrag* e = da && S_ISREG(st.st_mode) ? Eintrag(name, st) : nullptr;
  // A stale entry is dropped when its file has gone, so its descriptor closes once no answer holds
  // it.
  if (erlaubt && !e) eintraege_.erase(name);
  if (!e) {
    // A page of the program that is not there yet, or not again after a
    // fault: the phone showing it asks again by itself.
    if (erlaubt && !symlink && name.ends_with(".html"))
      Einfach(404,
              "<!DOCTYPE html><html lang=\"de\"><head><meta charset=\"utf-8\">"
              "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
              "<meta http-equiv=\"refresh\" content=\"10\"><title>Aushang</title></head><body>"
              "<p>Diese Seite ist gerade nicht da; sie wird alle 10 Sekunden neu geladen.</p></body></html>\n",
              offenhalten, anfrage.Http11, antwort, {}, "text/html; charset=utf-8");
    else
      Einfach(404, "Seite nicht gefunden.\n", offenhalten, anfrage.Http11, antwort);
    // HEAD keeps the Content-Length of the text but sends no body.
    if (anfrage.Kopf) antwort.Koerper.reset();
    return;
  }
  TEintrag& eintrag = *e;
  // Compression is tried once per entry, and failures are not retried; a changed file gets a new
  // entry and a new try.
  if (anfrage.Gzip && !eintrag.GzVersucht) {
    eintrag.GzVersucht = true;
    // Too small to gain anything, or it did not shrink: sent as it is.
    if (eintrag.Roh->Groesse >= 256) eintrag.Gz = Gzip(eintrag.Roh->Lesen());
  }
  const bool gz = anfrage.Gzip && eintrag.Gz;
  const std::string& etag = gz ? eintrag.EtagGz : eintrag.Etag;
  // If-None-Match takes precedence; If-Modified-Since only matches the exact Last-Modified text,
  // with no date parsing, so a differently written date gets 200.
  const bool gleich = anfrage.WennNichtGleich.empty() ? anfrage.WennGeaendertSeit == eintrag.Geaendert
                                                      : PasstEtag(anfrage.WennNichtGleich, etag);
  // A 304 carries no Content-Type or Content-Length.
  StatusZeile(gleich ? 304 : 200, antwort);
  if (!gleich) {
    antwort.Kopf.append(name.ends_with(".html") ? "Content-Type: text/html; charset=utf-8\r\n"
                                                : "Content-Type: application/json; charset=utf-8\r\n");
    // The length is that of the chosen body, compressed or raw.
    antwort.Kopf.append("Content-Length: ").append(std::to_string((gz ? eintrag.Gz : eintrag.Roh)->Groesse));
    antwort.Kopf.append(gz ? "\r\nContent-Encoding: gzip\r\n" : "\r\n");
  }
  // The version file is what open pages poll: never from a cache. Pages are
  // checked with the server each time, so a phone never shows an old result.
  antwort.Kopf.append(name == "version.json" ? "Cache-Control: no-store\r\n" : "Cache-Control: no-cache\r\n");
  antwort.Kopf.append("ETag: ").append(etag).append("\r\nLast-Modified: ").append(eintrag.Geaendert);
  antwort.Kopf.append("\r\nVary: Accept-Encoding\r\n").append(Sicherheit);
  Ende(offenhalten, anfrage.Http11, antwort);
  // Only a 200 answer to GET gets the file, which is then sent from its descriptor.
  if (!gleich && !anfrage.Kopf) antwort.Datei = gz ? eintrag.Gz : eintrag.Roh;
}
