#include "model/state/Pool.h"

#include <charconv>
#include <utility>

#include "model/state/KommaZeile.h"
#include "model/state/Texte.h"

namespace {

void ZahlAnhaengen(std::string& text, int32_t zahl) {
  char puffer[12];
  auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, zahl);
  text.append(puffer, ende);
}

std::vector<TPoolZelle> ZellenLesen(std::string_view text) {
  std::vector<TPoolZelle> zellen;
  zellen.reserve((text.size() + 1) / 2);
  for (size_t i = 0; i < text.size(); i += 2) zellen.push_back({text[i], i + 1 < text.size() ? text[i + 1] : '\0'});
  return zellen;
}

TPoolWerte WerteLesen(std::string_view text) {
  TPoolWerte e;
  e.ID = Feld(text, '=', 1);
  // A value never holds "=", so the second piece is the whole value.
  std::string wert = Feld(text, '=', 2);
  std::string zahlen = Feld(wert, '/', 1);
  e.Zellen = ZellenLesen(TeilFeld(zahlen, 1));
  e.Ausgewertet = !TeilFeld(zahlen, 2).empty();
  e.Platz = ZahlOder(Feld(wert, '/', 2), 0);
  if (!e.Ausgewertet) return e;
  int32_t* ziele[] = {&e.G, &e.V, &e.TG, &e.TE, &e.Diff, &e.Index};
  for (int f = 0; f < 6; ++f) *ziele[f] = ZahlOder(TeilFeld(zahlen, f + 2), 0);
  return e;
}

std::string WerteSchreiben(const TPoolWerte& e) {
  std::string text;
  text.reserve(e.ID.size() + 2 * e.Zellen.size() + 40);
  text += e.ID;
  text += '=';
  if (e.Ausgewertet) {
    for (const TPoolZelle& zelle : e.Zellen) {
      text += zelle.Ergebnis;
      if (zelle.Treffer != 0) text += zelle.Treffer;
    }
    for (int32_t zahl : {e.G, e.V, e.TG, e.TE, e.Diff, e.Index}) {
      text += Trenner;
      ZahlAnhaengen(text, zahl);
    }
    text += Trenner;
  }
  if (e.Platz != 0) {
    text += '/';
    ZahlAnhaengen(text, e.Platz);
  }
  return text;
}

// The text read for the entry while its fields are still the ones read from it.
const std::string* GelesenerText(const TPoolEintrag& e) {
  return e.Gelesen && static_cast<const TPoolWerte&>(e) == e.Gelesen->Werte ? &e.Gelesen->Text : nullptr;
}

}  // namespace

bool operator==(const TPoolEintrag& a, const TPoolEintrag& b) {
  if (static_cast<const TPoolWerte&>(a) != static_cast<const TPoolWerte&>(b)) return false;
  const std::string* textA = GelesenerText(a);
  const std::string* textB = GelesenerText(b);
  return textA && textB ? *textA == *textB : textA == textB;
}

TPoolEintrag FrischerPoolEintrag(std::string id) {
  TPoolEintrag e;
  e.ID = std::move(id);
  return e;
}

TPoolEintrag PoolEintragLesen(std::string_view text) {
  TPoolEintrag e;
  static_cast<TPoolWerte&>(e) = WerteLesen(text);
  if (WerteSchreiben(e) != text) e.Gelesen = std::make_shared<const TPoolGelesen>(TPoolGelesen{std::string(text), e});
  return e;
}

std::string PoolEintragSchreiben(const TPoolEintrag& eintrag) {
  const std::string* gelesen = GelesenerText(eintrag);
  return gelesen ? *gelesen : WerteSchreiben(eintrag);
}

TTableau PoolZeileLesen(std::string_view zeile) {
  std::vector<std::string> texte = KommaZeileLesen(zeile);
  TTableau pool;
  pool.reserve(texte.size());
  for (const std::string& text : texte) pool.push_back(PoolEintragLesen(text));
  return pool;
}

std::string PoolZeileSchreiben(const TTableau& pool) {
  std::vector<std::string> texte;
  texte.reserve(pool.size());
  for (const TPoolEintrag& e : pool) texte.push_back(PoolEintragSchreiben(e));
  return KommaZeileSchreiben(texte);
}

bool PoolEintragLesbar(const TPoolEintrag& eintrag) {
  const std::string* text = GelesenerText(eintrag);
  if (!text) return true;
  if (text->find('=') == std::string::npos) return false;
  std::string wert = Feld(*text, '=', 2);
  return wert.empty() || wert[0] == '/' || eintrag.Ausgewertet;
}
