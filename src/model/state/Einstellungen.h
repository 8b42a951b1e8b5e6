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

  int Waffe = 0;    // -1 none, 0 Degen, 1 Florett, 2 Säbel
  int System = -1;  // -1 none, 0 with direct elimination, 1 pool passes only
  bool Check1 = false;
  bool PanARSichtbar = false;
  bool PanDASichtbar = false;
  int SpinAR = 5;   // 4..5
  int SpinDA = 10;  // 10..15
  int AnzDa = -1;   // -1 none, 0 = 16, 1 = 32
  bool Check2 = false;
  bool Check3 = false;
  std::array<TPass, MaxPaesse> Paesse{};
  int PassTabs = 0;   // numbered tabs; the "mehr.." tab follows them
  int Gewaehlt = -1;  // selected tab, -1 while the tabs are rebuilt
  bool EingabenOffen = false;
  int Stufe = 0;
  int Runden = 0;  // "ARunden" when the view was built

  void AnzeigenBauen(TZustand& z);
  void RadioWettClick(int item);
  void Check1Click(bool an);
  void TabARChange(int index);
  void SpinAufChange(int wert);
  void SpinAufExit();
  void SaveEingaben(TZustand& z);

  bool RadioWettAktiv() const { return Stufe <= Runden; }
  bool SpinAufAktiv() const;
  bool PassGewaehlt() const { return Gewaehlt >= 0 && Gewaehlt < PassTabs; }
  const TPass& GewaehlterPass() const { return Paesse[size_t(Gewaehlt)]; }
  std::string LabAuf() const;

  static int SetzeKlemmen(int wert, int min, int max) { return wert < min ? min : (wert > max ? max : wert); }
};
