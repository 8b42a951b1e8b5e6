#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Building blocks of the printed documents' HTML.

// Windows-1252 data text as escaped HTML (UTF-8).
std::string HtmlAnsi(std::string_view ansi);
// UTF-8 text as escaped HTML, safe in text and in quoted attributes.
std::string HtmlText(std::string_view utf8);
// A number, or nothing for 0 (no start number, no ranking place).
std::string ZahlOderLeer(int32_t zahl);

struct TDruckSpalte {
  int Prozent;  // of the page width
  bool Rechts = false;
};

enum class TZeilenArt { Kopf, Normal, Hervorgehoben };

// One table row as a table of its own: rows of separate blocks line up
// because every column has a fixed share of the width. Cells are HTML.
std::string Tabellenzeile(const std::vector<TDruckSpalte>& spalten, const std::vector<std::string>& zellen,
                          TZeilenArt art = TZeilenArt::Normal);
// A paragraph; stil is CSS.
std::string Absatz(std::string_view html, std::string_view stil = {});
