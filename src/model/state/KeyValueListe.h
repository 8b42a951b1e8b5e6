#pragma once

#include <string>
#include <string_view>
#include <vector>

// Ordered key=value lines. Keys match without regard to letter case; writing
// an empty value removes the line, so a key is never stored empty. A key or
// value holding a control character is refused: it would break the line.
class TKeyValueListe {
 public:
  std::vector<std::string> Zeilen;

  std::string Lesen(std::string_view key) const;
  bool Schreiben(std::string_view key, std::string_view value);
  void Leeren() { Zeilen.clear(); }
  size_t Anzahl() const { return Zeilen.size(); }

  // Key and value of line i; lines without "=" have an empty key that never matches.
  static std::string_view KeyVon(std::string_view zeile);
  static std::string_view WertVon(std::string_view zeile);

 private:
  long Suche(std::string_view key) const;
};
