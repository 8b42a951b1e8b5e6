/*
 * Reads HTTP request headers bit by bit and checks them. Lesen keeps offsets into the connection's
 * input between calls. It skips blank lines before the request, finds the end of the request line
 * and then each header line until an empty one. It checks the size limits on each partial scan.
 * Once the header is complete it passes the whole header to Zerlegen and resets itself for the
 * next request. Zerlegen checks the request line and version, reads the few headers the answer
 * depends on, and refuses bodies and any method but GET and HEAD.
 */
#include "model/aushang/HttpAnfrage.h"

#include <cstring>

#include "model/state/Texte.h"

namespace {

using TStand = THttpLeser::TStand;
using TErgebnis = THttpLeser::TErgebnis;

// A refusal consumes nothing; the caller answers with the status and closes the connection.
TErgebnis Abgelehnt(int status) { return {TStand::Fehler, 0, status}; }

bool Tokenzeichen(char c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  // The c != 0 test matters because strchr also finds the string's terminating NUL, which would
  // otherwise make a NUL byte a token character.
  return c != 0 && std::strchr("!#$%&'*+-.^_`|~", c) != nullptr;
}

bool IstToken(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (!Tokenzeichen(c)) return false;
  return true;
}

int Hexwert(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  // -1 marks a non-hex character, which PfadLesen refuses.
  return -1;
}

// The path of the target, percent-decoded; false for a malformed one.
bool PfadLesen(std::string_view ziel, std::string& pfad) {
  // The absolute form a proxy would send: only its path counts.
  for (std::string_view schema : {"http://", "https://"})
    if (ziel.size() >= schema.size() && GleichOhneGross(ziel.substr(0, schema.size()), schema)) {
      size_t schraeg = ziel.find('/', schema.size());
      ziel = schraeg == std::string_view::npos ? std::string_view("/") : ziel.substr(schraeg);
    }
  // The target must start with '/', so "*" and relative forms get 400.
  if (ziel.empty() || ziel.front() != '/') return false;
  // Query and fragment are cut before decoding, so an encoded "%3F" stays part of the path instead
  // of starting a query.
  ziel = ziel.substr(0, ziel.find_first_of("?#"));
  pfad.clear();
  for (size_t i = 0; i < ziel.size(); ++i) {
    char c = ziel[i];
    // The check runs on the raw bytes of the target, before decoding.
    if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;
    if (c == '%') {
      // Two hex digits must follow: in "/a%4" (size 4, i = 2), 4 >= 4 refuses it, while "/a%41"
      // passes.
      if (i + 2 >= ziel.size()) return false;
      int hoch = Hexwert(ziel[i + 1]), tief = Hexwert(ziel[i + 2]);
      if (hoch < 0 || tief < 0) return false;
      // "%41" gives 4 * 16 + 1 = 65, that is 'A'.
      c = char(hoch * 16 + tief);
      i += 2;
    }
    pfad += c;
  }
  return true;
}

// gzip listed without q=0.
bool NimmtGzip(std::string_view wert) {
  // "gzip;q=0" and "gzip;q=0.000" count as refused because only '0' and '.' follow "q=", while
  // "gzip;q=0.5" is accepted. If any accepting item appears, the result is true, so "gzip;q=0,
  // x-gzip" is accepted.
  bool ja = false;
  HttpListe(wert, [&](std::string_view eintrag) {
    size_t semikolon = eintrag.find(';');
    std::string_view name = HttpGestutzt(eintrag.substr(0, semikolon));
    if (!GleichOhneGross(name, "gzip") && !GleichOhneGross(name, "x-gzip")) return;
    bool null = false;
    if (semikolon != std::string_view::npos) {
      std::string_view q = HttpGestutzt(eintrag.substr(semikolon + 1));
      if (q.size() >= 2 && (q[0] == 'q' || q[0] == 'Q') && q[1] == '=')
        null = q.substr(2).find_first_not_of("0.") == std::string_view::npos;
    }
    ja = ja || !null;
  });
  return ja;
}

}  // namespace

// The offsets stay valid only because the input keeps its start between calls; Mehr asks for more
// bytes of the same input.
TErgebnis THttpLeser::Lesen(std::string_view eingang, THttpAnfrage& anfrage) {
  // Blank lines before a request are allowed; they count towards its line.
  while (zeileEnde_ == 0 && anfang_ < eingang.size()) {
    // A lone '\r' at the end of the input stops the skipping; the next call sees whether "\n"
    // followed.
    if (eingang[anfang_] == '\n')
      ++anfang_;
    else if (eingang[anfang_] == '\r' && anfang_ + 1 < eingang.size() && eingang[anfang_ + 1] == '\n')
      anfang_ += 2;
    else
      break;
    // Leading blank lines count toward the line limit: with Zeile 2048, 1,025 "\r\n" pairs reach
    // 2,050 and get 400.
    if (anfang_ > grenzen_.Zeile) return Abgelehnt(400);
  }
  // Scanning resumes where it stopped, never before the request's first byte.
  if (gesehen_ < anfang_) gesehen_ = anfang_;
  while (gesehen_ < eingang.size()) {
    const void* fund = std::memchr(eingang.data() + gesehen_, '\n', eingang.size() - gesehen_);
    // ende is one past the '\n', or the end of the input while no '\n' has come yet.
    const size_t ende = fund ? size_t(static_cast<const char*>(fund) - eingang.data()) + 1 : eingang.size();
    if (zeileEnde_ == 0) {
      // The check also runs before the line's '\n' arrives, so an endless request line is refused
      // as soon as it passes the limit.
      if (ende - anfang_ > grenzen_.Zeile) return Abgelehnt(414);
      gesehen_ = ende;
      if (!fund) break;
      zeileEnde_ = ende;
      zeilenAnfang_ = ende;
      continue;
    }
    // Header bytes are counted from the end of the request line, again on partial lines too.
    if (ende - zeileEnde_ > grenzen_.Kopf) return Abgelehnt(431);
    gesehen_ = ende;
    if (!fund) break;
    const size_t laenge = ende - zeilenAnfang_;
    // For "GET / HTTP/1.0\r\n\r\n", the request line ends at 16, the next line is "\r\n", and
    // Verbraucht becomes 18.
    if (laenge == 1 || (laenge == 2 && eingang[zeilenAnfang_] == '\r')) {
      TErgebnis e = Zerlegen(eingang.substr(anfang_, ende - anfang_), anfrage);
      // Verbraucht counts from the input's start, so any leading blank lines are dropped along
      // with the request.
      e.Verbraucht = ende;
      *this = THttpLeser(grenzen_);
      return e;
    }
    // Only non-empty header lines count; with KopfZeilen 100, the 101st is refused.
    if (++zeilen_ > grenzen_.KopfZeilen) return Abgelehnt(431);
    zeilenAnfang_ = ende;
  }
  return {};
}

TErgebnis THttpLeser::Zerlegen(std::string_view kopf, THttpAnfrage& anfrage) const {
  // The request is cleared first, so nothing from an earlier parse survives in it.
  anfrage = THttpAnfrage();
  std::string_view methode, version;
  bool methodeErlaubt = false, koerper = false, host = false, schliessen = false, halten = false;
  std::string_view laenge;
  bool ersteZeile = true;
  while (!kopf.empty()) {
    size_t lf = kopf.find('\n');
    std::string_view zeile = kopf.substr(0, lf);
    // Every line here ends in '\n', since the header passed in ends with the blank line's.
    kopf.remove_prefix(lf + 1);
    if (!zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
    // A bare CR inside a line or a NUL byte gets 400.
    if (zeile.find('\r') != std::string_view::npos || zeile.find('\0') != std::string_view::npos)
      return Abgelehnt(400);
    if (ersteZeile) {
      ersteZeile = false;
      size_t l1 = zeile.find(' ');
      size_t l2 = l1 == std::string_view::npos ? l1 : zeile.find(' ', l1 + 1);
      // The request line needs exactly two spaces: "GET  / HTTP/1.1" with a double space gets 400.
      if (l2 == std::string_view::npos || zeile.find(' ', l2 + 1) != std::string_view::npos) return Abgelehnt(400);
      methode = zeile.substr(0, l1);
      version = zeile.substr(l2 + 1);
      if (!IstToken(methode) || !PfadLesen(zeile.substr(l1 + 1, l2 - l1 - 1), anfrage.Pfad)) return Abgelehnt(400);
      if (version == "HTTP/1.0")
        anfrage.Http11 = false;
      else if (version != "HTTP/1.1") {
        // "HTTP/2.0" or "HTTP/1.2" gets 505, and "HTTX/1.1" gets 400.
        const bool sonstHttp = version.size() == 8 && version.substr(0, 5) == "HTTP/" && version[6] == '.' &&
                               version[5] >= '0' && version[5] <= '9' && version[7] >= '0' && version[7] <= '9';
        return Abgelehnt(sonstHttp ? 505 : 400);
      }
      anfrage.Kopf = methode == "HEAD";
      // Other methods are still parsed to the end, so a malformed header or a missing Host gets
      // 400 before the 405.
      methodeErlaubt = anfrage.Kopf || methode == "GET";
      continue;
    }
    if (zeile.empty()) break;
    // A folded line or a space before the colon: read differently by proxies, so refused.
    size_t doppelpunkt = zeile.find(':');
    if (doppelpunkt == std::string_view::npos || !IstToken(zeile.substr(0, doppelpunkt))) return Abgelehnt(400);
    const std::string_view name = zeile.substr(0, doppelpunkt);
    const std::string_view wert = HttpGestutzt(zeile.substr(doppelpunkt + 1));
    if (GleichOhneGross(name, "Host")) {
      // A second Host header gets 400.
      if (host) return Abgelehnt(400);
      host = true;
    } else if (GleichOhneGross(name, "Content-Length")) {
      // The value must be digits only, and repeats must be the same text: "5" and then "05" gets
      // 400.
      if (wert.empty() || wert.find_first_not_of("0123456789") != std::string_view::npos) return Abgelehnt(400);
      if (!laenge.empty() && laenge != wert) return Abgelehnt(400);
      laenge = wert;
      // "0" or "000" means no body; any non-zero digit leads to 413.
      koerper = koerper || wert.find_first_not_of('0') != std::string_view::npos;
    } else if (GleichOhneGross(name, "Transfer-Encoding")) {
      // Any Transfer-Encoding, whatever its value, counts as a body.
      koerper = true;
    } else if (GleichOhneGross(name, "Connection")) {
      HttpListe(wert, [&](std::string_view t) {
        schliessen = schliessen || GleichOhneGross(t, "close");
        // For "keep-alive, close", close wins at the end of the method.
        halten = halten || GleichOhneGross(t, "keep-alive");
      });
    } else if (GleichOhneGross(name, "Accept-Encoding")) {
      // Several Accept-Encoding headers are combined: one accepting gzip is enough.
      anfrage.Gzip = anfrage.Gzip || NimmtGzip(wert);
    } else if (GleichOhneGross(name, "If-None-Match")) {
      // For a repeated header, the last value is the one kept.
      anfrage.WennNichtGleich = wert;
    } else if (GleichOhneGross(name, "If-Modified-Since")) {
      anfrage.WennGeaendertSeit = wert;
    }
  }
  if (anfrage.Http11 && !host) return Abgelehnt(400);
  if (!methodeErlaubt) return Abgelehnt(405);
  if (koerper) return Abgelehnt(413);
  // HTTP/1.0 closes unless it sent keep-alive; HTTP/1.1 stays open unless it sent close.
  anfrage.Offenhalten = !schliessen && (anfrage.Http11 || halten);
  return {TStand::Fertig, 0, 0};
}

// Only spaces and tabs are trimmed.
std::string_view HttpGestutzt(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}
