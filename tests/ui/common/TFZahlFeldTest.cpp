#include <gtest/gtest.h>

#include <QTest>

#include "ui/common/TFZahlFeld.h"

namespace {

TEST(ZahlFeld, TypedNumbersAreClampedAndShownAtOnce) {
  struct TFall {
    int Min, Max, Vorher;
    const char* Getippt;
    int Wert;
  };
  const TFall faelle[] = {
      {10, 15, 12, "16", 15},  // DA touches: above the range is its top
      {4, 5, 5, "3", 4},       // pool touches: below the range is its bottom
      {10, 15, 12, "99", 15},   {0, 999, 7, " 12", 12},
      {0, 999, 7, "12 ", 12},   {0, 999, 7, "12a", 12},  // the letter is refused where it is typed
      {0, 999, 7, "-5", 5},                              // so is a minus sign where nothing is negative
      {0, 999, 7, "1000", 999}, {10, 15, 12, "", 12},
  };
  for (const TFall& f : faelle) {
    TFZahlFeld feld(f.Min, f.Max);
    feld.setValue(f.Vorher);
    feld.show();
    feld.selectAll();
    QTest::keyClicks(&feld, f.Getippt);
    QTest::keyClick(&feld, Qt::Key_Return);
    EXPECT_EQ(feld.value(), f.Wert) << f.Getippt;
    EXPECT_EQ(feld.text().toInt(), f.Wert) << f.Getippt;
  }
}

}  // namespace
