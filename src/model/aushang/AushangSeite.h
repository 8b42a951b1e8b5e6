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
  // "sieger" the winner of a bout, PlatzArt a place in the pass; empty for
  // plain cells.
  std::string Art;
  std::string Link;  // a page of the folder the text leads to
};

// A place that moves with results elsewhere: the table files of a page with
// Teile leave it empty, its list of versions carries it.
inline constexpr const char* PlatzArt = "platz";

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
  // Each table is also published on its own ("<Name>-<i>.html", listed in
  // "<Name>-teile.json" with the places of its PlatzArt cells): the page
  // script fetches only the tables that changed.
  bool Teile = false;
};

// One table rendered, named by its content: a table that stays the same is
// not rendered again.
struct TTabellenStueck {
  std::string Version;  // fingerprint of the table's content
  std::string Html;     // the section
  std::string Json;
  // Of a table rendered without its places: where they go in Html and Json.
  std::vector<size_t> HtmlPlaetze, JsonPlaetze;
};

// UTF-8 text as a JSON string literal with its quotes; "<" is escaped too, so
// the text stays harmless when a page embeds it.
std::string JsonText(std::string_view utf8);

// The fingerprint of a table's content, cheaper than rendering it; with
// `ohnePlaetze` that of OhnePlaetze(t).
std::string TabellenVersion(const TAushangTabelle& t, bool ohnePlaetze = false);
TTabellenStueck TabellenStueck(const TAushangTabelle& t);
// The table as its file holds it: the places left empty.
TAushangTabelle OhnePlaetze(const TAushangTabelle& t);
// TabellenStueck(OhnePlaetze(t)), noting where the places go; and the whole
// table from it, the places put in, which spares rendering the table again
// when only its places moved.
TTabellenStueck StueckOhnePlaetze(const TAushangTabelle& t);
TTabellenStueck PlaetzeEinsetzen(const TTabellenStueck& ohne, const TAushangTabelle& t);
// Everything of a page around its tables: a new one has a page script reload the whole page.
std::string RahmenVersion(const TAushangSeite& seite);
using TStuecke = std::vector<const TTabellenStueck*>;
// The page's version, from its frame and its tables' versions.
std::string SeitenVersion(const TAushangSeite& seite, const TStuecke& stuecke);
// The complete page (without its final line break), with the style and the
// script that polls "version.json" and swaps in the new content when the
// version changes; a page with Teile names the versions of its table files.
std::string SeiteHtml(const TAushangSeite& seite, const TStuecke& stuecke, const std::string& version,
                      const TStuecke& teile = {});
std::string SeiteJson(const TAushangSeite& seite, const TStuecke& stuecke, const std::string& version);
// The file name (without extension) of table i (0..) of a page with Teile,
// and the list of its tables' versions with the frame's.
std::string TeilName(const TAushangSeite& seite, size_t i);
std::string TeileJson(const TAushangSeite& seite, const TStuecke& teile);
std::string Fingerabdruck(std::string_view inhalt);
// Splits every table into tables of at most `zeilen` rows, for the big screen.
std::vector<TAushangTabelle> InStuecken(const std::vector<TAushangTabelle>& tabellen, size_t zeilen);
