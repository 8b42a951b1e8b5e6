/*
 * Damages one file of a valid tournament in several ways, one at a time, then clicks through every
 * competition and tab as an operator would. GueltigesTurnier writes the valid folder, and each
 * TSchaden turns the file's contents into damaged bytes. Durchgehen opens everything and then
 * closes the window. NichtsVerloren then demands that a damaged file the program changed was first
 * kept beside it under a ".beschaedigt-" name. Pruefen runs every damage, plus an optional one
 * meant for that file, each in a fresh environment.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <filesystem>
#include <functional>
#include <random>

#include "support/QtHauptfenster.h"

namespace fs = std::filesystem;

namespace {

// A tournament with a competition in its first pass (1) and one in the
// direct elimination (2), written as the program writes it.
void GueltigesTurnier(TTempOrdner& o) {
  o.Schreiben("Vereine.txt", "1=FC Tauberbischofsheim\r\n2=TSV Bonn\r\n");
  o.Schreiben("Turnier/Turnier.txt", "Name1=Meisterschaft\r\nName2=Herren\r\nOrt=Bonn\r\n");
  std::string teilnehmer;
  // Ten participants, alternating between the two clubs by i % 2 + 1. Both competitions get the
  // same list.
  for (int i = 1; i <= 10; ++i)
    teilnehmer += std::to_string(i) + "," + std::to_string(i) + ",\"von Name" + std::to_string(i) + "\",Vor,1," +
                  std::to_string(i % 2 + 1) + "," + std::to_string(i) + ",\" \",1,\" \",0\r\n";
  for (int w : {1, 2}) o.Schreiben("Turnier/Wettbewerb" + std::to_string(w) + "/Teilnehmer.txt", teilnehmer);
  o.Schreiben("Turnier/Wettbewerb1/Wettbewerb.txt",
              "Tab=Herren\r\nName3=Florett\r\nStatus=100\r\nARunden=1\r\nDurchg1=10|8\r\nDirektA=1\r\n");
  o.Schreiben(
      "Turnier/Wettbewerb1/Runden1.txt",
      "\"1=  V5V5V5V5|4|4|20|5|15|1000|/1\",\"2=D1  V5V5V5|4|3|16|11|5|750|/2\",\"3=D2D2  V5V5|4|2|14|16|-2|500|/3\","
      "\"4=D1D2D3  V5|4|1|11|18|-7|250|/4\",\"5=D1D2D3D4  |4|0|10|20|-10|0|/5\"\r\n6=,7=,8=,9=,10=\r\n");
  o.Schreiben("Turnier/Wettbewerb2/Wettbewerb.txt", "Status=200\r\nARunden=1\r\nDurchg1=10|8\r\nDirektA=1\r\n");
  std::string setzliste;
  // Eight entries on one line, joined by commas; only the first has no leading comma.
  for (int i = 1; i <= 8; ++i)
    setzliste += (i > 1 ? "," : "") + std::to_string(i) + "=|4|2|10|10|0|500|/" + std::to_string(i);
  o.Schreiben("Turnier/Wettbewerb2/Runden2.txt", setzliste + "\r\n");
  o.Schreiben("Turnier/Wettbewerb2/DA.txt",
              "1=1|0|V15|D00|\r\n2=5|4|\r\n3=3|6|\r\n4=7|2|\r\n5=0|8|\r\n6=0|0|\r\n7=0|0|\r\n8=0|0|\r\n9=|\r\n10=|\r\n"
              "11=|\r\n12=|\r\n13=|\r\n14=|\r\n15=|\r\n16=|\r\n");
}

struct TSchaden {
  const char* name;
  std::function<std::string(const std::string&)> anwenden;
};

// A fixed seed, so the random damage is the same on every run.
std::string Zufallsbytes(size_t n) {
  std::mt19937 zufall(4711);
  std::string s(n, '\0');
  for (char& c : s) c = char(zufall() & 0xFF);
  return s;
}

// Each damage maps the file's contents to new bytes. The truncation keeps three fifths, so 100
// bytes become 60.
const TSchaden Schaeden[] = {
    {"leer", [](const std::string&) { return std::string(); }},
    {"abgeschnitten", [](const std::string& s) { return s.substr(0, s.size() * 3 / 5); }},
    {"zufall", [](const std::string& s) { return Zufallsbytes(std::max<size_t>(s.size(), 64)); }},
    {"nul",
     [](const std::string& s) { return s.substr(0, s.size() / 2) + std::string(1, '\0') + s.substr(s.size() / 2); }},
    {"gross",
     [](const std::string& s) {
       // Repeats the file until it reaches at least 50 MiB. An empty file is replaced by repeated
       // "x\r\n" lines, so the loop still ends.
       std::string g;
       while (g.size() < 50u * 1024 * 1024) g += s.empty() ? std::string("x\r\n") : s;
       return g;
     }},
    {"offenes Anfuehrungszeichen", [](const std::string& s) { return "\"" + s; }},
    {"grosse Zahlen",
     [](const std::string& s) {
       std::string r;
       // Every digit becomes eleven nines, so "12" turns into 22 nines, beyond the range of a
       // 32-bit integer.
       for (char c : s) r += (c >= '0' && c <= '9') ? std::string("99999999999") : std::string(1, c);
       return r;
     }},
};

// Opens every competition and every tab, as an operator would look around.
void Durchgehen(THauptfensterUmgebung& u) {
  TFComp& f = u.Starten();
  for (int n = 1; n <= 9; ++n) {
    QTest::mouseClick(WettKnopf(f, size_t(n)), Qt::LeftButton);
    u.Abarbeiten();
    for (int tab = 0; tab < Reiter(f)->count(); ++tab) {
      QTest::mouseClick(Reiter(f), Qt::LeftButton, {}, Reiter(f)->tabRect(tab).center());
      u.Abarbeiten();
    }
  }
  QTest::mouseClick(WettKnopf(f, 1), Qt::LeftButton);
  u.Abarbeiten();
  f.close();
  u.Fenster.reset();
}

// A file the program changed must have been kept first, byte for byte.
void NichtsVerloren(const TTempOrdner& o, const fs::path& relativ, const std::string& vorher) {
  // Nothing to check when the damage left an empty file, the file is gone, or it still holds the
  // damaged bytes.
  if (vorher.empty() || !o.Existiert(relativ) || o.Lesen(relativ) == vorher) return;
  bool gesichert = false;
  // A backup counts only if its name begins with the file's name plus ".beschaedigt-" (rfind at
  // position 0 is a prefix test) and it holds the damaged bytes exactly.
  for (const auto& e : fs::directory_iterator((o.Pfad() / relativ).parent_path()))
    if (e.path().filename().string().rfind(relativ.filename().string() + ".beschaedigt-", 0) == 0 &&
        o.Lesen(fs::relative(e.path(), o.Pfad())) == vorher)
      gesichert = true;
  EXPECT_TRUE(gesichert) << relativ << " überschrieben ohne Sicherung";
}

void Pruefen(const fs::path& relativ, const std::function<std::string(const std::string&)>& eigenerSchaden = {}) {
  auto faelle = std::vector<TSchaden>(std::begin(Schaeden), std::end(Schaeden));
  if (eigenerSchaden) faelle.push_back({"unsinnige Werte", eigenerSchaden});
  for (const auto& schaden : faelle) {
    SCOPED_TRACE(relativ.string() + ": " + schaden.name);
    // A new environment for each damage, so one case's backups and rewrites cannot reach the next.
    THauptfensterUmgebung u;
    GueltigesTurnier(u.Ordner);
    std::string beschaedigt = schaden.anwenden(u.Ordner.Lesen(relativ));
    u.Ordner.Schreiben(relativ, beschaedigt);
    Durchgehen(u);
    NichtsVerloren(u.Ordner, relativ, beschaedigt);
    // Random bytes damage every kind of file in a way the program must notice and say.
    if (std::string(schaden.name) == "zufall") {
      EXPECT_FALSE(u.Bediener.Meldungen.empty());
    }
  }
}

}  // namespace

TEST(BeschaedigteDateien, Kataloge) {
  Pruefen("Nationen.txt");
  Pruefen("Vereine.txt");
}

TEST(BeschaedigteDateien, Turnier) { Pruefen("Turnier/Turnier.txt"); }

TEST(BeschaedigteDateien, Wettbewerb) {
  Pruefen("Turnier/Wettbewerb1/Wettbewerb.txt", [](const std::string&) {
    return std::string("Status=99999\r\nARunden=40\r\nDirektA=-3\r\nDurchg1=-5|99999999999\r\nTidR=77\r\n");
  });
}

TEST(BeschaedigteDateien, Teilnehmer) {
  Pruefen("Turnier/Wettbewerb1/Teilnehmer.txt",
          [](const std::string& s) { return s + "11,-7,\"\",,99,-1,-2147483648,x,5,\"\",-9\r\n"; });
}

TEST(BeschaedigteDateien, Runden) {
  Pruefen("Turnier/Wettbewerb1/Runden1.txt", [](const std::string&) {
    std::string pool;
    // Fifty empty pool entries whose numbers cycle 2, 3, …, 10, 1, so each of the ten numbers
    // appears five times.
    for (int i = 1; i <= 50; ++i) pool += (i > 1 ? "," : "") + std::to_string(i % 10 + 1) + "=";
    return pool + "\r\n";
  });
}

TEST(BeschaedigteDateien, DA) {
  Pruefen("Turnier/Wettbewerb2/DA.txt",
          [](const std::string& s) { return s + "1000000=1|2|V05|D01|\r\n3=777|6|V15|D02|\r\n"; });
}
