/*
 * Tests the operations on the participant list TeilnListe: choosing a new ID, registering the
 * buffer, removing participants, giving start numbers and sorting by column. The helper Neu
 * appends a participant with the given ID, name, nation key and ranking position, and IDs reads
 * the list order back as one blank-separated line.
 */
#include <gtest/gtest.h>

#include "model/lesen/Lesemodell.h"
#include "model/participants/Teilnehmerliste.h"
#include "model/state/Zustand.h"
#include "support/BedienerSkript.h"
#include "support/TempOrdner.h"

namespace {

struct Teilnehmerliste : ::testing::Test {
  TTempOrdner ordner;
  TBedienerSkript bediener;
  TZustand z{ordner.Pfad(), bediener};

  TTeiln& Neu(const std::string& id, const std::string& name = "", const std::string& nation = "", int32_t rl = 0) {
    z.TeilnListe.push_back(std::make_unique<TTeiln>());
    TTeiln& t = *z.TeilnListe.back();
    t.ID = id;
    t.Name = name;
    t.Nation = nation;
    t.RLPlatz = rl;
    return t;
  }
  std::string IDs() const {
    std::string ids;
    for (const auto& t : z.TeilnListe) ids += (ids.empty() ? "" : " ") + t->ID;
    return ids;
  }
};

}  // namespace

TEST_F(Teilnehmerliste, NewIdFollowsTheLargestNumericOne) {
  // On an empty list the first ID is 1.
  EXPECT_EQ(NeueTeilnID(z), "1");
  Neu("3");
  Neu("x12");
  Neu("9");
  // The new ID is one above the largest purely numeric ID; x12 does not count.
  EXPECT_EQ(NeueTeilnID(z), "10");
  ASSERT_TRUE(TeilnehmerEntfernen(z, "9"));
  EXPECT_EQ(NeueTeilnID(z), "4");  // a deleted highest ID is given again
  z.TeilnPuffer.Name = "Neu";
  // Registering copies the buffer under the fresh ID and appends it at the end of the list.
  TTeiln& t = PufferAnmelden(z);
  EXPECT_EQ(t.ID, "4");
  EXPECT_EQ(t.Name, "Neu");
  EXPECT_EQ(IDs(), "3 x12 4");
  // Removing an ID that is no longer present reports false.
  EXPECT_FALSE(TeilnehmerEntfernen(z, "9"));
}

TEST_F(Teilnehmerliste, StartNumbersFollowTheListOrder) {
  Neu("5");
  Neu("2");
  Neu("7");
  struct Fall {
    const char* text;
    std::vector<int32_t> nummern;
  } faelle[] = {
      {"1", {1, 2, 3}}, {"101", {101, 102, 103}}, {"abc", {1, 2, 3}}, {"", {1, 2, 3}}, {"2147483646", {1, 2, 3}}};
  // Start numbers follow the list order, beginning at the typed number. Unreadable or empty text
  // falls back to 1, and so does 2147483646, whose third number would pass the int32_t maximum.
  for (const auto& f : faelle) {
    StartnummernVergeben(z, f.text);
    std::vector<int32_t> nummern;
    for (const auto& t : z.TeilnListe) nummern.push_back(t->SNR);
    EXPECT_EQ(nummern, f.nummern) << f.text;
  }
}

TEST_F(Teilnehmerliste, AbsentAreRemovedByRecord) {
  Neu("1").Anwesend = 1;
  Neu("2");
  Neu("2").Anwesend = 1;  // a twin ID must not take the present one along
  Neu("3");
  // Removal goes by record, not by ID: of the two entries with ID 2 only the absent one goes. The
  // return value is the number removed.
  EXPECT_EQ(AbwesendeEntfernen(z), 2u);
  EXPECT_EQ(IDs(), "1 2");
  EXPECT_EQ(z.TeilnListe[1]->Anwesend, 1);
}

TEST_F(Teilnehmerliste, SortingIsStableAcrossColumns) {
  z.NationKatalog.Zeilen = {"1=GER,Deutschland", "2=aut", "3=FRA"};
  Neu("1", "meier", "3");
  Neu("2", "Abel", "1");
  Neu("3", "Meier", "1");
  Neu("4", "Abel", "2");
  Neu("5", "Zander", "");
  // Column 3 sorts by the nation's display text, ignoring case, and the empty key comes first.
  z.SortiereTeilnehmer(SpaltenVergleich(z, 3));
  EXPECT_EQ(IDs(), "5 4 1 2 3");  // "", aut, FRA, GER, GER: case does not count
  z.SortiereTeilnehmer(VglName);
  // Equal names keep the nation order.
  EXPECT_EQ(IDs(), "4 2 1 3 5");
  z.SortiereTeilnehmer(SpaltenVergleich(z, 2));
  // Column 2 leaves the order produced by VglName unchanged.
  EXPECT_EQ(IDs(), "4 2 1 3 5");
}

TEST_F(Teilnehmerliste, ColumnOrders) {
  TTeiln& a = Neu("1", "B", "", 0);
  TTeiln& b = Neu("2", "A", "", 7);
  TTeiln& c = Neu("3", "C", "", -5);
  TTeiln& d = Neu("4", "A", "", 2);
  a.Anwesend = 1;
  c.Anwesend = 1;
  a.SNR = 3;
  b.SNR = 0;
  c.SNR = 12;
  d.SNR = 1;
  d.Vorname = "b";
  // The first names of the two participants named A differ only in case and a trailing blank.
  // Column 2 puts 4 before 2, while columns 0 and 1 keep 2 first.
  b.Vorname = "B ";
  struct Fall {
    int spalte;
    const char* ordnung;
  } faelle[] = {{0, "2 4 1 3"}, {1, "2 4 1 3"}, {2, "4 2 1 3"}, {5, "3 4 2 1"}};
  for (const auto& f : faelle) {
    z.SortiereTeilnehmer(SpaltenVergleich(z, f.spalte));
    EXPECT_EQ(IDs(), f.ordnung) << "Spalte " << f.spalte;
  }
  z.SortiereTeilnehmer(SpaltenVergleich(z, 4));  // all without club: order kept
  EXPECT_EQ(IDs(), "3 4 2 1");
}
