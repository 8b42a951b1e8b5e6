#pragma once

#include <string>
#include <vector>

// One way of dividing the starters of a pass into pools: Runden pools, of
// which Rest hold Groesse + 1 starters and the others Groesse.
struct TSetzOption {
  int Groesse = 0;
  int Runden = 0;
  int Rest = 0;
  std::string Text;  // aligned for a fixed-pitch font
};

// Pool sizes 2 to 9 that divide n starters with fewer larger pools than pools.
std::vector<TSetzOption> SetzOptionen(int n);
// The option offered first: the last one of size 5 or 6, otherwise the first.
int SetzVorauswahl(const std::vector<TSetzOption>& optionen);
