/*
 * Writes and parses the comma lines. KommaItemAnhaengen quotes an item only when it must.
 * Verbinden joins items with commas. KommaZeileLesen reverses both and splits on commas or
 * whitespace outside quotes.
 */
#include "model/state/KommaZeile.h"

#include <algorithm>
#include <span>

static bool IstLeerraum(char c) {
  unsigned char u = static_cast<unsigned char>(c);
  // Bytes 1 to 32 count as whitespace; NUL does not.
  return u >= 1 && u <= 32;
}

void KommaItemAnhaengen(std::string& zeile, std::string_view item) {
  bool anfuehren = false;
  bool verdoppeln = false;
  for (char c : item) {
    verdoppeln = verdoppeln || c == '"';
    anfuehren = anfuehren || IstLeerraum(c) || c == ',' || c == '"';
  }
  if (!anfuehren) {
    zeile += item;
    return;
  }
  zeile += '"';
  if (!verdoppeln) {
    zeile += item;
  } else {
    for (char c : item) {
      if (c == '"') zeile += '"';
      zeile += c;
    }
  }
  zeile += '"';
}

static std::string Verbinden(std::span<const std::string_view> items) {
  // A single empty item is written as "" because an empty line would read back as no item at all.
  if (items.size() == 1 && items[0].empty()) return "\"\"";
  std::string zeile;
  size_t laenge = items.size();
  // Reserves room for each item, two quotes and a comma.
  for (std::string_view item : items) laenge += item.size() + 2;
  zeile.reserve(laenge);
  for (size_t i = 0; i < items.size(); ++i) {
    if (i > 0) zeile += ',';
    KommaItemAnhaengen(zeile, items[i]);
  }
  return zeile;
}

std::string KommaZeileSchreiben(std::initializer_list<std::string_view> items) {
  return Verbinden(std::span(items.begin(), items.size()));
}

std::string KommaZeileSchreiben(const std::vector<std::string>& items) {
  const std::vector<std::string_view> sichten(items.begin(), items.end());
  return Verbinden(sichten);
}

std::vector<std::string> KommaZeileLesen(std::string_view zeile) {
  std::vector<std::string> items;
  size_t p = 0;
  const size_t n = zeile.size();
  auto ueberspringeLeerraum = [&] {
    while (p < n && IstLeerraum(zeile[p])) ++p;
  };
  ueberspringeLeerraum();
  while (p < n) {
    std::string item;
    if (zeile[p] == '"') {
      ++p;
      // An item without its closing quote runs to the end of the line.
      while (p < n) {
        const size_t quote = std::min(zeile.find('"', p), n);
        item.append(zeile, p, quote - p);
        p = quote;
        if (p == n) break;
        // Inside quotes a doubled quote stands for one quote character.
        if (p + 1 < n && zeile[p + 1] == '"') {
          item += '"';
          p += 2;
          continue;
        }
        ++p;
        break;
      }
    } else {
      const size_t anfang = p;
      while (p < n && zeile[p] != ',' && !IstLeerraum(zeile[p])) ++p;
      item.assign(zeile, anfang, p - anfang);
    }
    items.push_back(std::move(item));
    ueberspringeLeerraum();
    // Whitespace alone also separates items. Only one comma is consumed, so "a,,b" reads an empty
    // item between a and b.
    if (p < n && zeile[p] == ',') {
      ++p;
      ueberspringeLeerraum();
    }
  }
  return items;
}
