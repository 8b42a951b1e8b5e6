#include <gtest/gtest.h>

#include <deque>

#include "model/elimination/DAEingabe.h"

namespace {

// Steps a simulation through as the view's timer does, nachGefecht after each bout.
void Simulieren(
    TDAEingabe& e, const TZufall& zufall, const std::function<void()>& nachGefecht = [] {}) {
  e.SimulationBeginnen();
  while (e.SimulationsSchritt(zufall)) nachGefecht();
}

// Draws from a script and records the bounds it was asked for.
struct TSkriptZufall {
  std::deque<int> ziehungen;
  std::vector<int> grenzen;
  TZufall Zufall() {
    return [this](int bis) {
      grenzen.push_back(bis);
      int z = ziehungen.empty() ? 0 : ziehungen.front();
      if (!ziehungen.empty()) ziehungen.pop_front();
      return z;
    };
  }
};

TDAEingabe Eingabe(std::vector<std::string> ergebnisse, int treffer = 10, std::vector<std::string> fechter = {}) {
  TDAEingabe e;
  e.Treffer = treffer;
  e.Beginnen(1, std::move(ergebnisse), std::move(fechter));
  return e;
}

}  // namespace

TEST(DAEingabe, ValidPairs) {
  struct TFall {
    std::string c, p;
    int treffer;
    bool gueltig;
    bool zuViele;
  };
  const TFall faelle[] = {
      {"", "", 10, true, false},        {"V10", "D10", 10, true, false},  {"D03", "V05", 10, true, false},
      {"V05", "D06", 10, false, false}, {"V", "D05", 10, false, false},   {"V05", "", 10, false, false},
      {"V05", "V03", 10, false, false}, {"X05", "D03", 10, false, false}, {"V11", "D03", 10, false, true},
      {"V05", "D12", 10, false, true},  {"V15", "D14", 15, true, false},  {"V5", "D03", 10, false, false},
  };
  for (const TFall& f : faelle) {
    TDAEingabe e = Eingabe({f.c, f.p}, f.treffer);
    ASSERT_TRUE(e.Waehlen(0));
    EXPECT_EQ(e.ErgebnisGueltig(), f.gueltig) << f.c << " " << f.p;
    EXPECT_EQ(e.ZuVieleTreffer(), f.zuViele) << f.c << " " << f.p;
    // The check is the same from either side of the bout.
    ASSERT_TRUE(e.Waehlen(1));
    EXPECT_EQ(e.ErgebnisGueltig(), f.gueltig) << f.p << " " << f.c;
  }
}

TEST(DAEingabe, AByeMayLoseButNeverBeatAFencer) {
  struct TFall {
    std::vector<std::string> fechter;
    std::string c, p;
    bool gueltig;
  };
  const TFall faelle[] = {
      {{"0", "7"}, "V05", "D02", false}, {{"0", "7"}, "D00", "V05", true}, {{"7", "0"}, "D03", "V05", false},
      {{"0", "0"}, "V05", "D00", true},  {{"7", "9"}, "V05", "D02", true},
  };
  for (const TFall& f : faelle) {
    TDAEingabe e = Eingabe({f.c, f.p}, 10, f.fechter);
    for (int item : {0, 1}) {
      ASSERT_TRUE(e.Waehlen(item));
      EXPECT_EQ(e.ErgebnisGueltig(), f.gueltig) << f.fechter[0] << " " << f.c << " / " << f.fechter[1] << " " << f.p;
      EXPECT_EQ(e.KampflosSiegt(), !f.gueltig);
    }
  }
}

TEST(DAEingabe, TypingABoutMovesToThePartnerAndLeavingNeedsAValidPair) {
  TDAEingabe e = Eingabe({"", "", "", "", "V05", "D01"});
  EXPECT_FALSE(e.OkErlaubt());
  ASSERT_TRUE(e.Waehlen(2));
  EXPECT_FALSE(e.TrefferWaehlen(5));  // no letter yet
  e.BuchstabeWaehlen('V');
  EXPECT_EQ(e.Ergebnisse()[2], "V");
  EXPECT_FALSE(e.Waehlen(0));
  EXPECT_TRUE(e.TrefferWaehlen(7));
  EXPECT_EQ(e.Ergebnisse()[2], "V07");
  EXPECT_EQ(e.Aktuell(), 3);
  EXPECT_EQ(e.Partner(), 2);
  EXPECT_EQ(e.Buchstabe(), 0);
  EXPECT_FALSE(e.OkErlaubt());
  e.BuchstabeWaehlen('D');
  e.TrefferWaehlen(4);
  EXPECT_EQ(e.Ergebnisse()[3], "D04");
  EXPECT_EQ(e.Aktuell(), 2);
  EXPECT_TRUE(e.OkErlaubt());
  // A letter takes OK away until the touches follow.
  e.BuchstabeWaehlen('D');
  EXPECT_FALSE(e.OkErlaubt());
  EXPECT_FALSE(e.Wechselbar(4));
  e.TrefferWaehlen(2);
  EXPECT_FALSE(e.OkErlaubt());  // D02 against D04
  e.BuchstabeWaehlen('V');
  e.TrefferWaehlen(9);
  EXPECT_TRUE(e.Waehlen(5));
  EXPECT_EQ(e.Ergebnisse(), (std::vector<std::string>{"", "", "D02", "V09", "V05", "D01"}));
  EXPECT_EQ(e.Abbrechen(), (std::vector<std::string>{"", "", "", "", "V05", "D01"}));
  EXPECT_FALSE(e.Laeuft());
  EXPECT_FALSE(e.Waehlen(0));
}

TEST(DAEingabe, RandomResultsFollowTheTouchesOfTheBout) {
  TSkriptZufall z;
  z.ziehungen = {3, 2};
  EXPECT_EQ(ZufallsErgebnis(z.Zufall(), 10), std::pair(std::string("V09"), std::string("D02")));
  EXPECT_EQ(z.grenzen, (std::vector<int>{4, 9}));
  // Bouts to fewer than six touches are won with all of them.
  z.grenzen.clear();
  z.ziehungen = {0, 5};
  EXPECT_EQ(ZufallsErgebnis(z.Zufall(), 5), std::pair(std::string("V05"), std::string("D05")));
  EXPECT_EQ(z.grenzen, (std::vector<int>{0, 5}));
  z.grenzen.clear();
  EXPECT_EQ(ZufallsErgebnis(z.Zufall(), 15).first, "V06");
  EXPECT_EQ(z.grenzen, (std::vector<int>{9, 6}));
}

TEST(DAEingabe, SimulationFillsEveryBoutAndAllowsOk) {
  for (int treffer : {5, 10, 15}) {
    TDAEingabe e = Eingabe(std::vector<std::string>(16), treffer);
    e.Waehlen(0);
    TZufall uhr = UhrZufall();
    int gefechte = 0;
    Simulieren(e, uhr, [&] { ++gefechte; });
    EXPECT_EQ(gefechte, 8);
    EXPECT_TRUE(e.OkErlaubt());
    for (int i = 0; i < 16; i += 2) {
      ASSERT_TRUE(e.Waehlen(i));
      EXPECT_TRUE(e.ErgebnisGueltig()) << e.Ergebnisse()[size_t(i)] << " " << e.Ergebnisse()[size_t(i) + 1];
    }
  }
  // The last draw of a bout decides which fencer wins.
  TSkriptZufall z;
  z.ziehungen = {0, 1, 1, 4, 3, 0};
  TDAEingabe e = Eingabe({"", "", "", ""}, 10, {"4", "9", "2", "7"});
  Simulieren(e, z.Zufall());
  EXPECT_EQ(e.Ergebnisse(), (std::vector<std::string>{"D01", "V06", "V10", "D03"}));
  // Against a bye ("0") the fencer wins although the draws say otherwise.
  z.ziehungen = {0, 1, 0, 4, 3, 1};
  TDAEingabe freilos = Eingabe({"", "", "", ""}, 10, {"0", "9", "2", "0"});
  Simulieren(freilos, z.Zufall());
  EXPECT_EQ(freilos.Ergebnisse(), (std::vector<std::string>{"D01", "V06", "V10", "D03"}));
}

TEST(DAEingabe, ASimulationLeavesAnEntryThatReplacedItsOwnAlone) {
  TDAEingabe e = Eingabe(std::vector<std::string>(6));
  int gefechte = 0;
  Simulieren(e, UhrZufall(), [&] {
    if (++gefechte == 1) {
      e.Abbrechen();
      e.Beginnen(2, {"", "", "", "", "", ""});
    }
  });
  EXPECT_EQ(gefechte, 1);
  EXPECT_EQ(e.Liste(), 2);
  EXPECT_EQ(e.Ergebnisse(), std::vector<std::string>(6));
  EXPECT_FALSE(e.OkErlaubt());
}
