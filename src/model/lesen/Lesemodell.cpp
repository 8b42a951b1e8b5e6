/*
 * Builds an immutable read model of a competition from TZustand: copied rows, cached nation and
 * club texts, final places, and the pool ranking. endstand_, alphabetisch_ and nachId_ all point
 * into zeilen_, which is never changed after construction. The alphabetical order and the ID index
 * are built lazily under std::call_once. Lesemodell() keeps one shared model per Fassung in
 * z.LeseSpeicher and rebuilds it when the Fassung moves on.
 */
#include "model/lesen/Lesemodell.h"

#include <algorithm>

#include "model/passes/Rangliste.h"
#include "model/state/Texte.h"
#include "model/state/Zustand.h"

namespace {

const std::string& Text(std::unordered_map<std::string, std::string>& texte, const TZustand& z,
                        const std::string& key, bool nation) {
  auto it = texte.find(key);
  // A key is looked up in the catalogue only on its first use. Later rows with the same key reuse
  // the cached text.
  if (it == texte.end()) it = texte.emplace(key, nation ? z.NationText(key) : z.VereinText(key)).first;
  return it->second;
}

const std::string& Gefunden(const std::unordered_map<std::string, std::string>& texte, const std::string& key) {
  // A key no participant used gives this static empty text, so the returned reference stays valid.
  static const std::string leer;
  auto it = texte.find(key);
  return it == texte.end() ? leer : it->second;
}

bool NachNamen(const TLeseZeile* a, const TLeseZeile* b) {
  return VglNamen(a->Nachname, a->Vorname, b->Nachname, b->Vorname) < 0;
}

TLeseZeile UnbekannteZeile() {
  TLeseZeile z;
  // Every name form shows the same placeholder, and Herkunft repeats it.
  z.Namen.fill(AnzeigeName(nullptr));
  z.Herkunft = z.Namen[0];
  return z;
}

}  // namespace

TLesemodell::TLesemodell(const TZustand& z) {
  // Reserving up front keeps zeilen_ from reallocating during filling. Nothing points into it
  // until after this loop.
  zeilen_.reserve(z.TeilnListe.size());
  for (const auto& zeiger : z.TeilnListe) {
    const TTeiln& t = *zeiger;
    TLeseZeile r;
    r.ID = t.ID;
    r.Nachname = t.Name;
    r.Vorname = t.Vorname;
    for (TNamenForm form : {TNamenForm::Liste, TNamenForm::NameGross, TNamenForm::VornameZuerst})
      r.Namen[size_t(form)] = AnzeigeName(t, form);
    // A list of 999 names has few clubs: each key is looked up once.
    r.Nation = Text(nationen_, z, t.Nation, true);
    r.Verein = Text(vereine_, z, t.Verein, false);
    // For example, "GER" and "" give "GER", while "GER" and "X" give "GER X".
    r.Herkunft = r.Nation.empty() || r.Verein.empty() ? r.Nation + r.Verein : r.Nation + " " + r.Verein;
    r.Anwesend = t.Anwesend;
    r.SNR = t.SNR;
    r.RLPlatz = t.RLPlatz;
    r.EndPlatz = t.EndPlatz;
    r.EndRunde = t.EndRunde;
    zeilen_.push_back(std::move(r));
  }

  for (const TLeseZeile& r : zeilen_)
    if (r.EndPlatz > 0) endstand_.push_back(&r);
  // Only participants with EndPlatz > 0 are included. The sort is stable and falls back to names,
  // so equal places are in alphabetical order and equal names stay in list order.
  std::stable_sort(endstand_.begin(), endstand_.end(), [](const TLeseZeile* a, const TLeseZeile* b) {
    return a->EndPlatz != b->EndPlatz ? a->EndPlatz < b->EndPlatz : NachNamen(a, b);
  });

  stand_ = Rangfolge(z.TableauListe);
}

const std::vector<const TLeseZeile*>& TLesemodell::Alphabetisch() const {
  // call_once makes the first call on a shared model build the order exactly once, even when
  // several threads call it.
  std::call_once(sortiert_, [this] {
    alphabetisch_.reserve(zeilen_.size());
    for (const TLeseZeile& r : zeilen_) alphabetisch_.push_back(&r);
    std::stable_sort(alphabetisch_.begin(), alphabetisch_.end(), NachNamen);
  });
  return alphabetisch_;
}

const TLeseZeile* TLesemodell::Suche(std::string_view id) const {
  std::call_once(verzeichnet_, [this] {
    nachId_.reserve(zeilen_.size());
    // The keys are views of the rows' own IDs. emplace keeps the first row when IDs repeat.
    for (const TLeseZeile& r : zeilen_) nachId_.emplace(r.ID, &r);
  });
  auto it = nachId_.find(id);
  return it == nachId_.end() ? nullptr : it->second;
}

const TLeseZeile& TLesemodell::Unbekannt() {
  static const TLeseZeile unbekannt = UnbekannteZeile();
  return unbekannt;
}

const TLeseZeile& TLesemodell::Zeile(std::string_view id) const {
  const TLeseZeile* r = Suche(id);
  return r ? *r : Unbekannt();
}

const std::string& TLesemodell::NationText(const std::string& key) const { return Gefunden(nationen_, key); }

const std::string& TLesemodell::VereinText(const std::string& key) const { return Gefunden(vereine_, key); }

namespace {

const std::shared_ptr<const TLesemodell>& Aktuell(const TZustand& z) {
  TZustand::TLeseSpeicher& speicher = z.LeseSpeicher;
  // A new model is made only when there is none yet or the Fassung has changed. Older models live
  // on while anyone still holds their shared_ptr.
  if (!speicher.Modell || speicher.Fassung != z.Fassung()) {
    speicher.Modell = std::make_shared<const TLesemodell>(z);
    speicher.Fassung = z.Fassung();
  }
  return speicher.Modell;
}

}  // namespace

const TLesemodell& Lesemodell(const TZustand& z) { return *Aktuell(z); }

TTeilnVergleich SpaltenVergleich(const TZustand& z, int spalte) {
  switch (spalte) {
    case 0:
      return VglAnwesend;
    case 1:
      return VglSNR;
    case 2:
      return VglName;
    case 3:
    case 4: {
      // The comparator holds on to its model: the sort itself moves the Fassung on.
      std::shared_ptr<const TLesemodell> m = Aktuell(z);
      if (spalte == 3)
        return [m](const TTeiln& a, const TTeiln& b) {
          return VergleicheDeutsch(m->NationText(a.Nation), m->NationText(b.Nation));
        };
      return [m](const TTeiln& a, const TTeiln& b) {
        return VergleicheDeutsch(m->VereinText(a.Verein), m->VereinText(b.Verein));
      };
    }
    default:
      // Column 5 and any other number compare by ranking place.
      return VglRL;
  }
}
