#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/state/KeyValueListe.h"

class TZustand;

// What the settings view edits, kept apart from its widgets: weapon, system,
// touches, the pass table with its tabs and the direct-elimination options.
class TEinstellungen {
 public:
  struct TPass {
    int Starter = 0;
    int Auf = 0;
    bool operator==(const TPass&) const = default;
  };
  static constexpr int MaxPaesse = 9;

  int Waffe = 0;            // -1 none, 0 Degen, 1 Florett, 2 Säbel
  int System = -1;          // -1 none, 0 with direct elimination, 1 pool passes only
  bool SetzRunden = false;  // with direct elimination: pool passes seed it
  bool HatRunden = false;   // the competition has pool passes
  bool HatDA = false;       // the competition ends in a direct elimination
  int TrefferRunden = 5;    // 4..5, touches of a pool bout
  int TrefferDA = 10;       // 10..15, touches of a DA bout
  int DAGroesse = -1;       // -1 none, 0 = 16, 1 = 32, 2 = 64, 3 = 128, 4 = 256
  bool Hoffnungslauf = false;
  bool HoffnungslaufBis32 = false;  // with 64: two lives only until 32 remain
  bool Platz3 = false;  // a bout for third place
  std::array<TPass, MaxPaesse> Paesse{};
  int PassTabs = 0;   // numbered tabs; the "mehr.." tab follows them
  int Gewaehlt = -1;  // selected tab, -1 while the tabs are rebuilt
  int Stufe = 0;

  // The settings as the open competition's file holds them.
  void Lesen(const TZustand& z);
  void SystemWaehlen(int item);
  void SetzRundenWaehlen(bool an);
  void PassWaehlen(int index);
  void AufsteigerSetzen(int wert);
  void AufsteigerUebernehmen();

  // The passes that are stored: the tabs up to the first without starters or promoted.
  int PassAnzahl() const;
  // The competition file's lines with these settings: every key the settings
  // do not own stays where it is; the keys in `gespeichertBehalten` keep
  // their stored value.
  TKeyValueListe Liste(const TKeyValueListe& bisher, const std::vector<std::string>& gespeichertBehalten) const;

  // "HLauf" as stored: 0 when the size offers no repechage or none is chosen.
  int HoffnungslaufArt() const;

  bool PassGewaehlt() const { return Gewaehlt >= 0 && Gewaehlt < PassTabs; }
  const TPass& GewaehlterPass() const { return Paesse[size_t(Gewaehlt)]; }
  std::string AufsteigerProzent() const;

  static int SetzeKlemmen(int wert, int min, int max) { return wert < min ? min : (wert > max ? max : wert); }
};

// Starters and promoted of pass k (1..) as the competition's lines hold them.
TEinstellungen::TPass PassLesen(const TKeyValueListe& wett, int k);

