#include "model/participants/Teilnehmerliste.h"

#include <algorithm>
#include <limits>

#include "model/state/Texte.h"
#include "model/state/Zustand.h"

std::string NeueTeilnID(const TZustand& z) {
  int64_t groesste = 0;
  for (const auto& t : z.TeilnListe) groesste = std::max<int64_t>(groesste, ZahlOder(t->ID, 0));
  return std::to_string(groesste + 1);
}

TTeiln& PufferAnmelden(TZustand& z) {
  auto neu = std::make_unique<TTeiln>(z.TeilnPuffer);
  neu->ID = NeueTeilnID(z);
  z.TeilnListe.push_back(std::move(neu));
  return *z.TeilnListe.back();
}

bool TeilnehmerEntfernen(TZustand& z, const std::string& id) {
  auto it = std::find_if(z.TeilnListe.begin(), z.TeilnListe.end(), [&](const auto& t) { return t->ID == id; });
  if (it == z.TeilnListe.end()) return false;
  if (z.AktTeiln == it->get()) z.AktTeiln = nullptr;
  z.TeilnListe.erase(it);
  return true;
}

size_t AbwesendeEntfernen(TZustand& z) {
  // By record, not by ID: a twin ID must not take a present participant along.
  size_t vorher = z.TeilnListe.size();
  std::erase_if(z.TeilnListe, [](const auto& t) { return t->Anwesend == 0; });
  z.AktTeiln = nullptr;
  return vorher - z.TeilnListe.size();
}

void StartnummernVergeben(TZustand& z, const std::string& text) {
  int32_t anzahl = int32_t(z.TeilnListe.size());
  int32_t erste = ZahlOder(text, 1);
  // A first number so large that the last one would not fit counts as no number.
  if (erste > std::numeric_limits<int32_t>::max() - anzahl) erste = 1;
  for (int32_t pos = 0; pos < anzahl; ++pos) z.TeilnListe[size_t(pos)]->SNR = erste + pos;
}
