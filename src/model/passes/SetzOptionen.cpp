/*
 * Lists the pool sizes 2 to 9 for n starters, each with a fixed-width text of pool counts and
 * total bouts, and picks the option offered first.
 */
#include "model/passes/SetzOptionen.h"

#include <cstdio>

namespace {

constexpr int MaxGroesse = 9;

template <typename... T>
std::string Format(const char* format, T... werte) {
  char puffer[64];
  std::snprintf(puffer, sizeof puffer, format, werte...);
  return puffer;
}

int Gefechte(int groesse) { return groesse * (groesse - 1) / 2; }

}  // namespace

std::vector<TSetzOption> SetzOptionen(int n) {
  std::vector<TSetzOption> optionen;
  for (int i = 2; i <= MaxGroesse && i <= n; ++i) {
    int q = n / i;
    int r = n % i;
    // Example: n = 14 and i = 4 give q 3 and r 2, so one pool of 4 and two of 5, with 6 + 2 × 10 =
    // 26 bouts.
    if (r >= q) continue;
    std::string text = Format("%2d Runden: %2d x %-2d ", q, q - r, i);
    text += r > 0 ? Format("und %2d x %-2d ", r, i + 1) : Format("%12s", " ");
    text += Format("= %4d Gefechte gesamt", (q - r) * Gefechte(i) + r * Gefechte(i + 1));
    optionen.push_back({i, q, r, std::move(text)});
  }
  return optionen;
}

int SetzVorauswahl(const std::vector<TSetzOption>& optionen) {
  int gewaehlt = 0;
  for (size_t k = 0; k < optionen.size(); ++k)
    if (optionen[k].Groesse == 5 || optionen[k].Groesse == 6) gewaehlt = int(k);
  return gewaehlt;
}
