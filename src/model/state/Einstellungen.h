#pragma once

#include <array>
#include <string>

class TZustand;

// What the settings view edits, kept apart from its widgets: weapon, system,
// touches, the pass table with its tabs and the direct-elimination options.
class TEinstellungen {
 public:
  struct TPass {
    int Starter = 0;
    int Auf = 0;
  };
  static constexpr int MaxPaesse = 9;

  int Waffe = 0;            // -1 none, 0 Degen, 1 Florett, 2 Säbel
  int System = -1;          // -1 none, 0 with direct elimination, 1 pool passes only
  bool SetzRunden = false;  // with direct elimination: pool passes seed it
  bool HatRunden = false;   // the competition has pool passes
  bool HatDA = false;       // the competition ends in a direct elimination
  int TrefferRunden = 5;    // 4..5, touches of a pool bout
  int TrefferDA = 10;       // 10..15, touches of a DA bout
  int DAGroesse = -1;       // -1 none, 0 = 16, 1 = 32
  bool Hoffnungslauf = false;
  bool Platz3 = false;  // a bout for third place
  std::array<TPass, MaxPaesse> Paesse{};
  int PassTabs = 0;   // numbered tabs; the "mehr.." tab follows them
  int Gewaehlt = -1;  // selected tab, -1 while the tabs are rebuilt
  bool EingabenOffen = false;
  int Stufe = 0;
  int Runden = 0;  // "ARunden" when the view was built

  void AnzeigenBauen(TZustand& z);
  void SystemWaehlen(int item);
  void SetzRundenWaehlen(bool an);
  void PassWaehlen(int index);
  void AufsteigerSetzen(int wert);
  void AufsteigerUebernehmen();
  void SaveEingaben(TZustand& z);

  // From the DA's creation until it is discarded the bracket is built on the
  // system and the DA settings: they stay as they are meanwhile.
  bool DABesteht() const { return Stufe > Runden; }
  bool SystemAenderbar() const { return !DABesteht(); }
  bool AufsteigerAenderbar() const;
  bool PassGewaehlt() const { return Gewaehlt >= 0 && Gewaehlt < PassTabs; }
  const TPass& GewaehlterPass() const { return Paesse[size_t(Gewaehlt)]; }
  std::string AufsteigerProzent() const;

  static int SetzeKlemmen(int wert, int min, int max) { return wert < min ? min : (wert > max ? max : wert); }
};
