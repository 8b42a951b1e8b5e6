#pragma once

#include <functional>
#include <string>
#include <unordered_map>

#include "model/state/Records.h"

class TKeyValueListe;
class TZustand;

// Orders of the participant list's columns: negative when a comes first.
// Text keys compare as a German list sorts them (umlauts as their base letter).
int VglAnwesend(const TTeiln& a, const TTeiln& b);
int VglSNR(const TTeiln& a, const TTeiln& b);
int VglName(const TTeiln& a, const TTeiln& b);
// No ranking place (0) comes after every ranked participant.
int VglRL(const TTeiln& a, const TTeiln& b);

// The catalogue texts are looked up once per key when the comparator is
// made, not in every comparison of a sort.
class TVglKatalog {
 public:
  int operator()(const std::string& keyA, const std::string& keyB) const;

 protected:
  TVglKatalog(const TZustand& z, bool nation);

 private:
  std::unordered_map<std::string, std::string> texte_;
};

class VglNation : TVglKatalog {
 public:
  explicit VglNation(const TZustand& z) : TVglKatalog(z, true) {}
  int operator()(const TTeiln& a, const TTeiln& b) const { return TVglKatalog::operator()(a.Nation, b.Nation); }
};

class VglVerein : TVglKatalog {
 public:
  explicit VglVerein(const TZustand& z) : TVglKatalog(z, false) {}
  int operator()(const TTeiln& a, const TTeiln& b) const { return TVglKatalog::operator()(a.Verein, b.Verein); }
};

using TTeilnVergleich = std::function<int(const TTeiln&, const TTeiln&)>;
// The comparator of a header section of the participant list (0 "Pos" .. 5 "RL").
TTeilnVergleich SpaltenVergleich(const TZustand& z, int spalte);
