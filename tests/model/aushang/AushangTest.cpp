#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <thread>
#include <tuple>

#include "../elimination/DAFixture.h"
#include "model/ablauf/Durchgang.h"
#include "model/ablauf/Schritt.h"
#include "model/aushang/Aushang.h"
#include "model/aushang/AushangLeser.h"
#include "model/aushang/AushangNetz.h"
#include "model/aushang/AushangSeiten.h"
#include "model/lesen/Lesemodell.h"
#include "model/passes/Rangliste.h"
#include "model/pools/Blatt.h"
#include "model/print/DruckHtml.h"
#include "model/print/DruckRangliste.h"
#include "model/state/Ansi.h"
#include "model/state/AnzeigeName.h"
#include "model/state/TextDatei.h"
#include "model/state/Zustand.h"
#include "support/BedienerSkript.h"
#include "support/CsvLesen.h"
#include "support/PoolBeispiel.h"
#include "support/TempOrdner.h"

namespace fs = std::filesystem;

namespace {

// Every file below the folder with its bytes, the pages' folder left out.
std::map<fs::path, std::string> Dateien(const fs::path& ordner) {
  std::map<fs::path, std::string> dateien;
  for (const auto& e : fs::recursive_directory_iterator(ordner)) {
    if (e.path().string().find("/Aushang") != std::string::npos) continue;
    std::ifstream ein(e.path(), std::ios::binary);
    dateien[fs::relative(e.path(), ordner)] =
        e.is_directory() ? "<ordner>" : std::string(std::istreambuf_iterator<char>(ein), {});
  }
  return dateien;
}

// Every page file by name with its bytes.
std::map<std::string, std::string> SeitenIn(const fs::path& programm) {
  std::map<std::string, std::string> seiten;
  for (const auto& e : fs::directory_iterator(programm / "Turnier" / "Aushang")) {
    std::ifstream ein(e.path(), std::ios::binary);
    seiten[e.path().filename().string()] = std::string(std::istreambuf_iterator<char>(ein), {});
  }
  return seiten;
}

// The pages a fresh start writes from the same files.
std::map<std::string, std::string> FrischeSeiten(const fs::path& programm) {
  fs::remove_all(programm / "Turnier" / "Aushang");
  EXPECT_EQ(TAushang(programm).Aktualisieren().Fehler, "");
  return SeitenIn(programm);
}

// The names of the pages that differ between two states of the folder.
std::set<std::string> Geaendert(const std::map<std::string, std::string>& vorher,
                                const std::map<std::string, std::string>& nachher) {
  std::set<std::string> namen;
  for (const auto& [name, bytes] : nachher)
    if (!vorher.count(name) || vorher.at(name) != bytes) namen.insert(name);
  return namen;
}

size_t Anzahl(const std::string& text, const std::string& teil) {
  size_t n = 0;
  for (size_t p = text.find(teil); p != std::string::npos; p = text.find(teil, p + 1)) ++n;
  return n;
}

// The first round of a real competition, evaluated and ranked as the pool
// view leaves it, in competition 1. Two fencers carry hostile names.
struct Aushang : ::testing::Test {
  TTempOrdner ordner;
  TBedienerSkript bediener;
  TZustand z{ordner.Pfad(), bediener};
  std::string boese = "<script>alert(1)</script>";

  void SetUp() override {
    ordner.KatalogeKopieren();
    ordner.Schreiben("Turnier/Turnier.txt", "Name1=Challenge de Melun\r\nName2=Herren Florett\r\nOrt=Melun, 2009\r\n");
    ordner.Schreiben("Turnier/Wettbewerb1/Wettbewerb.txt",
                     "Name3=Florett Herren\r\nStatus=104\r\nARunden=2\r\nDirektA=2\r\nDurchg1=7|64|\r\n");
    z.TurnierOeffnen("Turnier");
    z.WettbewerbOeffnen(1);
    std::map<std::string, std::vector<std::string>> pools;
    std::vector<std::string> folge;
    for (const auto& p : CsvLesen("melun_runde1/pools.csv")) {
      if (!pools.count(p[0])) folge.push_back(p[0]);
      pools[p[0]].push_back(p[1]);
      z.TeilnListe.push_back(std::make_unique<TTeiln>());
      TTeiln& t = *z.TeilnListe.back();
      t.ID = p[1];
      t.Name = "Fechter" + p[1];
      t.Vorname = "Vorname";
      t.Anwesend = 1;
      t.SNR = std::stoi(p[1]);
    }
    z.TeilnListe[0]->Name = boese;
    z.TeilnListe[1]->Name = "\"&'<>";
    z.TeilnListe[2]->Name = "M\xFCller";  // Windows-1252 ü
    ASSERT_TRUE(z.TeilnehmerSpeichern());
    // Cells and figures of every fencer from the bouts.
    std::map<std::string, std::map<std::string, std::string>> zelle;
    for (const auto& b : CsvLesen("melun_runde1/bouts.csv")) {
      bool a = b[5] == "a";
      zelle[b[1]][b[2]] = std::string(a ? "V" : "D") + b[3];
      zelle[b[2]][b[1]] = std::string(a ? "D" : "V") + b[4];
    }
    for (const auto& name : folge) {
      TTableau pool;
      for (const auto& id : pools[name]) {
        std::string zellen;
        int g = 0, v = 0, tg = 0, te = 0;
        for (const auto& gegner : pools[name]) {
          if (gegner == id) {
            zellen += "  ";
            continue;
          }
          const std::string& c = zelle[id][gegner];
          const std::string& d = zelle[gegner][id];
          zellen += c;
          ++g, v += c[0] == 'V', tg += c[1] - '0', te += d[1] - '0';
        }
        pool.push_back(PoolEintragLesen(id + "=" + zellen + "|" + std::to_string(g) + "|" + std::to_string(v) + "|" +
                                        std::to_string(tg) + "|" + std::to_string(te) + "|" + std::to_string(tg - te) +
                                        "|" + std::to_string(SiegIndex(v, g)) + "|"));
      }
      z.TableauListe.push_back(pool);
    }
    BildeAufAbsteiger(z);
  }

  std::string Seite(const std::string& datei) { return ordner.Lesen("Turnier/Aushang/" + datei); }

  std::map<std::string, std::string> Seiten() { return SeitenIn(ordner.Pfad()); }

  // Pool k's first bout turned round and confirmed, as the pool view does.
  void BoutUmdrehen(int k) {
    TBlatt blatt;
    ASSERT_TRUE(blatt.LadeBlatt(z.TableauListe[size_t(k - 1)]));
    std::string a = blatt.Zelle(1, 2), b = blatt.Zelle(2, 1);
    blatt.ZelleSetzen(1, 2, b);
    blatt.ZelleSetzen(2, 1, a);
    ASSERT_TRUE(PoolBestaetigen(z, blatt, k));
  }
};

// A confirmed pool rewrites its pass's pool file and the competition file
// (with the same content): only the pools, the ranking, the projector and
// the version list change, and they read as a fresh start would write them.
TEST_F(Aushang, APoolResultRewritesOnlyThePagesRestingOnIt) {
  TAushang aushang(ordner.Pfad());
  ASSERT_EQ(aushang.Aktualisieren().Fehler, "");
  const auto vorher = Seiten();
  BoutUmdrehen(2);
  auto ergebnis = aushang.Aktualisieren();
  EXPECT_EQ(ergebnis.Fehler, "");
  const auto nachher = Seiten();
  const std::set<std::string> geaendert = Geaendert(vorher, nachher);
  // Of the pools only the file of pool 2; the places the result moved elsewhere go with the list.
  EXPECT_EQ(geaendert, (std::set<std::string>{"aushang.html", "aushang.json", "version.json", "w1-pools.html",
                                               "w1-pools.json", "w1-pools-2.html", "w1-pools-teile.json",
                                               "w1-rangliste.html", "w1-rangliste.json"}));
  EXPECT_EQ(ergebnis.Geschrieben, int(geaendert.size())) << "a page with the same bytes is not written again";

  EXPECT_EQ(FrischeSeiten(ordner.Pfad()), nachher);
}

TEST_F(Aushang, PoolPassShowsMatrixFiguresAndRanking) {
  TAushang aushang(ordner.Pfad());
  auto ergebnis = aushang.Aktualisieren();
  EXPECT_EQ(ergebnis.Fehler, "");
  std::string pools = Seite("w1-pools.html");
  EXPECT_EQ(Anzahl(pools, "<h2>Pool "), 13u);
  // Pool 1 opens with fencer 16, who beat 76 by 5:4 and lost to 151 by 3:5.
  std::string pool1 =
      pools.substr(pools.find("<h2>Pool 1</h2>"), pools.find("<h2>Pool 2</h2>") - pools.find("<h2>Pool 1</h2>"));
  EXPECT_NE(pool1.find("<td class=\"x\"></td><td class=\"v\">V5</td><td class=\"v\">V5</td><td class=\"v\">V5</td><td "
                       "class=\"d\">D3</td>"),
            std::string::npos)
      << pool1.substr(0, 2000);
  EXPECT_EQ(Anzahl(pools, "<td class=\"x\"></td>"), 13u * 7u);

  // The ranking: the official winner of the round first, 64 rows in the zone.
  std::string rangliste = Seite("w1-rangliste.html");
  size_t erste = rangliste.find("<tbody><tr");
  ASSERT_NE(erste, std::string::npos);
  EXPECT_EQ(rangliste.substr(erste, 48), "<tbody><tr class=\"zone\"><td>1</td><td>Fechter33,");
  EXPECT_EQ(Anzahl(rangliste, "<tr class=\"zone\">"), 64u);
  EXPECT_EQ(Anzahl(rangliste, "<tr"), 13u * 7u + 1u);
  EXPECT_NE(rangliste.find("Rangliste nach dem 1. Durchgang (64 steigen auf)"), std::string::npos);

  std::string index = Seite("index.html");
  EXPECT_NE(index.find("<title>Challenge de Melun</title>"), std::string::npos);
  EXPECT_NE(index.find("<a href=\"w1-pools.html\">Florett Herren</a></td><td>1. Durchgang</td><td>91</td>"),
            std::string::npos);
  // The unused competitions are left out.
  EXPECT_EQ(index.find("w2-teilnehmer.html"), std::string::npos);
  EXPECT_NE(Seite("w1-teilnehmer.html").find("M\xC3\xBCller, Vorname"), std::string::npos);
}

TEST_F(Aushang, HostileNamesStayText) {
  TAushang aushang(ordner.Pfad());
  aushang.Aktualisieren();
  for (const char* datei : {"w1-teilnehmer.html", "w1-pools.html", "w1-rangliste.html"}) {
    std::string html = Seite(datei);
    EXPECT_EQ(html.find(boese), std::string::npos) << datei;
    EXPECT_NE(html.find("&lt;script&gt;alert(1)&lt;/script&gt;, Vorname"), std::string::npos) << datei;
    EXPECT_NE(html.find("&quot;&amp;&#39;&lt;&gt;, Vorname"), std::string::npos) << datei;
    EXPECT_EQ(Anzahl(html, "<script>"), 1u) << datei;  // the page's own
  }
  std::string json = Seite("w1-teilnehmer.json");
  EXPECT_NE(json.find("\"\\u003cscript\\u003ealert(1)\\u003c/script\\u003e, Vorname\""), std::string::npos);
  EXPECT_NE(json.find("\"\\\"\\u0026'\\u003c\\u003e, Vorname\""), std::string::npos);
}

TEST_F(Aushang, EveryLinkLeadsToAPageAndEveryVersionIsListed) {
  TAushang aushang(ordner.Pfad());
  aushang.Aktualisieren();
  std::string versionen = Seite("version.json");
  std::regex link(R"re(href="([^"]*)")re");
  std::regex version(R"re(data-seite="([^"]+)" data-version="([0-9a-f]{16})")re");
  std::regex teil(R"re(^(.+)-([0-9]+)\.html$)re");
  int seiten = 0;
  for (const auto& e : fs::directory_iterator(ordner.Pfad() / "Turnier" / "Aushang")) {
    const std::string name = e.path().filename().string();
    std::smatch m;
    // A pool's file: the list of its page names it.
    if (std::regex_match(name, m, teil)) {
      EXPECT_TRUE(fs::exists(e.path().parent_path() / (m[1].str() + "-teile.json"))) << name;
      continue;
    }
    if (e.path().extension() != ".html") continue;
    ++seiten;
    std::string html = Seite(name);
    for (std::sregex_iterator i(html.begin(), html.end(), link), ende; i != ende; ++i)
      EXPECT_TRUE(fs::exists(e.path().parent_path() / (*i)[1].str())) << e.path() << " -> " << (*i)[1];
    ASSERT_TRUE(std::regex_search(html, m, version)) << e.path();
    EXPECT_EQ(m[1].str() + ".html", name);
    EXPECT_NE(versionen.find("\"" + m[1].str() + "\":\"" + m[2].str() + "\""), std::string::npos) << m[1];
    EXPECT_TRUE(fs::exists(e.path().parent_path() / (m[1].str() + ".json"))) << m[1];
  }
  EXPECT_EQ(seiten, 9 * 6 + 2);
}

// The pools page in parts: each section of the page is its pool's file with
// the place left empty; the page and the list name the files' versions, of
// which a result moves only its own pool's; the list carries the places.
TEST_F(Aushang, EachPoolIsAFileOfItsOwnListedWithItsVersionAndPlaces) {
  TAushang aushang(ordner.Pfad());
  std::regex teile(R"re("teile":\[((?:"[0-9a-f]{16}",?)+)\])re");
  auto Versionen = [&] {
    std::smatch m;
    const std::string liste = Seite("w1-pools-teile.json");
    EXPECT_TRUE(std::regex_search(liste, m, teile)) << liste;
    std::vector<std::string> versionen;
    std::string alle = m[1].str();
    for (size_t p = 1; p < alle.size(); p += 19) versionen.push_back(alle.substr(p, 16));
    return versionen;
  };
  aushang.Aktualisieren();
  std::vector<std::string> vorher = Versionen();
  BoutUmdrehen(5);
  aushang.Aktualisieren();
  std::vector<std::string> nachher = Versionen();
  ASSERT_EQ(nachher.size(), 13u);
  for (size_t k = 0; k < 13; ++k) EXPECT_EQ(vorher[k] != nachher[k], k == 4) << k;

  const std::string seite = Seite("w1-pools.html");
  std::regex abschnitt(R"re(<section>.*?</section>)re");
  std::regex platz(R"re(<td class="platz">([0-9]*)</td>)re");
  std::string plaetze, gezeigt;
  size_t i = 0;
  for (std::sregex_iterator a(seite.begin(), seite.end(), abschnitt), ende; a != ende; ++a, ++i) {
    const std::string html = (*a)[0].str();
    EXPECT_EQ(Seite("w1-pools-" + std::to_string(i + 1) + ".html"),
              std::regex_replace(html, platz, "<td class=\"platz\"></td>"))
        << i;
    gezeigt += (i ? " " : "") + nachher[i];
    plaetze += i ? ",[" : "[";
    size_t j = 0;
    for (std::sregex_iterator p(html.begin(), html.end(), platz); p != ende; ++p, ++j)
      plaetze += (j ? ",\"" : "\"") + (*p)[1].str() + "\"";
    plaetze += "]";
  }
  EXPECT_EQ(i, 13u);
  EXPECT_FALSE(fs::exists(ordner.Pfad() / "Turnier" / "Aushang" / "w1-pools-14.html"));
  EXPECT_NE(Seite("w1-pools-teile.json").find("\"plaetze\":[" + plaetze + "]}"), std::string::npos);
  EXPECT_NE(plaetze.find("\"1\""), std::string::npos) << "the places are there";
  EXPECT_NE(seite.find("\" data-teile=\"" + gezeigt + "\">"), std::string::npos);
}

TEST_F(Aushang, OnlyChangedPagesAreWrittenAndNothingElseIsTouched) {
  fs::remove_all(ordner.Pfad() / "Turnier" / "Wettbewerb3");
  ordner.Schreiben("Turnier/Wettbewerb2/Teilnehmer.txt", "kaputt\r\n");
  auto vorher = Dateien(ordner.Pfad());
  TAushang aushang(ordner.Pfad());
  EXPECT_GT(aushang.Aktualisieren().Geschrieben, 100);
  EXPECT_EQ(Dateien(ordner.Pfad()), vorher);  // nothing created, kept or changed outside the pages
  EXPECT_EQ(aushang.Aktualisieren().Geschrieben, 0);

  std::string altePools = Seite("w1-pools.html");
  std::string alteRangliste = Seite("w1-rangliste.html");
  z.TeilnListe[3]->Name = "Neuer Name";
  ASSERT_TRUE(z.TeilnehmerSpeichern());
  auto ergebnis = aushang.Aktualisieren();
  EXPECT_EQ(ergebnis.Fehler, "");
  // The participants, pools and ranking pages and the big screen name him,
  // so do the file of his pool and the pools' list; the rest stays as it
  // was; then the version file.
  EXPECT_EQ(ergebnis.Geschrieben, 2 * 4 + 2 + 1);
  EXPECT_NE(Seite("w1-pools.html"), altePools);
  EXPECT_NE(Seite("w1-rangliste.html"), alteRangliste);
  EXPECT_NE(Seite("w1-teilnehmer.html").find("Neuer Name"), std::string::npos);
}

// The places put into a table rendered without them give the table as
// rendered whole, hostile texts and a text holding the placeholder included.
TEST(AushangPlaetze, PutInTheyGiveTheTableRenderedWhole) {
  const std::string boese = "<b>\"&\x01";
  TAushangTabelle t{"Pool 1", {"Nr", "Name", "Platz"}, {}, {}, "", "matrix"};
  t.Zeilen.push_back({{"1"}, {"Anna"}, {"12", PlatzArt}});
  t.Zeilen.push_back({{"2"}, {boese}, {"", PlatzArt}});
  t.Zeilen.push_back({{"3"}, {"Otto"}, {boese, PlatzArt}});
  for (const bool mitMarke : {false, true}) {
    TAushangTabelle tabelle = t;
    if (!mitMarke) tabelle.Zeilen[1][1].Text = "Berta";
    const TTabellenStueck ganz = TabellenStueck(tabelle);
    const TTabellenStueck ohne = StueckOhnePlaetze(tabelle);
    const TTabellenStueck eingesetzt = PlaetzeEinsetzen(ohne, tabelle);
    EXPECT_EQ(eingesetzt.Html, ganz.Html) << mitMarke;
    EXPECT_EQ(eingesetzt.Json, ganz.Json) << mitMarke;
    EXPECT_EQ(eingesetzt.Version, ganz.Version) << mitMarke;
    const TTabellenStueck leer = TabellenStueck(OhnePlaetze(tabelle));
    EXPECT_EQ(ohne.Html, leer.Html);
    EXPECT_EQ(ohne.Json, leer.Json);
    EXPECT_EQ(ohne.Version, leer.Version);
  }
}

// A file of the competition replaced by a folder between two runs: the
// worker takes it as missing and goes on.
TEST_F(Aushang, AFolderInPlaceOfAFileReadsAsMissing) {
  TAushang aushang(ordner.Pfad());
  ASSERT_EQ(aushang.Aktualisieren().Fehler, "");
  for (const char* datei : {"Runden1.txt", "Teilnehmer.txt"}) {
    const fs::path pfad = ordner.Pfad() / "Turnier" / "Wettbewerb1" / datei;
    fs::remove(pfad);
    fs::create_directory(pfad);
    EXPECT_EQ(aushang.Aktualisieren().Fehler, "") << datei;
  }
  EXPECT_EQ(Anzahl(Seite("w1-pools.html"), "<h2>Pool "), 0u);
}

// The folder removed, or replaced by a file and given back: the warning stays
// while the pages cannot be written, and then every page comes back, not only
// the version list.
TEST_F(Aushang, AFolderRemovedOrReplacedGetsEveryPageBack) {
  const fs::path aushangOrdner = ordner.Pfad() / "Turnier" / "Aushang";
  auto Seiten = [&] {
    std::set<std::string> namen;
    for (const auto& e : fs::directory_iterator(aushangOrdner)) namen.insert(e.path().filename().string());
    return namen;
  };
  TAushang aushang(ordner.Pfad());
  ASSERT_EQ(aushang.Aktualisieren().Fehler, "");
  const std::set<std::string> seiten = Seiten();
  ASSERT_GT(seiten.size(), 10u);

  fs::remove_all(aushangOrdner);
  ordner.Schreiben("Turnier/Aushang", "kein Ordner");
  EXPECT_NE(aushang.Aktualisieren().Fehler, "");
  EXPECT_NE(aushang.Aktualisieren().Fehler, "") << "the warning stays";
  fs::remove(aushangOrdner);
  EXPECT_EQ(aushang.Aktualisieren().Fehler, "");
  EXPECT_EQ(Seiten(), seiten);

  fs::remove_all(aushangOrdner);
  EXPECT_EQ(aushang.Aktualisieren().Fehler, "");
  EXPECT_EQ(Seiten(), seiten);
}

// The page worker writes its own files on a thread of its own: faults set on
// the program's store never reach the pages, and the worker's writes never
// call the store's hook.
TEST_F(Aushang, ThePageWorkerNeverMeetsTheFaultsOfTheProgramsStore) {
  std::atomic<int> seitenGefragt{0};
  z.Ablage.StoerungSetzen([&](TDateiSchritt, const fs::path& pfad) {
    if (pfad.parent_path().filename() == "Aushang") ++seitenGefragt;
    return std::make_error_code(std::errc::no_space_on_device);
  });
  TAushang::TErgebnis ergebnis;
  std::thread arbeiter([&] { ergebnis = TAushang(ordner.Pfad()).Aktualisieren(); });
  z.TeilnListe[3]->Name = "Neuer Name";
  const bool gespeichert = z.TeilnehmerSpeichern();
  arbeiter.join();
  EXPECT_FALSE(gespeichert);
  EXPECT_EQ(ergebnis.Fehler, "");
  EXPECT_GT(ergebnis.Geschrieben, 100);
  EXPECT_EQ(seitenGefragt, 0);
}

TEST(AushangOhneTurnier, CreatesNoFolderAndSaysWhy) {
  TTempOrdner ordner;
  TAushang aushang(ordner.Pfad());
  auto ergebnis = aushang.Aktualisieren();
  EXPECT_NE(ergebnis.Fehler, "");
  EXPECT_FALSE(fs::exists(ordner.Pfad() / "Turnier"));
}

struct TStandFall {
  const char* Wettbewerb;
  const char* Teilnehmer;
  const char* Stand;
};

struct AushangStand : ::testing::TestWithParam<TStandFall> {};

TEST_P(AushangStand, NamesTheStage) {
  TTempOrdner ordner;
  ordner.Schreiben("Turnier/Wettbewerb1/Wettbewerb.txt", GetParam().Wettbewerb);
  ordner.Schreiben("Turnier/Wettbewerb1/Teilnehmer.txt", GetParam().Teilnehmer);
  TAushangLeser leser(ordner.Pfad());
  leser.TurnierLesen();
  ASSERT_TRUE(leser.WettbewerbLesen(1));
  EXPECT_EQ(StandText(leser), GetParam().Stand);
}

const char* const Sieger = "1,1,A,B,,,0,\" \",1,K,1\r\n";

INSTANTIATE_TEST_SUITE_P(Faelle, AushangStand,
                         ::testing::Values(TStandFall{"Status=0\r\nARunden=2\r\n", "", "Anmeldung"},
                                           TStandFall{"Status=200\r\nARunden=2\r\nDirektA=1\r\n", "", "2. Durchgang"},
                                           TStandFall{"Status=217\r\nARunden=2\r\nDirektA=1\r\n", "", "2. Durchgang"},
                                           TStandFall{"Status=117\r\nARunden=1\r\n", "", "beendet"},
                                           TStandFall{"Status=200\r\nARunden=1\r\n", "", "beendet"},
                                           TStandFall{"Status=200\r\nARunden=1\r\nDirektA=1\r\n", "",
                                                      "Direktausscheid"},
                                           TStandFall{"Status=300\r\nARunden=1\r\nDirektA=1\r\n", "", "Finale"},
                                           TStandFall{"Status=300\r\nARunden=1\r\nDirektA=1\r\n", Sieger, "beendet"}));

// Two pools of three whose places tie pairwise across the pools: Abel and Ärger
// share place 1, Meyer and Otto place 3, Öztürk and Zimmermann place 5.
struct AushangOrdnung : ::testing::Test {
  TTempOrdner ordner;
  TBedienerSkript bediener;
  TZustand z{ordner.Pfad(), bediener};

  void SetUp() override {
    ordner.Schreiben("Turnier/Wettbewerb1/Wettbewerb.txt",
                     "Name3=Degen\r\nStatus=104\r\nARunden=1\r\nDurchg1=6|3|\r\n");
    z.TurnierOeffnen("Turnier");
    z.WettbewerbOeffnen(1);
    const char* namen[][2] = {{"Zimmermann", "Jan"}, {"\xD6zt\xFCrk", "Emre"}, {"Pohl", "Eva"}, {"Meyer", ""},
                              {"\xC4rger", "Uwe"},   {"Otto", "Tim"},          {"Abel", "Ida"}};
    for (size_t i = 0; i < std::size(namen); ++i) {
      z.TeilnListe.push_back(std::make_unique<TTeiln>());
      z.TeilnListe.back()->ID = std::to_string(i + 1);
      z.TeilnListe.back()->Name = namen[i][0];
      z.TeilnListe.back()->Vorname = namen[i][1];
    }
    ASSERT_TRUE(z.TeilnehmerSpeichern());
    // Abel, Meyer, Öztürk and Ärger, Otto, Zimmermann: the first beats both, the second the third.
    for (const char* ids : {"742", "561"}) {
      const std::string id[3] = {{ids[0]}, {ids[1]}, {ids[2]}};
      z.TableauListe.push_back(Pool(
          {id[0] + "=  V5V5|2|2|10|5|5|1000|", id[1] + "=D3  V5|2|1|8|9|-1|500|", id[2] + "=D2D4  |2|0|6|10|-4|0|"}));
    }
    ASSERT_TRUE(BildeAufAbsteiger(z));
  }

  TAushangSeite Seite(const char* teil) {
    TAushangLeser leser(ordner.Pfad());
    leser.TurnierLesen();
    EXPECT_TRUE(leser.WettbewerbLesen(1));
    for (auto& seite : WettbewerbsSeiten(leser, 1))
      if (seite.Name == SeitenName(1, teil)) return seite;
    ADD_FAILURE() << teil;
    return {};
  }
  static std::vector<std::string> Namen(const TAushangTabelle& t, size_t spalte) {
    std::vector<std::string> namen;
    for (const auto& zeile : t.Zeilen) namen.push_back(zeile[spalte].Text);
    return namen;
  }
};

TEST_F(AushangOrdnung, ParticipantsStandInGermanOrder) {
  TAushangSeite seite = Seite("teilnehmer");
  ASSERT_EQ(seite.Tabellen.size(), 1u);
  EXPECT_EQ(Namen(seite.Tabellen[0], 1), (std::vector<std::string>{"Abel, Ida", "Ärger, Uwe", "Meyer", "Otto, Tim",
                                                                   "Öztürk, Emre", "Pohl, Eva", "Zimmermann, Jan"}));
}

// A lot draw gives Otto, later in pool order, the better place of the tie with
// Meyer: the page and the printed ranking follow the ranking view, not the figures.
TEST_F(AushangOrdnung, TheRankingPageListsTheRankingViewsOrder) {
  AufAbAusTableaus(z);
  ASSERT_EQ(z.AufAbListe[2].ID, "4");
  LosPlatzVergeben(z, TLosGruppe{2, 3, 2}, 2, 0);
  PlaetzeInTableaus(z, 0, int(z.AufAbListe.size()));
  AufAbAusTableaus(z);
  std::vector<std::string> ansicht;
  for (const TAufAb& zeile : z.AufAbListe) ansicht.push_back(AnsiNachUtf8(AnzeigeName(z.FindeTeiln(zeile.ID))));
  ASSERT_EQ(ansicht, (std::vector<std::string>{"Abel, Ida", "Ärger, Uwe", "Otto, Tim", "Meyer", "Öztürk, Emre",
                                               "Zimmermann, Jan"}));

  TAushangSeite seite = Seite("rangliste");
  ASSERT_EQ(seite.Tabellen.size(), 1u);
  EXPECT_EQ(Namen(seite.Tabellen[0], 1), ansicht);
  EXPECT_EQ(Namen(seite.Tabellen[0], 0), (std::vector<std::string>{"1", "1", "3", "4", "5", "5"}));

  TDruckAbschnitt druck = RanglistenAbschnitt(z, true);
  ASSERT_EQ(druck.Bloecke.size(), z.AufAbListe.size());
  for (size_t i = 0; i < druck.Bloecke.size(); ++i)
    EXPECT_NE(druck.Bloecke[i].find(HtmlAnsi(AnzeigeName(z.FindeTeiln(z.AufAbListe[i].ID)))), std::string::npos) << i;
}

// A bracket of 16 with repechage, fenced to the end.
struct AushangDA : TDAFixture {};

// A bout of the bracket changes DA.txt alone: the bracket's pages and the
// projector change, as a fresh start would write them.
TEST_F(AushangDA, ABoutResultRewritesTheBracketPagesAsAFreshStartWould) {
  Anlegen(3, 16);
  ASSERT_FALSE(HasFatalFailure());
  DASpielen([](const TDAGefecht&) { return true; });
  ASSERT_TRUE(baum.DASpeichern());
  ASSERT_TRUE(z.TeilnehmerSpeichern());
  TAushang aushang(ordner.Pfad());
  ASSERT_EQ(aushang.Aktualisieren().Fehler, "");
  const auto vorher = SeitenIn(ordner.Pfad());
  const TDAGefecht g = z.DAListe.Gefecht(1);
  z.DAListe.Schreiben(1, TDAGefecht::MitErgebnissen(g.Fechter1, g.Fechter2, {'V', 10}, {'D', 7}));
  ASSERT_TRUE(baum.DASpeichern());
  auto ergebnis = aushang.Aktualisieren();
  EXPECT_EQ(ergebnis.Fehler, "");
  const auto nachher = SeitenIn(ordner.Pfad());
  EXPECT_EQ(Geaendert(vorher, nachher), (std::set<std::string>{"aushang.html", "aushang.json", "version.json",
                                                               "w1-tableaus.html", "w1-tableaus.json"}));
  EXPECT_EQ(ergebnis.Geschrieben, 5);
  EXPECT_EQ(FrischeSeiten(ordner.Pfad()), nachher);
}

TEST_F(AushangDA, BracketWithRepechageFinalAndStanding) {
  Anlegen(3, 16);
  ASSERT_FALSE(HasFatalFailure());
  DASpielen([](const TDAGefecht&) { return true; });
  ASSERT_TRUE(StatusSpeichern(z, {z.WettPara.ARunden + 2, z.Stand, z.Phase}));
  FinaleSpielen([](const TDAGefecht&) { return true; });
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(baum.DASpeichern());
  ASSERT_TRUE(z.TeilnehmerSpeichern());

  TAushang aushang(ordner.Pfad());
  EXPECT_EQ(aushang.Aktualisieren().Fehler, "");
  auto seite = [&](const std::string& d) { return ordner.Lesen("Turnier/Aushang/" + d); };
  std::string tableaus = seite("w1-tableaus.html");
  for (const char* titel :
       {"<h2>Tableau B – Runde der letzten 16</h2>",
        "<h2>Tableau F – Hoffnungslauf, 1. Runde – Verlierer auf Platz 13</h2>",
        "<h2>Tableau C – Runde der letzten 8</h2>",
        "<h2>Tableau G – Hoffnungslauf, 2. Runde – Verlierer auf Platz 9</h2>", "<h2>Viertelfinale (Tableau H)</h2>"})
    EXPECT_NE(tableaus.find(titel), std::string::npos) << titel;
  // The seed 1 beat seed 16 in bout 1, 10:4.
  EXPECT_NE(tableaus.find("<td>1</td><td class=\"sieger\">Name1, Vorname</td><td class=\"sieger\">V 10</td>"
                          "<td>Name16, Vorname</td><td>D 4</td>"),
            std::string::npos);
  EXPECT_EQ(Anzahl(seite("w1-setzliste.html"), "<tr>"), 16u + 1u);

  std::string finale = seite("w1-finale.html");
  EXPECT_NE(finale.find("<h2>Halbfinale</h2>"), std::string::npos);
  EXPECT_NE(finale.find("<h2>Finale</h2>"), std::string::npos);
  EXPECT_EQ(finale.find("Gefecht um Platz 3</h2>"), std::string::npos);  // not fenced here
  EXPECT_NE(finale.find("<h2>Endstand</h2>"), std::string::npos);
  EXPECT_NE(finale.find("<tr><td>1</td><td>Name1, Vorname</td><td></td><td></td><td>Finale</td></tr>"),
            std::string::npos);
  // Every one of the 16 has his place.
  EXPECT_EQ(Anzahl(finale.substr(finale.find("<h2>Endstand</h2>")), "<tr><td>"), 16u + 2u);
  EXPECT_NE(seite("index.html").find("<td>beendet</td>"), std::string::npos);
  std::string gross = seite("aushang.html");
  EXPECT_NE(gross.find("<body class=\"gross\""), std::string::npos);
  EXPECT_NE(gross.find("<h2>Tableau F – Hoffnungslauf"), std::string::npos);
  // The finished competition opens with its standing, shown once.
  const size_t endstand = gross.find("<h2>Endstand (1–15)</h2>");
  ASSERT_NE(endstand, std::string::npos);
  EXPECT_EQ(endstand, gross.find("<h2>"));
  EXPECT_EQ(Anzahl(gross, "<h2>Endstand (1–15)</h2>"), 1u);
}

// The large brackets in the DA stage: each tableau up to the quarter-final
// is a section of its own, once, in bracket order, titled by its round and
// holding a row for every bout.
TEST_F(AushangDA, EveryTableauOfALargeBracketIsASectionTitledByItsRound) {
  const std::vector<std::tuple<int, int, std::vector<std::pair<std::string, size_t>>>> faelle = {
      {10,
       256,
       {{"Tableau L – Runde der letzten 256 – Verlierer auf Platz 129", 128},
        {"Tableau M – Runde der letzten 128 – Verlierer auf Platz 65", 64},
        {"Tableau N – Runde der letzten 64 – Verlierer auf Platz 33", 32},
        {"Tableau A – Runde der letzten 32 – Verlierer auf Platz 17", 16},
        {"Tableau B – Runde der letzten 16 – Verlierer auf Platz 9", 8},
        {"Viertelfinale (Tableau H)", 4}}},
      {7,
       64,
       {{"Tableau N – Runde der letzten 64", 32},
        {"Tableau O – Hoffnungslauf, 1. Runde – Verlierer auf Platz 49", 16},
        {"Tableau A – Runde der letzten 32", 16},
        {"Tableau P – Hoffnungslauf, 2. Runde – Verlierer auf Platz 33", 16},
        {"Tableau B – Runde der letzten 16", 8},
        {"Tableau D – Hoffnungslauf, 3. Runde – Verlierer auf Platz 25", 8},
        {"Tableau E – Hoffnungslauf, 4. Runde – Verlierer auf Platz 17", 8},
        {"Tableau C – Runde der letzten 8", 4},
        {"Tableau F – Hoffnungslauf, 5. Runde – Verlierer auf Platz 13", 4},
        {"Tableau G – Hoffnungslauf, 6. Runde – Verlierer auf Platz 9", 4},
        {"Viertelfinale (Tableau H)", 4}}},
  };
  for (const auto& [daArt, anzahl, tableaus] : faelle) {
    SCOPED_TRACE(daArt);
    Anlegen(daArt, anzahl);
    ASSERT_FALSE(HasFatalFailure());
    DASpielen([](const TDAGefecht&) { return true; });
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(baum.DASpeichern());
    ASSERT_TRUE(z.TeilnehmerSpeichern());
    TAushang aushang(ordner.Pfad());
    EXPECT_EQ(aushang.Aktualisieren().Fehler, "");
    const std::string seite = ordner.Lesen("Turnier/Aushang/w1-tableaus.html");
    std::vector<std::pair<std::string, size_t>> abschnitte;
    for (size_t p = seite.find("<section>"); p != std::string::npos;) {
      const size_t ende = seite.find("</section>", p);
      const std::string abschnitt = seite.substr(p, ende - p);
      const size_t titel = abschnitt.find("<h2>") + 4;
      abschnitte.emplace_back(abschnitt.substr(titel, abschnitt.find("</h2>") - titel), Anzahl(abschnitt, "<tr><td>"));
      p = seite.find("<section>", ende);
    }
    EXPECT_EQ(abschnitte, tableaus);
  }
}

}  // namespace

namespace {

struct TNetzFall {
  std::vector<std::string> Zeilen;
  bool An;
  int Port;
};

struct AushangNetz : ::testing::TestWithParam<TNetzFall> {};

TEST_P(AushangNetz, ReadsTheTournamentFile) {
  TKeyValueListe turnier;
  turnier.Zeilen = GetParam().Zeilen;
  TAushangNetz netz = AushangNetzLesen(turnier);
  EXPECT_EQ(netz.An, GetParam().An);
  EXPECT_EQ(netz.Port, GetParam().Port);
  // Written back, it reads the same; off on the default port leaves no key behind.
  AushangNetzSchreiben(turnier, netz);
  EXPECT_EQ(AushangNetzLesen(turnier).An, netz.An);
  EXPECT_EQ(AushangNetzLesen(turnier).Port, netz.Port);
  if (!netz.An && netz.Port == 8080) {
    EXPECT_EQ(turnier.Lesen("Aushang") + turnier.Lesen("AushangPort"), "");
  }
}

INSTANTIATE_TEST_SUITE_P(Faelle, AushangNetz,
                         ::testing::Values(TNetzFall{{"Name1=Alt"}, false, 8080}, TNetzFall{{"Aushang=1"}, true, 8080},
                                           TNetzFall{{"Aushang=0", "AushangPort=9000"}, false, 9000},
                                           TNetzFall{{"aushang=1", "aushangport=8081"}, true, 8081},
                                           TNetzFall{{"Aushang=ja", "AushangPort=abc"}, false, 8080},
                                           TNetzFall{{"Aushang=1", "AushangPort=70000"}, true, 8080},
                                           TNetzFall{{"Aushang=1", "AushangPort=-5"}, true, 8080}));

}  // namespace
