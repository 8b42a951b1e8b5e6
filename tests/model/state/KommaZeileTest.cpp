#include <gtest/gtest.h>

#include "model/state/KommaZeile.h"

using Items = std::vector<std::string>;

TEST(KommaZeile, WritesQuotesOnlyWhereNeeded) {
  EXPECT_EQ(KommaZeileSchreiben({"1", "von Berg", "a\"b", "x,y", ""}), "1,\"von Berg\",\"a\"\"b\",\"x,y\",");
  EXPECT_EQ(KommaZeileSchreiben({""}), "\"\"");
  EXPECT_EQ(KommaZeileSchreiben({}), "");
  EXPECT_EQ(KommaZeileSchreiben({" "}), "\" \"");
}

TEST(KommaZeile, RoundTripsItemsThatMatter) {
  const Items faelle[] = {
      {"17", "3", "von Berg", "Hans", "1", "", "0", " ", "1", " ", "0"},
      {"a\"b\"", "\"", ",", "x y z"},
      {"17=  V5D2V5|3|2|12|12|0|667|/2", "4="},
      {""},
      {"", "b"},
  };
  for (const auto& items : faelle) EXPECT_EQ(KommaZeileLesen(KommaZeileSchreiben(items)), items);
}

TEST(KommaZeile, ReadingRules) {
  struct Fall {
    const char* zeile;
    Items erwartet;
  } faelle[] = {
      {"a,,b", {"a", "", "b"}},
      {"a,b,", {"a", "b"}},        // an empty last item is lost
      {"a b", {"a", "b"}},         // an unquoted blank splits
      {"\"ab\"cd", {"ab", "cd"}},  // text after a closing quote starts a new item
      {"  a , b", {"a", "b"}},
      {"\"offen", {"offen"}},  // a missing closing quote runs to the end
      {"", {}},
  };
  for (const auto& f : faelle) EXPECT_EQ(KommaZeileLesen(f.zeile), f.erwartet) << f.zeile;
}
