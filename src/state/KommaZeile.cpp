/*
 * Converts between a list of strings and one line of comma-separated items. Items holding
 * whitespace, a quote or a comma are written in quotes with inner quotes doubled, and reading
 * undoes this. Bytes 1 to 32 count as whitespace on both sides.
 */
#include "state/KommaZeile.h"

static bool IstLeerraum(char c) {
  unsigned char u = static_cast<unsigned char>(c);
  return u >= 1 && u <= 32;
}

static bool BrauchtAnfuehrung(const std::string& item) {
  for (char c : item)
    if (IstLeerraum(c) || c == '"' || c == ',') return true;
  return false;
}

std::string KommaZeileSchreiben(const std::vector<std::string>& items) {
  // An empty line reads back as no items at all, so a lone empty item is written as "" to survive
  // a round trip.
  if (items.size() == 1 && items[0].empty()) return "\"\"";
  std::string zeile;
  for (size_t i = 0; i < items.size(); ++i) {
    if (i > 0) zeile += ',';
    const std::string& item = items[i];
    if (!BrauchtAnfuehrung(item)) {
      zeile += item;
      continue;
    }
    zeile += '"';
    for (char c : item) {
      // Inner quotes are doubled: a"b is written as "a""b".
      if (c == '"') zeile += '"';
      zeile += c;
    }
    zeile += '"';
  }
  return zeile;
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
        if (zeile[p] == '"') {
          // A doubled quote inside quotes yields one quote and the item goes on.
          if (p + 1 < n && zeile[p + 1] == '"') {
            item += '"';
            p += 2;
            continue;
          }
          ++p;
          break;
        }
        item += zeile[p++];
      }
    } else {
      while (p < n && zeile[p] != ',' && !IstLeerraum(zeile[p])) item += zeile[p++];
    }
    // An unquoted item stops at a comma or at whitespace, so "a b" reads as two items, just like
    // "a, b".
    items.push_back(std::move(item));
    ueberspringeLeerraum();
    // One comma, with whitespace on either side, ends the item; the next loop pass starts the next
    // one.
    if (p < n && zeile[p] == ',') {
      ++p;
      ueberspringeLeerraum();
    }
  }
  return items;
}
