#include "model/state/Pool.h"

#include <array>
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

// Piece n (1..) of text split at c, as Feld gives it, without a copy: a
// pool file of 999 entries is read at every opening.
std::string_view Stueck(std::string_view text, char c, int n) {
  size_t start = 0;
  for (int piece = 1; piece < n; ++piece) {
    size_t pos = text.find(c, start);
    if (pos == std::string_view::npos) return {};
    start = pos + 1;
  }
  return text.substr(start, text.find(c, start) - start);
}

TPoolWerte WerteLesen(std::string_view text) {
  TPoolWerte e;
  e.ID = Stueck(text, '=', 1);
  // A value never holds "=", so the second piece is the whole value.
  const std::string_view wert = Stueck(text, '=', 2);
  const std::string_view zahlen = Stueck(wert, '/', 1);
  // The cells and the six figures, each split off once.
  std::array<std::string_view, 7> teile{};
  for (size_t start = 0, k = 0; k < teile.size(); ++k) {
    const size_t ende = zahlen.find(Trenner, start);
    teile[k] = zahlen.substr(start, ende - start);
    if (ende == std::string_view::npos) break;
    start = ende + 1;
  }
  e.Zellen = ZellenLesen(teile[0]);
  e.Ausgewertet = !teile[1].empty();
  e.Platz = ZahlOder(Stueck(wert, '/', 2), 0);
  if (!e.Ausgewertet) return e;
  int32_t* ziele[] = {&e.G, &e.V, &e.TG, &e.TE, &e.Diff, &e.Index};
  for (size_t f = 0; f < 6; ++f) *ziele[f] = ZahlOder(teile[f + 1], 0);
  return e;
}

void WerteAnhaengen(std::string& text, const TPoolWerte& e) {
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
}

std::string WerteSchreiben(const TPoolWerte& e) {
  std::string text;
  text.reserve(e.ID.size() + 2 * e.Zellen.size() + 40);
  WerteAnhaengen(text, e);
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
  thread_local std::string geschrieben;  // the check costs no allocation per entry
  geschrieben.clear();
  WerteAnhaengen(geschrieben, e);
  if (geschrieben != text) e.Gelesen = std::make_shared<const TPoolGelesen>(TPoolGelesen{std::string(text), e});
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

// Built entry by entry into one line: a pool file of 999 is written at every
// confirmed result.
std::string PoolZeileSchreiben(const TTableau& pool) {
  std::string zeile, text;
  zeile.reserve(pool.size() * 48);
  for (size_t i = 0; i < pool.size(); ++i) {
    text.clear();
    if (const std::string* gelesen = GelesenerText(pool[i]))
      text = *gelesen;
    else
      WerteAnhaengen(text, pool[i]);
    if (i > 0) zeile += ',';
    KommaItemAnhaengen(zeile, text);
  }
  // A comma line of one empty item is written quoted, as KommaZeileSchreiben does.
  return pool.size() == 1 && text.empty() ? "\"\"" : zeile;
}

bool PoolEintragLesbar(const TPoolEintrag& eintrag) {
  const std::string* text = GelesenerText(eintrag);
  if (!text) return true;
  if (text->find('=') == std::string::npos) return false;
  std::string wert = Feld(*text, '=', 2);
  return wert.empty() || wert[0] == '/' || eintrag.Ausgewertet;
}
