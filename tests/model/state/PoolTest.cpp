#include <gtest/gtest.h>

#include "model/state/Pool.h"
#include "model/state/Zustand.h"
#include "support/BedienerSkript.h"
#include "support/TempOrdner.h"

namespace {

std::vector<TPoolZelle> Zellen(const std::string& text) {
  std::vector<TPoolZelle> zellen;
  for (size_t i = 0; i < text.size(); i += 2) zellen.push_back({text[i], i + 1 < text.size() ? text[i + 1] : '\0'});
  return zellen;
}

std::vector<int32_t> Zahlen(const TPoolEintrag& e) { return {e.G, e.V, e.TG, e.TE, e.Diff, e.Index, e.Platz}; }

}  // namespace

TEST(Pool, ReadsTheFieldsOfEveryForm) {
  struct Fall {
    std::string text, id, zellen;
    bool ausgewertet;
    std::vector<int32_t> zahlen;  // G V TG TE Diff Index Platz
  } faelle[] = {
      {"17=", "17", "", false, {0, 0, 0, 0, 0, 0, 0}},
      {"17=/3", "17", "", false, {0, 0, 0, 0, 0, 0, 3}},
      {"17=  V5D2V5|3|2|12|12|0|667|", "17", "  V5D2V5", true, {3, 2, 12, 12, 0, 667, 0}},
      {"17=  V5D2V5|3|2|12|12|0|667|/2", "17", "  V5D2V5", true, {3, 2, 12, 12, 0, 667, 2}},
      {"23=D3  V5D1|3|1|9|14|-5|333|", "23", "D3  V5D1", true, {3, 1, 9, 14, -5, 333, 0}},
      {"102=|16|8|63|64|-1|500|/1", "102", "", true, {16, 8, 63, 64, -1, 500, 1}},
      // Accepted as read: a number that is none counts 0, a short row keeps its last letter.
      {"5=  V5D|1|x|", "5", "  V5D", true, {1, 0, 0, 0, 0, 0, 0}},
      {"5=V5", "5", "V5", false, {0, 0, 0, 0, 0, 0, 0}},
      {"5", "5", "", false, {0, 0, 0, 0, 0, 0, 0}},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.text);
    TPoolEintrag e = PoolEintragLesen(f.text);
    EXPECT_EQ(e.ID, f.id);
    EXPECT_EQ(e.Zellen, Zellen(f.zellen));
    EXPECT_EQ(e.Ausgewertet, f.ausgewertet);
    EXPECT_EQ(Zahlen(e), f.zahlen);
  }
  TPoolEintrag e = PoolEintragLesen("17=  V5D2X7D|3|2|12|12|0|667|");
  ASSERT_EQ(e.Zellen.size(), 5u);
  EXPECT_TRUE(e.Zellen[0].Leer());
  EXPECT_TRUE(e.Zellen[1].Sieg());
  EXPECT_EQ(e.Zellen[1].TrefferZahl(), 5);
  EXPECT_TRUE(e.Zellen[2].Komplett());
  EXPECT_FALSE(e.Zellen[2].Sieg());
  EXPECT_FALSE(e.Zellen[3].Komplett());  // no V or D
  EXPECT_EQ(e.Zellen[3].TrefferZahl(), 0);
  EXPECT_EQ(e.Zellen[4].Text(), "D");
}

// Whatever a file holds, an entry nobody changed is written with the bytes it
// was read from; the program's own entries need no copy of their text.
TEST(Pool, EveryEntryIsWrittenAsItWasRead) {
  struct Fall {
    std::string text;
    bool eigen;   // as the program writes it
    bool lesbar;  // a pool entry at all
  } faelle[] = {
      {"17=", true, true},
      {"17=/3", true, true},
      {"17=  V5D2V5|3|2|12|12|0|667|", true, true},
      {"17=  V5D2V5|3|2|12|12|0|667|/2", true, true},
      {"23=D3  V5D1|3|1|9|14|-5|333|/4", true, true},
      {"5=  V5D|1|", false, true},  // a short row keeps its last letter
      {"5=  V5D|1|0|5|0|5|1000|", true, true},
      {"5=X7V5|2|1|5|0|5|500|", true, true},
      {"5=  V5|+1|1|5|0|5|1000|", false, true},
      {"5=  V5|01|1|5|0|5|1000|", false, true},
      {"5=  V5|1|x|5|0|5|1000|", false, true},
      {"5=  V5|1|1|5|0|5|1000", false, true},
      {"5=  V5|1|1|5|0|5|1000|/0", false, true},
      {"5=  V5|1|1|5|0|5|1000|/2/7", false, true},
      {"5=  V5|1|1|5|0|5|1000|/x", false, true},
      {"5=/", false, true},
      {"=  V5|1|1|5|0|5|1000|", true, true},
      {"5=V5", false, false},
      {"5=V5|", false, false},
      {"5", false, false},
      {"", false, false},
      {"5=a=b", false, false},
      {std::string("5=V\0|1|0|0|0|0|0|", 17), false, true},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.text);
    TPoolEintrag e = PoolEintragLesen(f.text);
    EXPECT_EQ(PoolEintragSchreiben(e), f.text);
    EXPECT_EQ(e.Gelesen == nullptr, f.eigen);
    EXPECT_EQ(PoolEintragLesbar(e), f.lesbar);
    EXPECT_EQ(e, PoolEintragLesen(f.text));
  }
}

// A changed entry is written from its fields: the text read no longer says what it holds.
TEST(Pool, AChangedEntryIsWrittenFromItsFields) {
  TPoolEintrag e = PoolEintragLesen("5=  V5|1|x|5|0|5|1000|/0");
  TPoolEintrag gleich = e;
  gleich.Platz = 0;
  EXPECT_EQ(PoolEintragSchreiben(gleich), "5=  V5|1|x|5|0|5|1000|/0");
  e.Platz = 4;
  EXPECT_EQ(PoolEintragSchreiben(e), "5=  V5|1|0|5|0|5|1000|/4");
  EXPECT_FALSE(e == gleich);

  TPoolEintrag ohne = PoolEintragLesen("5");
  EXPECT_FALSE(PoolEintragLesbar(ohne));
  ohne.Ausgewertet = true;
  EXPECT_TRUE(PoolEintragLesbar(ohne));
  EXPECT_EQ(PoolEintragSchreiben(ohne), "5=|0|0|0|0|0|0|");

  // Same fields but other bytes in the file: not the same entry.
  EXPECT_FALSE(PoolEintragLesen("5=  V5|+1|1|5|0|5|1000|") == PoolEintragLesen("5=  V5|1|1|5|0|5|1000|"));
  EXPECT_EQ(FrischerPoolEintrag("9"), PoolEintragLesen("9="));
}

TEST(Pool, LinesComeBackByteForByte) {
  for (std::string zeile :
       {std::string("1=,2=,3="), std::string("\"17=  V5D2V5|3|2|12|12|0|667|/2\",\"23=D3  V5D1|3|1|9|14|-5|333|/4\""),
        std::string("1=/2,,5,\"5=  V5D|1|\",\"a,b=\"\"x\"\"\""), std::string()}) {
    SCOPED_TRACE(zeile);
    EXPECT_EQ(PoolZeileSchreiben(PoolZeileLesen(zeile)), zeile);
  }
  TTableau pool = PoolZeileLesen("1=/2,\"\",5,\"a,b=\"\"x\"\"\"");
  ASSERT_EQ(pool.size(), 4u);
  EXPECT_EQ(pool[3].ID, "a,b");
}

// The pool file of a stage: odd entries of a hand-edited file survive loading and storing.
TEST(Pool, APoolFileIsStoredAsItWasLoaded) {
  TTempOrdner ordner;
  TBedienerSkript bediener;
  const std::string datei = "1=,\"2=  V5|1|x|5|0|5|1000|\",3\r\n\"17=  V5D2V5|3|2|12|12|0|667|/2\",9=/1\r\n\r\n";
  ordner.Schreiben("Turnier/Wettbewerb1/Wettbewerb.txt", "ARunden=1\r\n");
  ordner.Schreiben("Turnier/Wettbewerb1/Runden1.txt", datei);
  TZustand z(ordner.Pfad(), bediener);
  z.TurnierOeffnen("Turnier");
  z.WettbewerbOeffnen(1);
  z.TableausLaden(1);
  ASSERT_EQ(z.TableauListe.size(), 3u);
  EXPECT_EQ(z.DurchPara.AnzStarter, 5);
  EXPECT_EQ(z.TableauListe[1][0].Platz, 2);
  ASSERT_TRUE(z.TableausSpeichern(1));
  EXPECT_EQ(ordner.Lesen("Turnier/Wettbewerb1/Runden1.txt"), datei);
}
