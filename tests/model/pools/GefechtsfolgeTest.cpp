/*
 * Checks the bout order for each pool size from 2 to 10: n(n-1)/2 bouts, such as 45 for ten
 * starters, and each pair of distinct starters from 1 to n exactly once. From five starters up,
 * nobody may fence two bouts in a row.
 */
#include <gtest/gtest.h>

#include <set>

#include "model/pools/Gefechtsfolge.h"

TEST(Gefechtsfolge, EverySizeIsACompleteRoundRobinWithoutBackToBackBouts) {
  for (int n = 2; n <= 10; ++n) {
    auto folge = Gefechtsfolge(n);
    ASSERT_EQ(folge.size(), size_t(n * (n - 1) / 2)) << n;
    std::set<std::pair<int, int>> paare;
    for (size_t k = 0; k < folge.size(); ++k) {
      auto [a, b] = folge[k];
      EXPECT_TRUE(a >= 1 && a <= n && b >= 1 && b <= n && a != b) << n << ": " << a << "-" << b;
      paare.insert({std::min(a, b), std::max(a, b)});
      // Pools of 2 to 4 cannot avoid it.
      if (n >= 5 && k > 0) {
        auto [c, d] = folge[k - 1];
        EXPECT_TRUE(a != c && a != d && b != c && b != d) << n << ": Gefecht " << k + 1;
      }
    }
    EXPECT_EQ(paare.size(), folge.size()) << n << ": every pair once";
  }
  EXPECT_EQ(Gefechtsfolge(7).front(), std::make_pair(1, 4));
  EXPECT_EQ(Gefechtsfolge(10).back(), std::make_pair(1, 10));
  // Sizes outside 2 to 10 get no order at all.
  for (int n : {-1, 0, 1, 11}) EXPECT_TRUE(Gefechtsfolge(n).empty()) << n;
}
