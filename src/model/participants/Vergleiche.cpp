#include "model/participants/Vergleiche.h"

#include <limits>

#include "model/state/Texte.h"
#include "model/state/Zustand.h"

namespace {

int Unterschied(int32_t a, int32_t b) { return a < b ? -1 : (a > b ? 1 : 0); }

int32_t RLSchluessel(int32_t rl) { return rl == 0 ? std::numeric_limits<int32_t>::max() : rl; }

}  // namespace

int VglAnwesend(const TTeiln& a, const TTeiln& b) { return Unterschied(a.Anwesend, b.Anwesend); }

int VglSNR(const TTeiln& a, const TTeiln& b) { return Unterschied(a.SNR, b.SNR); }

int VglName(const TTeiln& a, const TTeiln& b) {
  int name = VergleicheDeutsch(a.Name, b.Name);
  return name != 0 ? name : VergleicheDeutsch(a.Vorname, b.Vorname);
}

int VglRL(const TTeiln& a, const TTeiln& b) { return Unterschied(RLSchluessel(a.RLPlatz), RLSchluessel(b.RLPlatz)); }

TVglKatalog::TVglKatalog(const TZustand& z, bool nation) {
  for (const auto& t : z.TeilnListe) {
    const std::string& key = nation ? t->Nation : t->Verein;
    if (!texte_.contains(key)) texte_.emplace(key, nation ? z.NationText(key) : z.VereinText(key));
  }
}

int TVglKatalog::operator()(const std::string& keyA, const std::string& keyB) const {
  auto text = [this](const std::string& key) -> const std::string& {
    static const std::string leer;
    auto it = texte_.find(key);
    return it == texte_.end() ? leer : it->second;
  };
  return VergleicheDeutsch(text(keyA), text(keyB));
}

TTeilnVergleich SpaltenVergleich(const TZustand& z, int spalte) {
  switch (spalte) {
    case 0:
      return VglAnwesend;
    case 1:
      return VglSNR;
    case 2:
      return VglName;
    case 3:
      return VglNation(z);
    case 4:
      return VglVerein(z);
    default:
      return VglRL;
  }
}
