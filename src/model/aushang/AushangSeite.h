#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A published page as data: its tables render to HTML for people and to JSON
// for anyone who builds on the results. Every text is UTF-8 and unescaped;
// escaping happens only when a page is rendered.

struct TAushangZelle {
  TAushangZelle() = default;
  TAushangZelle(std::string text, std::string art = {}, std::string link = {})
      : Text(std::move(text)), Art(std::move(art)), Link(std::move(link)) {}

  std::string Text;
  // CSS class of the cell: "v"/"d" result cells, "x" the matrix diagonal,
  // "sieger" the winner of a bout; empty for plain cells.
  std::string Art;
  std::string Link;  // a page of the folder the text leads to
};

struct TAushangTabelle {
  std::string Titel;
  std::vector<std::string> Spalten;
  std::vector<std::vector<TAushangZelle>> Zeilen;
  std::vector<bool> Markiert;  // per row: inside the promotion zone
  std::string Hinweis;         // shown when the table has no rows
  std::string Art;             // CSS class of the table ("matrix", "gefechte", …)
};

struct TAushangLink {
  std::string Datei;
  std::string Text;
};

struct TAushangSeite {
  std::string Name;  // file name without extension, also the key in the version file
  std::string Titel;
  std::string Untertitel;
  std::vector<TAushangLink> Navigation;
  std::vector<TAushangTabelle> Tabellen;
  // The big screen shows one table at a time, switching by itself.
  bool Grossbild = false;
};

// UTF-8 text as a JSON string literal with its quotes; "<" is escaped too, so
// the text stays harmless when a page embeds it.
std::string JsonText(std::string_view utf8);

// The part of the page that changes with the data; its fingerprint is the
// page's version.
std::string SeitenInhalt(const TAushangSeite& seite);
std::string Fingerabdruck(std::string_view inhalt);
// The complete page (without its final line break) around SeitenInhalt, with the style and the script that
// polls "version.json" and swaps in the new content when the version changes.
std::string SeiteHtml(const TAushangSeite& seite, const std::string& inhalt, const std::string& version);
std::string SeiteJson(const TAushangSeite& seite, const std::string& version);
// Splits every table into tables of at most `zeilen` rows, for the big screen.
std::vector<TAushangTabelle> InStuecken(const std::vector<TAushangTabelle>& tabellen, size_t zeilen);
