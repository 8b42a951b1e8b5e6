/*
 * Tests the page store that answers GET and HEAD requests from one folder. The fixture builds a
 * temporary folder holding pages, a data file, a symlink to a file outside the folder, a directory
 * with a page name and a secret file beside the folder. Holen fills a THttpAnfrage and hands it to
 * Beantworten. The helpers then read the answer's raw header text and its body, which is either
 * the server's own text in Koerper or a file object in Datei. The tests cover which paths are
 * served, the caching and validation headers, gzip, 304 answers, pages replaced on disk and the
 * date format.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <string>

#include "model/aushang/SeitenSpeicher.h"
#include "support/TempOrdner.h"

namespace fs = std::filesystem;

namespace {

// The value of a header of an answer, "" when it has none.
std::string Feld(const TAntwort& a, const std::string& name) {
  // Searching with the leading CRLF matches a name only at the start of a header line. The value
  // then starts name.size() + 4 characters later, which skips the CRLF, the colon and the space.
  // For "ETag" that is 8 characters.
  const size_t p = a.Kopf.find("\r\n" + name + ": ");
  if (p == std::string::npos) return "";
  const size_t anfang = p + name.size() + 4;
  // The value runs to the next CRLF, which every field line has because the header ends with a
  // blank line.
  return a.Kopf.substr(anfang, a.Kopf.find("\r\n", anfang) - anfang);
}

std::string OhneDatum(const TAntwort& a) {
  std::string k = a.Kopf;
  const size_t p = k.find("\r\nDate: ");
  // Erases from the Date line's CRLF up to the next CRLF, so two answers made at different seconds
  // compare equal. Searching from p + 2 skips the Date line's own CRLF.
  return p == std::string::npos ? k : k.erase(p, k.find("\r\n", p + 2) - p);
}

// The body, a text of the server's own or a page.
std::string Inhalt(const TAntwort& a) { return a.Koerper ? *a.Koerper : a.Datei ? a.Datei->Lesen() : ""; }
bool HatInhalt(const TAntwort& a) { return a.Koerper || a.Datei; }

// "HTTP/1.1 " is 9 characters, so the three-digit code sits at columns 9 to 11.
int Status(const TAntwort& a) { return std::stoi(a.Kopf.substr(9, 3)); }

std::string Entpackt(const std::string& gz) {
  z_stream z{};
  // A windowBits of 15 + 16 makes zlib expect a gzip wrapper. A single inflate with Z_FINISH needs
  // the whole result to fit the 1 MiB buffer, which is ample for these pages.
  EXPECT_EQ(inflateInit2(&z, 15 + 16), Z_OK);
  std::string aus(1 << 20, '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(gz.data()));
  z.avail_in = uInt(gz.size());
  z.next_out = reinterpret_cast<Bytef*>(aus.data());
  z.avail_out = uInt(aus.size());
  EXPECT_EQ(inflate(&z, Z_FINISH), Z_STREAM_END);
  aus.resize(z.total_out);
  inflateEnd(&z);
  return aus;
}

// Members initialise in declaration order, so ordner exists before seiten uses its path, and
// seiten exists before speicher is built on it.
struct TSpeicherFall : ::testing::Test {
  TTempOrdner ordner;
  fs::path seiten = ordner.Pfad() / "Aushang";
  TSeitenSpeicher speicher{seiten};
  std::string seite = "<!DOCTYPE html><p>" + std::string(3000, 'x') + "</p>";

  // speicher is constructed before any of these files exist.
  TSpeicherFall() {
    ordner.Schreiben("geheim.txt", "GEHEIM");
    ordner.Schreiben("Aushang/index.html", seite);
    ordner.Schreiben("Aushang/version.json", "{\"index\":1}");
    // As the worker puts a page in place: written beside it, then renamed.
    ordner.Schreiben("Aushang/w1-pools.html.neu", "<p>Pools</p>");
    fs::rename(seiten / "w1-pools.html.neu", seiten / "w1-pools.html");
    // Both must answer 404: link.html because it points outside the folder, and ordner.html
    // because it is a directory.
    fs::create_symlink(ordner.Pfad() / "geheim.txt", seiten / "link.html");
    fs::create_directory(seiten / "ordner.html");
  }

  // The defaults give a plain HTTP/1.1 GET on a connection kept open. offen goes to Beantworten
  // apart from the request, and kopf makes it a HEAD.
  TAntwort Holen(const std::string& pfad, bool gzip = false, std::string etag = {}, std::string seit = {},
                 bool kopf = false, bool http11 = true, bool offen = true) {
    THttpAnfrage a;
    a.Pfad = pfad;
    a.Gzip = gzip;
    a.WennNichtGleich = etag;
    a.WennGeaendertSeit = seit;
    a.Kopf = kopf;
    a.Http11 = http11;
    TAntwort antwort;
    speicher.Beantworten(a, offen, antwort);
    return antwort;
  }
};

// Only the folder's page and data files, never a link, a folder or what
// lies beside it; a missing page reloads itself.
TEST_F(TSpeicherFall, ServesOnlyThePagesOfTheFolder) {
  struct TFall {
    std::string Pfad;
    int Status;
    std::string Typ;
    std::string Cache;
  };
  // A missing .html gets an HTML page with a refresh, any other miss gets plain text. The last
  // path is built with an explicit length so that its embedded NUL stays in the string.
  const TFall faelle[] = {
      {"/", 200, "text/html; charset=utf-8", "no-cache"},
      {"/index.html", 200, "text/html; charset=utf-8", "no-cache"},
      {"/version.json", 200, "application/json; charset=utf-8", "no-store"},
      {"/fehlt.html", 404, "text/html; charset=utf-8", "no-store"},
      {"/ordner.html", 404, "text/html; charset=utf-8", "no-store"},
      {"/fehlt.json", 404, "text/plain; charset=utf-8", "no-store"},
      {"/link.html", 404, "text/plain; charset=utf-8", "no-store"},
      {"/../geheim.txt", 404, "text/plain; charset=utf-8", "no-store"},
      {"/Aushang/../geheim.txt", 404, "text/plain; charset=utf-8", "no-store"},
      {"/w1-pools.html.neu", 404, "text/plain; charset=utf-8", "no-store"},
      {"/Index.html", 404, "text/plain; charset=utf-8", "no-store"},
      {"/-a.html", 404, "text/plain; charset=utf-8", "no-store"},
      {"/.html", 404, "text/plain; charset=utf-8", "no-store"},
      {std::string("/index.html\0", 12), 404, "text/plain; charset=utf-8", "no-store"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.Pfad);
    const TAntwort a = Holen(f.Pfad);
    EXPECT_EQ(Status(a), f.Status);
    EXPECT_EQ(Feld(a, "Content-Type"), f.Typ);
    EXPECT_EQ(Feld(a, "Cache-Control"), f.Cache);
    EXPECT_EQ(Feld(a, "X-Content-Type-Options"), "nosniff");
    ASSERT_TRUE(HatInhalt(a));
    EXPECT_EQ(Feld(a, "Content-Length"), std::to_string(Inhalt(a).size()));
    EXPECT_EQ(Inhalt(a).find("GEHEIM"), std::string::npos);
    EXPECT_TRUE(a.Kopf.ends_with("\r\n\r\n"));
    // With HTTP/1.1 and the connection kept open, no Connection header is needed.
    EXPECT_EQ(Feld(a, "Connection"), "");
  }
  EXPECT_EQ(Inhalt(Holen("/")), seite);
  EXPECT_NE(Inhalt(Holen("/fehlt.html")).find("<meta http-equiv=\"refresh\" content=\"10\">"), std::string::npos);
  EXPECT_NE(Feld(Holen("/"), "Content-Security-Policy").find("default-src 'none'"), std::string::npos);
  // HEAD: the same headers, no body.
  TAntwort kopf = Holen("/", false, {}, {}, true);
  EXPECT_EQ(Feld(kopf, "Content-Length"), std::to_string(seite.size()));
  EXPECT_EQ(OhneDatum(kopf), OhneDatum(Holen("/")));
  EXPECT_NE(Feld(kopf, "Date"), "");
  EXPECT_FALSE(HatInhalt(kopf));
  EXPECT_FALSE(HatInhalt(Holen("/fehlt.html", false, {}, {}, true)));
  // The connection header says what happens to the connection.
  EXPECT_EQ(Feld(Holen("/", false, {}, {}, false, true, false), "Connection"), "close");
  EXPECT_EQ(Feld(Holen("/", false, {}, {}, false, false, true), "Connection"), "keep-alive");
  EXPECT_EQ(Feld(Holen("/fehlt.json", false, {}, {}, false, false, true), "Connection"), "keep-alive");
}

// gzip where the client takes it and it pays; each form has its own strong
// validator, a known one gets a 304, and a new version of the file is seen
// at the next request.
TEST_F(TSpeicherFall, CompressesValidatesAndFollowsTheFile) {
  const TAntwort roh = Holen("/");
  const TAntwort gz = Holen("/", true);
  EXPECT_EQ(Feld(roh, "Content-Encoding"), "");
  EXPECT_EQ(Feld(gz, "Content-Encoding"), "gzip");
  EXPECT_EQ(Feld(roh, "Vary"), "Accept-Encoding");
  EXPECT_EQ(Feld(gz, "Vary"), "Accept-Encoding");
  EXPECT_LT(Inhalt(gz).size(), seite.size() / 10);
  EXPECT_EQ(Feld(gz, "Content-Length"), std::to_string(Inhalt(gz).size()));
  EXPECT_EQ(Entpackt(Inhalt(gz)), seite);
  // Made once per version: the next answer shares the same bytes.
  EXPECT_EQ(Holen("/", true).Datei.get(), gz.Datei.get());
  // Too small to gain: sent as it is.
  EXPECT_EQ(Feld(Holen("/version.json", true), "Content-Encoding"), "");

  const std::string etag = Feld(roh, "ETag"), etagGz = Feld(gz, "ETag");
  // A strong validator is a quoted string, with no W/ prefix.
  ASSERT_TRUE(etag.size() > 2 && etag.front() == '"' && etag.back() == '"') << etag;
  EXPECT_NE(etag, etagGz);
  const std::string geaendert = Feld(roh, "Last-Modified");
  EXPECT_TRUE(geaendert.ends_with(" GMT")) << geaendert;
  struct TFall {
    bool Gzip;
    std::string WennNichtGleich, Seit;
    int Status;
  };
  // A weak W/ entry in a list still matches and "*" matches anything. The plain ETag does not
  // match the gzip form. When If-None-Match is present, If-Modified-Since is not looked at, so
  // "anders" together with the date gives 200. A date alone decides the rest.
  const TFall faelle[] = {
      {false, etag, "", 304},
      {true, etagGz, "", 304},
      {false, "\"anders\", W/" + etag, "", 304},
      {false, "*", "", 304},
      {true, etag, "", 200},
      {false, "\"anders\"", geaendert, 200},
      {false, "", geaendert, 304},
      {false, "", "Thu, 01 Jan 1970 00:00:00 GMT", 200},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.WennNichtGleich + " | " + f.Seit);
    const TAntwort a = Holen("/", f.Gzip, f.WennNichtGleich, f.Seit);
    EXPECT_EQ(Status(a), f.Status);
    EXPECT_EQ(HatInhalt(a), f.Status == 200);
    EXPECT_EQ(Feld(a, "ETag"), f.Gzip ? etagGz : etag);
    EXPECT_EQ(Feld(a, "Cache-Control"), "no-cache");
  }

  // The page is replaced by renaming, as the worker does. The old gzip ETag must then no longer
  // match, and once the file is gone even the newest ETag gets 404.
  ordner.Schreiben("Aushang/index.html.neu", "<p>Neu</p>");
  fs::rename(seiten / "index.html.neu", seiten / "index.html");
  const TAntwort neu = Holen("/", true, etagGz);
  EXPECT_EQ(Status(neu), 200);
  EXPECT_EQ(Inhalt(neu), "<p>Neu</p>");
  EXPECT_NE(Feld(neu, "ETag"), etag);
  fs::remove(seiten / "index.html");
  EXPECT_EQ(Status(Holen("/", false, Feld(neu, "ETag"))), 404);
}

TEST(HttpDatum, IsTheFixedEnglishForm) {
  // The argument is seconds since the epoch. The leap-day case checks day counting through
  // February of 2000 and the last second of that day.
  EXPECT_EQ(HttpDatum(0), "Thu, 01 Jan 1970 00:00:00 GMT");
  EXPECT_EQ(HttpDatum(1798761600), "Fri, 01 Jan 2027 00:00:00 GMT");
  EXPECT_EQ(HttpDatum(951782400 + 86399), "Tue, 29 Feb 2000 23:59:59 GMT");
}

}  // namespace
