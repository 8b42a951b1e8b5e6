#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>

#include "model/aushang/Deskriptoren.h"

namespace {

// From a low soft limit to the hard one; the test gives the process its limit back.
TEST(Deskriptoren, TheSoftLimitRisesToTheHardOne) {
  rlimit vorher{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &vorher), 0);
  rlimit niedrig = vorher;
  niedrig.rlim_cur = std::min<rlim_t>(256, vorher.rlim_max);
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &niedrig), 0);
  const uint64_t jetzt = DeskriptorGrenzeAnheben();
  rlimit danach{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &danach), 0);
  EXPECT_EQ(danach.rlim_cur, vorher.rlim_max);
  EXPECT_EQ(jetzt, uint64_t(danach.rlim_cur));
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &vorher), 0);
}

}  // namespace
