/*
 * Tests reading and writing one pool entry. "ID=" is a fresh entry with no cells and an empty
 * value, "ID=cells|G|V|TG|TE|Diff|Index|" is an evaluated one, and a trailing "/place" adds its
 * place. PoolWert writes everything after "=" back unchanged, including the place.
 */
#include <gtest/gtest.h>

#include "model/pools/PoolEintrag.h"

TEST(PoolEintrag, ReadsTheThreeForms) {
  TPoolEintrag frisch = PoolEintragLesen("17=");
  EXPECT_EQ(frisch.ID, "17");
  EXPECT_FALSE(frisch.Ausgewertet);
  EXPECT_EQ(frisch.Zellen, "");
  EXPECT_EQ(PoolWert(frisch), "");

  for (std::string eintrag : {"17=  V5D2V5|3|2|12|12|0|667|", "17=  V5D2V5|3|2|12|12|0|667|/2"}) {
    SCOPED_TRACE(eintrag);
    TPoolEintrag e = PoolEintragLesen(eintrag);
    EXPECT_EQ(e.ID, "17");
    EXPECT_EQ(e.Zellen, "  V5D2V5");
    EXPECT_TRUE(e.Ausgewertet);
    EXPECT_EQ((std::vector<int32_t>{e.G, e.V, e.TG, e.TE, e.Diff, e.Index}),
              (std::vector<int32_t>{3, 2, 12, 12, 0, 667}));
    EXPECT_EQ("17=" + PoolWert(e), eintrag);
  }
  EXPECT_EQ(PoolEintragLesen("17=  V5D2V5|3|2|12|12|0|667|/2").Platz, 2);

  TPoolEintrag negativ = PoolEintragLesen("23=D3  V5D1|3|1|9|14|-5|333|");
  EXPECT_EQ(negativ.Diff, -5);
  EXPECT_EQ(PoolWert(negativ), "D3  V5D1|3|1|9|14|-5|333|");
}

// The same SiegIndex cases as the sheet tests, checked through this header.
TEST(PoolEintrag, SiegIndexRoundsHalvesToEven) {
  struct Fall {
    int32_t v, g, index;
  } faelle[] = {{1, 3, 333},
                {2, 3, 667},
                {1, 8, 125},
                {4, 4, 1000},
                {0, 5, 0},
                {5, 6, 833},
                // exact halves: 62.5 and 187.5
                {1, 16, 62},
                {3, 16, 188},
                // a pool of one has no bouts
                {0, 0, 0}};
  for (const auto& f : faelle) EXPECT_EQ(SiegIndex(f.v, f.g), f.index) << f.v << " of " << f.g;
}
