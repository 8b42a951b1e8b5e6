/*
 * Finds, reads and writes key=value lines. The first line whose key matches without regard to case
 * is the one read, replaced or removed.
 */
#include "model/state/KeyValueListe.h"

#include "model/state/Texte.h"

std::string_view TKeyValueListe::KeyVon(std::string_view zeile) {
  size_t pos = zeile.find('=');
  // Only the first "=" splits a line, so a value may hold "=": "a=b=c" gives key a and value b=c.
  return pos == std::string_view::npos ? std::string_view() : zeile.substr(0, pos);
}

std::string_view TKeyValueListe::WertVon(std::string_view zeile) {
  size_t pos = zeile.find('=');
  return pos == std::string_view::npos ? std::string_view() : zeile.substr(pos + 1);
}

long TKeyValueListe::Suche(std::string_view key) const {
  for (size_t i = 0; i < Zeilen.size(); ++i) {
    std::string_view zeile = Zeilen[i];
    // Lines without "=" are skipped, so they never match, not even the empty key.
    if (zeile.find('=') != std::string_view::npos && GleichOhneGross(KeyVon(zeile), key)) return long(i);
  }
  return -1;
}

std::string TKeyValueListe::Lesen(std::string_view key) const {
  long i = Suche(key);
  return i < 0 ? std::string() : std::string(WertVon(Zeilen[size_t(i)]));
}

bool TKeyValueListe::Schreiben(std::string_view key, std::string_view value) {
  if (HatSteuerzeichen(key) || HatSteuerzeichen(value)) return false;
  long i = Suche(key);
  if (value.empty()) {
    if (i >= 0) Zeilen.erase(Zeilen.begin() + i);
    return true;
  }
  std::string zeile = std::string(key) + "=" + std::string(value);
  if (i >= 0)
    Zeilen[size_t(i)] = std::move(zeile);
  else
    Zeilen.push_back(std::move(zeile));
  return true;
}
