/*
 * Tests deadlines. FristenZaehlen counts down every competition's slot at once, lists those that
 * expired and tells whether any is still running, and FristText shows the rest as minutes and
 * seconds.
 */
#include <gtest/gtest.h>

#include "model/pools/Frist.h"

TEST(Frist, AllCompetitionsCountDownTogether) {
  TFristen f{};
  f[1] = FristTicks(0);
  f[3] = FristTicks(5);
  auto takt = FristenZaehlen(f);
  EXPECT_EQ(takt.Abgelaufen, std::vector<int>{1});
  EXPECT_TRUE(takt.Laeuft);
  EXPECT_EQ(FristText(f[3]), "05:00 min");
  FristenZaehlen(f);
  EXPECT_EQ(FristText(f[3]), "04:59 min");
  FristenZaehlen(f);
  EXPECT_EQ(FristText(f[3]), "04:59 min");  // each value stays for two ticks
  // With one tick left, competition 3 expires on the next count, and nothing runs any more.
  f[3] = 1;
  takt = FristenZaehlen(f);
  EXPECT_EQ(takt.Abgelaufen, std::vector<int>{3});
  EXPECT_FALSE(takt.Laeuft);
  EXPECT_FALSE(FristenZaehlen(f).Laeuft);
  EXPECT_EQ(FristText(FristTicks(15)), "15:00 min");
}
