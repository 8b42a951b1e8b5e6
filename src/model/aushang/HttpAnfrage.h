#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// How much of a request the live server reads before it gives up on it.
struct THttpGrenzen {
  size_t Zeile = 2048;      // request line with the URL
  size_t Kopf = 8192;       // header lines after the request line
  size_t KopfZeilen = 100;  // number of header lines
};

// What the server needs of one request; the rest of it is skipped.
struct THttpAnfrage {
  bool Kopf = false;  // HEAD instead of GET
  std::string Pfad;   // decoded, without the query
  bool Http11 = true;
  bool Offenhalten = true;  // keep-alive after the answer
  bool Gzip = false;        // the client takes gzip
  std::string WennNichtGleich;  // If-None-Match
  std::string WennGeaendertSeit;  // If-Modified-Since
};

// Reads one request's header at a time from the start of a connection's
// input, scanning only the bytes that are new since the last call. A body
// is never read: a request that announces one is refused as soon as its
// header is complete.
class THttpLeser {
 public:
  enum class TStand { Mehr, Fertig, Fehler };
  struct TErgebnis {
    TStand Stand = TStand::Mehr;
    size_t Verbraucht = 0;  // bytes of the input the request took (Fertig)
    int Status = 0;         // the answer to a refused request (Fehler)
  };

  explicit THttpLeser(THttpGrenzen grenzen = {}) : grenzen_(grenzen) {}

  // `eingang` starts where the request starts and holds at least what the
  // last call was given. After Fertig, the caller drops Verbraucht bytes and
  // the reader starts afresh; after Fehler the connection is to be closed.
  TErgebnis Lesen(std::string_view eingang, THttpAnfrage& anfrage);

 private:
  TErgebnis Zerlegen(std::string_view kopf, THttpAnfrage& anfrage) const;

  THttpGrenzen grenzen_;
  size_t anfang_ = 0;     // first byte after leading blank lines
  size_t gesehen_ = 0;    // bytes scanned so far
  size_t zeileEnde_ = 0;  // end of the request line, 0 while not seen
  size_t zeilenAnfang_ = 0;  // start of the header line being scanned
  size_t zeilen_ = 0;        // header lines seen
};

// A header value without the spaces and tabs around it.
std::string_view HttpGestutzt(std::string_view s);

// Calls `f` with each item of a header's comma list, cut as HttpGestutzt does.
template <typename F>
void HttpListe(std::string_view wert, F f) {
  while (!wert.empty()) {
    const size_t komma = wert.find(',');
    f(HttpGestutzt(wert.substr(0, komma)));
    if (komma == std::string_view::npos) break;
    wert.remove_prefix(komma + 1);
  }
}
