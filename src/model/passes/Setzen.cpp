#include "model/passes/Setzen.h"

#include <algorithm>
#include <unordered_map>

#include "model/passes/SetzOptionen.h"
#include "model/state/Texte.h"
#include "model/state/Zustand.h"

namespace {

constexpr int32_t OhneRang = 1000;
constexpr int32_t MaxRang = 999;
constexpr int32_t VereinsBits = 65536;

// Pool (from 0) of every seat of the serpentine deal of n starters into k pools.
std::vector<int> SitzPools(int n, int k) {
  std::vector<int> pools;
  pools.reserve(size_t(n));
  int basis = n / k;
  int rest = n % k;
  for (int reihe = 1; reihe <= basis + 1; ++reihe) {
    bool vorwaerts = reihe % 2 == 1;
    for (int schritt = 0; schritt < k; ++schritt) {
      int pool = vorwaerts ? schritt : k - 1 - schritt;
      if (pool < rest || reihe <= basis) pools.push_back(pool);
    }
  }
  return pools;
}

// Club numbers by ID, looked up once; the first participant with an ID wins
// as in SucheTeiln, an ID without participant counts as club 0.
class TVereine {
 public:
  explicit TVereine(const TZustand& z) {
    nummern_.reserve(z.TeilnListe.size());
    for (const auto& t : z.TeilnListe) nummern_.emplace(t->ID, VereinNummer(*t));
  }
  int32_t Von(const std::string& id) const {
    auto it = nummern_.find(id);
    return it == nummern_.end() ? 0 : it->second;
  }

 private:
  std::unordered_map<std::string, int32_t> nummern_;
};

uint32_t RangTeil(int32_t schluessel) { return (uint32_t(schluessel) >> 16) & 0xFFFF; }

// Ranked entries compare by their whole key, unranked ones by club.
int32_t Vergleichswert(int32_t schluessel) {
  return RangTeil(schluessel) <= uint32_t(MaxRang) ? schluessel : (schluessel & 0xFFFF);
}

}  // namespace

int32_t VereinNummer(const TTeiln& t) {
  int32_t nummer = ZahlOder(t.Verein, 0);
  return nummer >= 0 && nummer < VereinsBits ? nummer : 0;
}

void TSetzen::AusTeilnehmern() {
  z_.SetzListe.clear();
  z_.SetzListe.reserve(z_.TeilnListe.size());
  for (const auto& t : z_.TeilnListe) {
    // A place outside 1..999 (none, negative, or a hand-edited file) counts
    // as unranked, so the key keeps its two halves apart.
    int32_t rang = t->RLPlatz >= 1 && t->RLPlatz <= MaxRang ? t->RLPlatz : OhneRang;
    z_.SetzListe.push_back({rang * VereinsBits + VereinNummer(*t), t->ID});
  }
  ersterDurchgang_ = true;
}

void TSetzen::AusAufsteigern(int n) {
  z_.SetzListe.clear();
  size_t anzahl = std::min(size_t(std::max(n, 0)), z_.AufAbListe.size());
  for (size_t i = 0; i < anzahl; ++i) z_.SetzListe.push_back({z_.AufAbListe[i].Platz, z_.AufAbListe[i].ID});
  ersterDurchgang_ = false;
}

bool TSetzen::Setzen(int option) {
  int n = int(z_.SetzListe.size());
  std::vector<TSetzOption> optionen = SetzOptionen(n);
  if (optionen.empty()) return false;
  if (option < 0 || size_t(option) >= optionen.size()) option = 0;
  int k = n / optionen[size_t(option)].Groesse;
  std::stable_sort(z_.SetzListe.begin(), z_.SetzListe.end(),
                   [](const TSetzEintrag& a, const TSetzEintrag& b) { return VglSchluessel(a, b) < 0; });
  Verteile(z_, k);
  if (ersterDurchgang_) TrenneVereine(z_, k);
  z_.SetzListe.clear();
  NachVereinOrdnen(z_);
  return true;
}

void Verteile(TZustand& z, int k) {
  std::vector<int> pools = SitzPools(int(z.SetzListe.size()), k);
  z.TableauListe.assign(size_t(k), {});
  z.AktTableau = -1;
  for (size_t sitz = 0; sitz < pools.size(); ++sitz)
    z.TableauListe[size_t(pools[sitz])].push_back(FrischerPoolEintrag(z.SetzListe[sitz].ID));
}

void TrenneVereine(TZustand& z, int k) {
  std::vector<TSetzEintrag>& liste = z.SetzListe;
  int n = int(liste.size());
  auto erster =
      std::find_if(liste.begin(), liste.end(), [](const auto& e) { return RangTeil(e.Schluessel) > MaxRang; });
  if (erster == liste.end()) return;

  // A seat's pool and its row there follow from the seat alone, so the
  // deal is worked out once and the entries move through the seats.
  std::vector<int> pools = SitzPools(n, k);
  std::vector<int> reihe(static_cast<size_t>(n));
  std::vector<std::vector<int>> sitzeJePool(static_cast<size_t>(k));
  for (int sitz = 0; sitz < n; ++sitz) {
    auto& sitze = sitzeJePool[size_t(pools[size_t(sitz)])];
    reihe[size_t(sitz)] = int(sitze.size());
    sitze.push_back(sitz);
  }
  TVereine vereine(z);
  std::vector<int32_t> verein(static_cast<size_t>(n));
  for (int sitz = 0; sitz < n; ++sitz) verein[size_t(sitz)] = vereine.Von(liste[size_t(sitz)].ID);

  for (int idx = int(erster - liste.begin()); idx < n - 1; ++idx) {
    const std::vector<int>& sitze = sitzeJePool[size_t(pools[size_t(idx)])];
    int pos = reihe[size_t(idx)];
    auto obenImPool = [&](int32_t nummer) {
      for (int r = 0; r < pos; ++r)
        if (verein[size_t(sitze[size_t(r)])] == nummer) return true;
      return false;
    };
    int32_t a = Vergleichswert(liste[size_t(idx)].Schluessel);
    if (!obenImPool(a)) continue;
    int j = idx + 1;
    for (; j < n; ++j) {
      int32_t d = Vergleichswert(liste[size_t(j)].Schluessel);
      if (d != a && !obenImPool(d)) break;
    }
    if (j == n) break;  // no starter can take the seat: the separation ends here
    std::rotate(liste.begin() + idx, liste.begin() + j, liste.begin() + j + 1);
    std::rotate(verein.begin() + idx, verein.begin() + j, verein.begin() + j + 1);
  }
  Verteile(z, k);
}

void NachVereinOrdnen(TZustand& z) {
  TVereine vereine(z);
  for (TTableau& pool : z.TableauListe) {
    std::vector<int32_t> verein(pool.size());
    for (size_t i = 0; i < pool.size(); ++i) verein[i] = vereine.Von(pool[i].ID);
    // Exchange sort as the pools have always been ordered: the order of
    // club-mates among themselves follows from it.
    for (size_t p = 0; p + 1 < pool.size(); ++p)
      for (size_t e = p + 1; e < pool.size(); ++e)
        if (verein[e] < verein[p]) {
          std::swap(pool[p], pool[e]);
          std::swap(verein[p], verein[e]);
        }
  }
}
