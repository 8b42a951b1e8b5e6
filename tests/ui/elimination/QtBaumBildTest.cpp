#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "model/elimination/DAVarianten.h"
#include "ui/elimination/QtBaumBild.h"

namespace {

std::string Reihenfolge(const TDABildPlan& plan) {
  std::string buchstaben;
  for (const auto& kasten : plan.Kaesten) buchstaben += kasten.Buchstabe;
  return buchstaben;
}

}  // namespace

// Top to bottom: the final, the main bracket back to its first table, then
// the repechage in the order it is fenced. Feeds between neighbours run
// straight; the others take a lane, losers on the left, winners on the right.
TEST(DABildPlan, TheFinalOnTopTheMainBracketBelowAndTheRepechageUnderIt) {
  struct Fall {
    int daArt;
    const char* reihe;
    int linksBahnen, rechtsBahnen;
  } faelle[] = {
      {2, "HB", 0, 0},          {3, "HCBFG", 1, 1},       {4, "HBA", 0, 0},      {5, "HCBADEFG", 2, 1},
      {6, "HBAN", 0, 0},        {7, "HCBANOPDEFG", 3, 1}, {8, "HBQANOP", 1, 1},  {9, "HBANM", 0, 0},
      {10, "HBANML", 0, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.daArt);
    for (int hoechstens : {0, 1000}) {
      const TDABildPlan plan = DABildPlan(f.daArt, hoechstens);
      EXPECT_EQ(Reihenfolge(plan), f.reihe);
      int links = 0, rechts = 0;
      for (const auto& pfeil : plan.Pfeile) {
        EXPECT_EQ(pfeil.Bahn == 0, std::abs(pfeil.Nach - pfeil.Von) == 1);
        if (pfeil.Bahn != 0) ++(pfeil.Sieger ? rechts : links);
      }
      EXPECT_EQ(links, f.linksBahnen);
      EXPECT_EQ(rechts, f.rechtsBahnen);
      // Every button inside the picture, apart from the others, with room above it for the mark.
      const QRect bild(QPoint(), plan.Groesse);
      for (size_t i = 0; i < plan.Kaesten.size(); ++i) {
        const QRect knopf = plan.Kaesten[i].Knopf;
        EXPECT_TRUE(bild.contains(knopf)) << plan.Kaesten[i].Buchstabe;
        if (i > 0) {
          EXPECT_GE(knopf.top() - plan.Kaesten[i - 1].Knopf.bottom(), 12) << plan.Kaesten[i].Buchstabe;
        }
      }
    }
  }
  EXPECT_TRUE(DABildPlan(1, 500).Kaesten.empty());
  EXPECT_TRUE(DABaumBild(DABildPlan(11, 500), {}).isNull());
}

// The picture shrinks to its room down to a floor and no further.
TEST(DABildPlan, TheElevenTableauxFitTheRoomDownToAFloor) {
  const int hoch = DABildPlan(7, 1000).Groesse.height();
  const int eng = DABildPlan(7, 340).Groesse.height();
  EXPECT_LT(eng, hoch);
  EXPECT_LE(eng, 340);
  EXPECT_EQ(DABildPlan(7, 0).Groesse.height(), DABildPlan(7, 200).Groesse.height());
}
