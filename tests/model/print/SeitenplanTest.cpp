#include <gtest/gtest.h>

#include "model/print/Seitenplan.h"

namespace {

std::vector<const TPlatz*> Auf(const TSeitenplan& plan, int seite) {
  std::vector<const TPlatz*> plaetze;
  for (const TPlatz& p : plan.Plaetze)
    if (p.Seite == seite) plaetze.push_back(&p);
  return plaetze;
}

TEST(Seitenplan, ALongListRepeatsItsHeadAndNeverCutsARow) {
  TAbschnittMass liste{25, std::vector<double>(999, 20.0)};
  TSeitenplan plan = SeitenPlanen({liste}, 1000);
  // (1000 - 25) / 20 = 48 rows a page.
  ASSERT_EQ(plan.Seiten, 21);
  std::vector<int> zeilen;
  for (int s = 0; s < plan.Seiten; ++s) {
    auto plaetze = Auf(plan, s);
    ASSERT_FALSE(plaetze.empty());
    EXPECT_EQ(plaetze[0]->Art, TPlatzArt::Kopf) << "Seite " << s + 1;
    EXPECT_EQ(plaetze[0]->Y, 0);
    for (const TPlatz* p : plaetze) {
      if (p->Art != TPlatzArt::Block) continue;
      EXPECT_LE(p->Y + 20.0, 1000.0) << "Zeile " << p->Block + 1;
      zeilen.push_back(p->Block);
    }
  }
  ASSERT_EQ(zeilen.size(), 999u);
  for (int i = 0; i < 999; ++i) EXPECT_EQ(zeilen[size_t(i)], i);
  EXPECT_EQ(Auf(plan, 20).size(), 1u + 999 - 20 * 48);
}

TEST(Seitenplan, SectionsCuttingLinesAndOversizedBlocks) {
  // An intro, slips with cutting lines (three fit a page), a section on a page of its own.
  TAbschnittMass intro{0, {100}};
  TAbschnittMass zettel{0, {250, 250, 250, 250}};
  zettel.Schnittlinien = true;
  TAbschnittMass eigene{0, {50}};
  eigene.NeueSeite = true;
  TSeitenplan plan = SeitenPlanen({intro, zettel, eigene}, 1000);
  ASSERT_EQ(plan.Seiten, 3);
  auto seite1 = Auf(plan, 0);
  // intro, gap, slip, line, slip, line, slip: 100 + 14 + 250 + 30 + 250 + 30 + 250 = 924.
  ASSERT_EQ(seite1.size(), 6u);
  EXPECT_EQ(seite1[1]->Y, 100 + AbschnittsAbstand);
  EXPECT_EQ(seite1[2]->Art, TPlatzArt::Schnitt);
  EXPECT_EQ(seite1[2]->Y, 364 + SchnittAbstand / 2);
  EXPECT_EQ(seite1[5]->Y, 924 - 250);
  auto seite2 = Auf(plan, 1);
  ASSERT_EQ(seite2.size(), 1u) << "no cutting line above the first slip of a page";
  EXPECT_EQ(seite2[0]->Y, 0);
  auto seite3 = Auf(plan, 2);
  ASSERT_EQ(seite3.size(), 1u);
  EXPECT_EQ(seite3[0]->Abschnitt, 2);

  // A block taller than a page starts a page and the next block follows where it ends.
  TSeitenplan lang = SeitenPlanen({TAbschnittMass{0, {300, 1500, 100}}}, 1000);
  EXPECT_EQ(lang.Seiten, 3);
  EXPECT_EQ(lang.Plaetze[1].Seite, 1);
  EXPECT_EQ(lang.Plaetze[2].Seite, 2);
  EXPECT_EQ(lang.Plaetze[2].Y, 500);
  EXPECT_EQ(SeitenPlanen({TAbschnittMass{30, {}}}, 1000).Seiten, 0);
}

}  // namespace
