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

TEST(DAEingabe, EveryPairIsJudgedWithItsReason) {
  using F = TDAEingabe::TFehler;
  struct TFall {
    std::string c, p;
    int treffer;
    F fehler;
  };
  const TFall faelle[] = {
      {"", "", 10, F::Keiner},
      {"V10", "D10", 10, F::Keiner},
      {"D03", "V05", 10, F::Keiner},
      {"V15", "D14", 15, F::Keiner},
      {"V05", "D06", 10, F::SiegerWeniger},
      {"V10", "D12", 15, F::SiegerWeniger},
      {"V05", "V03", 10, F::ZweiSieger},
      {"V", "V03", 10, F::ZweiSieger},
      {"D00", "D00", 10, F::ZweiVerlierer},
      {"V11", "D03", 10, F::ZuVieleTreffer},
      {"V05", "D12", 10, F::ZuVieleTreffer},
      {"V12", "", 10, F::ZuVieleTreffer},
      {"V", "D05", 10, F::Unvollstaendig},
      {"V05", "", 10, F::Unvollstaendig},
      {"X05", "D03", 10, F::Unvollstaendig},
      {"V5", "D03", 10, F::Unvollstaendig},
  };
  for (const TFall& f : faelle) {
    SCOPED_TRACE(f.c + " " + f.p);
    for (bool umgekehrt : {false, true}) {
      TDAEingabe e = Eingabe(umgekehrt ? std::vector{f.p, f.c} : std::vector{f.c, f.p}, f.treffer);
      EXPECT_EQ(e.Fehler(0), f.fehler);
      // Only a touched bout is judged; an impossible one is shown red with its reason.
      EXPECT_FALSE(e.Unmoeglich(0));
    }
  }
  TDAEingabe e = Eingabe({"", ""}, 15);
  e.Waehlen(0);
  for (char z : std::string("V10D12")) e.Taste(z);
  EXPECT_TRUE(e.Unmoeglich(0));
  EXPECT_EQ(e.ErsterFehler(false), 0);
  EXPECT_EQ(e.FehlerText(e.Fehler(0)), "der Sieger hat weniger Treffer als der Verlierer");
  EXPECT_EQ(e.FehlerText(TDAEingabe::TFehler::ZuVieleTreffer), "mehr als 15 Treffer");
  EXPECT_FALSE(e.OkErlaubt());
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
    EXPECT_EQ(e.Fehler(0), f.gueltig ? TDAEingabe::TFehler::Keiner : TDAEingabe::TFehler::KampflosSieg)
        << f.fechter[0] << " " << f.c << " / " << f.fechter[1] << " " << f.p;
  }
}

TEST(DAEingabe, KeysTypeLettersAndTouchesAndMoveBetweenBouts) {
  // Tab stands for the next bout, "^" for the previous one.
  struct TFall {
    int treffer;
    std::string tasten;
    std::vector<std::string> ergebnisse;
    int aktuell;
  };
  const TFall faelle[] = {
      // A complete result moves on to the next one, as the pool sheet does:
      // fencer 2 of the bout, then fencer 1 of the next bout.
      {15, "V15D07", {"V15", "D07", "", ""}, 2},
      {15, "+15-7", {"V15", "D07", "", ""}, 2},
      {15, "v1", {"V1", "", "", ""}, 0},          // the one may be the start of ten to fifteen
      {15, "v1d", {"V01", "D", "", ""}, 1},       // a letter completes it
      {15, "V1\t", {"V01", "", "", ""}, 2},       // so does moving on
      {15, "V17", {"V17", "", "", ""}, 1},        // two digits are taken as typed
      {10, "V10d3", {"V10", "D03", "", ""}, 2},   // three cannot start a number up to ten
      {10, "V9D0\t", {"V09", "D00", "", ""}, 2},  // Tab counts from the bout typed, not from the next one
      {5, "V5D4", {"V05", "D04", "", ""}, 2},
      {15, "V10V5", {"V10", "V05", "", ""}, 0},  // two winners: back to the other result of the pair
      {15, "V05", {"V05", "", "", ""}, 1},       // a leading zero waits as any digit does
      {15, "5x", {"", "", "", ""}, 0},           // touches need a letter first
      {15, "\t\t", {"", "", "", ""}, 0},         // around the end of the list
      {15, "^", {"", "", "", ""}, 2},
      {15, "D2V6V10D9", {"D02", "V06", "V10", "D09"}, 0},  // around the end of the list
  };
  for (const TFall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.treffer) + " " + f.tasten);
    TDAEingabe e = Eingabe({"", "", "", ""}, f.treffer);
    ASSERT_TRUE(e.Waehlen(0));
    for (size_t i = 0; i < f.tasten.size(); ++i) {
      if (f.tasten[i] == '\t') {
        e.GefechtWechseln(1);
      } else if (f.tasten[i] == '^') {
        e.GefechtWechseln(-1);
      } else {
        e.Taste(f.tasten[i]);
      }
    }
    EXPECT_EQ(e.Ergebnisse(), f.ergebnisse);
    EXPECT_EQ(e.Aktuell(), f.aktuell);
  }
  TDAEingabe e = Eingabe({"", ""}, 15);
  e.Waehlen(0);
  EXPECT_TRUE(e.Taste('V'));
  EXPECT_TRUE(e.Taste('1'));
  EXPECT_FALSE(e.Taste('x'));
  EXPECT_FALSE(e.Taste('\n'));
  e.Taste('D');
  e.Taste('0');
  EXPECT_FALSE(e.OkErlaubt());
  // The waiting digit is completed before OK is judged.
  e.ZifferAbschliessen();
  EXPECT_TRUE(e.OkErlaubt());
  EXPECT_EQ(e.Ergebnisse(), (std::vector<std::string>{"V01", "D00"}));
}

TEST(DAEingabe, OkIsJudgedOnEveryBoutTouchedSinceTheEntryBegan) {
  TDAEingabe e = Eingabe({"", "", "", "", "V05", "D01"}, 15);
  EXPECT_FALSE(e.OkErlaubt());
  ASSERT_TRUE(e.Waehlen(2));
  EXPECT_FALSE(e.TrefferWaehlen(5));  // no letter yet
  e.BuchstabeWaehlen('V');
  EXPECT_EQ(e.Ergebnisse()[2], "V");
  EXPECT_TRUE(e.TrefferWaehlen(15));
  EXPECT_EQ(e.Aktuell(), 3);
  EXPECT_EQ(e.Partner(), 2);
  EXPECT_EQ(e.Buchstabe(), 0);
  EXPECT_FALSE(e.OkErlaubt());
  e.BuchstabeWaehlen('D');
  e.TrefferWaehlen(7);
  EXPECT_EQ(e.Aktuell(), 4);
  EXPECT_TRUE(e.OkErlaubt());
  // Another bout may be chosen whatever the current one holds; a begun bout
  // anywhere in the list keeps OK away until it is whole.
  ASSERT_TRUE(e.Waehlen(0));
  e.BuchstabeWaehlen('D');
  e.TrefferWaehlen(10);
  EXPECT_FALSE(e.OkErlaubt());
  EXPECT_EQ(e.ErsterFehler(true), 0);
  EXPECT_EQ(e.ErsterFehler(false), -1);
  ASSERT_TRUE(e.Waehlen(3));
  e.BuchstabeWaehlen('V');  // V against V in the finished bout
  EXPECT_TRUE(e.Unmoeglich(1));
  EXPECT_EQ(e.ErsterFehler(false), 1);
  e.TrefferWaehlen(15);
  ASSERT_TRUE(e.Waehlen(1));
  e.BuchstabeWaehlen('V');
  e.TrefferWaehlen(15);
  EXPECT_EQ(e.Fehler(1), TDAEingabe::TFehler::ZweiSieger);
  ASSERT_TRUE(e.Waehlen(2));
  e.BuchstabeWaehlen('D');
  e.TrefferWaehlen(7);
  EXPECT_TRUE(e.OkErlaubt());
  EXPECT_FALSE(e.Beruehrt(2));
  EXPECT_EQ(e.Ergebnisse(), (std::vector<std::string>{"D10", "V15", "D07", "V15", "V05", "D01"}));
  EXPECT_EQ(e.Abbrechen(), (std::vector<std::string>{"", "", "", "", "V05", "D01"}));
  EXPECT_FALSE(e.Laeuft());
  EXPECT_FALSE(e.Waehlen(0));
  EXPECT_FALSE(e.Taste('V'));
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
    for (int g = 0; g < 8; ++g) {
      EXPECT_TRUE(e.Beruehrt(g));
      EXPECT_EQ(e.Fehler(g), TDAEingabe::TFehler::Keiner)
          << e.Ergebnisse()[size_t(2 * g)] << " " << e.Ergebnisse()[size_t(2 * g) + 1];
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

TEST(DAEingabe, ABoutWithoutTwoFencersTakesNoResult) {
  // Bout 0 has nobody yet, bout 1 one fencer, bout 2 both.
  const std::vector<std::string> fechter{"", "", "4", "", "4", "9"};
  for (int gefecht : {0, 1}) {
    TDAEingabe e = Eingabe(std::vector<std::string>(6), 10, fechter);
    e.Waehlen(2 * gefecht);
    e.BuchstabeWaehlen('V');
    e.TrefferWaehlen(10);
    e.BuchstabeWaehlen('D');
    e.TrefferWaehlen(4);
    EXPECT_EQ(e.Fehler(gefecht), TDAEingabe::TFehler::OhneFechter) << gefecht;
    EXPECT_TRUE(e.Unmoeglich(gefecht));
    EXPECT_FALSE(e.OkErlaubt());
  }
  EXPECT_EQ(TDAEingabe().FehlerText(TDAEingabe::TFehler::OhneFechter), "das Gefecht hat noch keine zwei Fechter");
  // A simulation leaves them empty and fills the bout that has both.
  TDAEingabe e = Eingabe(std::vector<std::string>(6), 10, fechter);
  int gefechte = 0;
  Simulieren(e, UhrZufall(), [&] { ++gefechte; });
  EXPECT_EQ(gefechte, 1);
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(e.Ergebnisse()[i], "") << i;
  EXPECT_EQ(e.Fehler(2), TDAEingabe::TFehler::Keiner);
  EXPECT_FALSE(e.Ergebnisse()[4].empty());
  EXPECT_TRUE(e.OkErlaubt());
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
