/*
 * Renders the public pages: each table becomes an HTML section and a JSON object, and each gets a
 * fingerprint so that its version changes when its content does. A page is the shared style, a
 * frame (title, subtitle, navigation) and its tables' HTML, followed by a script that polls
 * version.json and swaps new content in. For pages published in parts, a table is rendered once
 * with its place cells cut out, and the places are put back as text. A table whose only change is
 * its places therefore keeps its part version. TeileJson lists the part versions and the places
 * for the script to fill in.
 */
#include "model/aushang/AushangSeite.h"

#include <algorithm>
#include <cstdio>

#include "model/print/DruckHtml.h"

namespace {

// One style for phone and projector: the tables scroll sideways inside their
// box on a narrow screen instead of making the whole page zoom out.
const char* const Stil = R"css(
*{box-sizing:border-box}
body{margin:0;font:16px/1.35 "DejaVu Sans",Arial,sans-serif;color:#111;background:#f4f5f7}
header{background:#1d3557;color:#fff;padding:10px 14px}
header h1{font-size:1.25em;margin:0}
header p{margin:2px 0 0;font-size:.9em;opacity:.85}
nav{display:flex;flex-wrap:wrap;gap:6px;padding:8px 10px;background:#e3e8f0}
nav a{color:#1d3557;text-decoration:none;padding:4px 8px;border-radius:4px;background:#fff}
main{padding:8px 10px 24px}
section{background:#fff;margin:0 0 14px;padding:8px;border-radius:6px;box-shadow:0 1px 2px #0002}
h2{font-size:1.05em;margin:2px 0 6px}
.box{overflow-x:auto}
table{border-collapse:collapse;font-size:.92em}
th,td{padding:4px 6px;border-bottom:1px solid #dde;text-align:left;white-space:nowrap}
th{background:#eef1f6;font-weight:600}
td.z,th.z{text-align:right}
tr.zone td{background:#e4f4e4}
.matrix td.v,.matrix td.d,.matrix td.x{text-align:center;width:2.2em;border:1px solid #ccd}
.matrix td.v{font-weight:700}
.matrix td.x{background:#666}
td.sieger{font-weight:700}
p.hinweis{color:#555;margin:4px 0}
@media(max-width:600px){body{font-size:15px}main{padding:6px 4px 20px}section{padding:6px 4px}
 table{font-size:.84em}th,td{padding:3px 4px}.matrix td:nth-child(2){white-space:normal;min-width:8em}}
@media(min-width:1200px){body{font-size:18px}}
body.gross{font-size:1.45vw;background:#0b1d33;color:#fff;overflow:hidden}
body.gross header{background:#0b1d33;padding:1vh 2vw}
body.gross header h1{font-size:1.6em}
body.gross main{padding:1vh 2vw}
body.gross section{display:none;background:#10294a;color:#fff;box-shadow:none}
body.gross section.an{display:block}
body.gross th{background:#1d3557;color:#fff}
body.gross td,body.gross th{border-color:#2b4a75;padding:.25em .6em}
body.gross tr.zone td{background:#1f5130}
body.gross .matrix td.x{background:#8899aa}
body.gross table{font-size:1em}
)css";

// Polls the version file and, when this page's version moved on, fetches the
// page and swaps its content in place: no blank page, the scroll stays. A
// page published in parts fetches only the tables whose version changed, and
// the whole page when its frame or number of tables did.
const char* const Skript = R"js(
(function(){
var b=document.body,name=b.dataset.seite,version=b.dataset.version,stand=(b.dataset.teile||"").split(" ");
function folien(){
 if(!b.classList.contains("gross"))return;
 var s=document.querySelectorAll("main section"),i=0;
 if(!s.length)return;
 clearInterval(window.folienTakt);
 s[0].classList.add("an");
 window.folienTakt=setInterval(function(){s[i].classList.remove("an");i=(i+1)%s.length;s[i].classList.add("an");},10000);
}
function holen(datei,art){
 return fetch(datei,{cache:"no-store"}).then(function(r){if(!r.ok)throw r.status;return art==="json"?r.json():r.text();});
}
function teil(t,w){return new DOMParser().parseFromString(t,"text/html").querySelector(w);}
function ganz(v){
 return holen(location.pathname).then(function(t){
  var neu=teil(t,"main");
  if(!neu)return;
  document.querySelector("main").replaceWith(neu);
  var d=teil(t,"body").dataset;
  b.dataset.rahmen=d.rahmen||"";
  stand=(d.teile||"").split(" ");
  version=v;
  folien();
 });
}
function teile(v){
 return holen(name+"-teile.json","json").then(function(l){
  var s=document.querySelectorAll("main>section");
  if(l.rahmen!==b.dataset.rahmen||s.length!==l.teile.length)return ganz(v);
  var neu=[];
  l.teile.forEach(function(t,i){
   if(stand[i]!==t)neu.push(holen(name+"-"+(i+1)+".html").then(function(x){
    var n=teil(x,"section");
    if(!n)throw 0;
    s[i].replaceWith(n);
    stand[i]=t;
   }));
  });
  return Promise.all(neu).then(function(){
   document.querySelectorAll("main>section").forEach(function(x,i){
    x.querySelectorAll("td.platz").forEach(function(z,j){z.textContent=(l.plaetze[i]||[])[j]||"";});
   });
   version=v;
  });
 });
}
function pruefen(){
 holen("version.json","json").then(function(v){
  if(!v[name]||v[name]===version)return;
  return b.dataset.teile?teile(v[name]):ganz(v[name]);
 }).catch(function(){}).finally(function(){setTimeout(pruefen,3000);});
}
folien();
setTimeout(pruefen,3000);
})();
)js";

// FNV-1a: a change of the content is all a version has to show.
struct TAbdruck {
  // Start value of the hash. Each byte is folded in by XOR and then a multiply, which wraps modulo
  // 2^64 as unsigned arithmetic does.
  uint64_t h = 1469598103934665603ull;
  void Byte(unsigned char b) {
    h ^= b;
    h *= 1099511628211ull;
  }
  void Bytes(std::string_view text) {
    for (char c : text) Byte(static_cast<unsigned char>(c));
  }
  // With a separator, so that "ab","c" and "a","bc" differ.
  TAbdruck& operator<<(std::string_view text) {
    Bytes(text);
    // Byte 0xff never occurs in valid UTF-8, so it cannot be confused with a byte of the texts.
    Byte(0xff);
    return *this;
  }
  std::string Text() const {
    char text[17];
    // Sixteen zero-padded lower-case hex digits plus the terminator fill the 17 bytes, so every
    // version has the same length.
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
  }
};

// One table as a section: its title if it has one, then either the hint paragraph when there are
// no rows (columns are then left out) or a sideways-scrolling box with the table. Every text goes
// through HtmlText.
std::string Tabelle(const TAushangTabelle& t) {
  std::string html = "<section>";
  if (!t.Titel.empty()) html += "<h2>" + HtmlText(t.Titel) + "</h2>";
  if (t.Zeilen.empty()) return html + "<p class=\"hinweis\">" + HtmlText(t.Hinweis) + "</p></section>";
  html += "<div class=\"box\"><table";
  if (!t.Art.empty()) html += " class=\"" + HtmlText(t.Art) + "\"";
  html += "><thead><tr>";
  for (const auto& s : t.Spalten) html += "<th>" + HtmlText(s) + "</th>";
  html += "</tr></thead><tbody>";
  for (size_t i = 0; i < t.Zeilen.size(); ++i) {
    // Markiert may be shorter than Zeilen; rows past its end are unmarked.
    html += i < t.Markiert.size() && t.Markiert[i] ? "<tr class=\"zone\">" : "<tr>";
    for (const auto& z : t.Zeilen[i]) {
      html += z.Art.empty() ? "<td>" : "<td class=\"" + HtmlText(z.Art) + "\">";
      // A cell's Art becomes its class, which the style and the script select on; a cell with a
      // link wraps its text in an anchor.
      html += z.Link.empty() ? HtmlText(z.Text) : "<a href=\"" + HtmlText(z.Link) + "\">" + HtmlText(z.Text) + "</a>";
      html += "</td>";
    }
    html += "</tr>";
  }
  return html + "</tbody></table></div></section>";
}

template <class T, class F>
std::string JsonListe(const std::vector<T>& liste, F element) {
  std::string json = "[";
  // A comma goes before every element but the first; an empty list gives [].
  for (size_t i = 0; i < liste.size(); ++i) json += (i ? "," : "") + element(liste[i]);
  return json + "]";
}

}  // namespace

std::string JsonText(std::string_view utf8) {
  std::string json = "\"";
  for (char c : utf8) {
    unsigned char b = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      json += '\\';
      json += c;
    } else if (b < 0x20 || c == '<' || c == '>' || c == '&') {
      char code[8];
      std::snprintf(code, sizeof code, "\\u%04x", b);
      json += code;
    } else {
      json += c;
    }
  }
  return json + "\"";
}

std::string Fingerabdruck(std::string_view inhalt) {
  TAbdruck a;
  a.Bytes(inhalt);
  return a.Text();
}

// Each field goes in with its separator. An empty text marks the end of the columns, and each row
// starts with + or - for its mark, so moving cells between rows or columns changes the version.
// With ohnePlaetze, place cells count as empty, so tables that differ only in their places share
// one version.
std::string TabellenVersion(const TAushangTabelle& t, bool ohnePlaetze) {
  TAbdruck a;
  a << t.Titel << t.Hinweis << t.Art;
  for (const auto& s : t.Spalten) a << s;
  a << "";
  for (size_t i = 0; i < t.Zeilen.size(); ++i) {
    a << (i < t.Markiert.size() && t.Markiert[i] ? "+" : "-");
    for (const auto& z : t.Zeilen[i]) a << (ohnePlaetze && z.Art == PlatzArt ? "" : z.Text) << z.Art << z.Link;
  }
  return a.Text();
}

// The JSON holds only the cell texts, not their Art or Link. The zone is the list of marked row
// indexes as bare numbers: for example, marks false, true, true give [1,2]. The last two members
// are left empty.
TTabellenStueck TabellenStueck(const TAushangTabelle& t) {
  std::vector<std::string> markiert;
  for (size_t i = 0; i < t.Markiert.size(); ++i)
    if (t.Markiert[i]) markiert.push_back(std::to_string(i));
  auto zelle = [](const TAushangZelle& z) { return JsonText(z.Text); };
  auto zeile = [&](const std::vector<TAushangZelle>& z) { return JsonListe(z, zelle); };
  std::string version = TabellenVersion(t);
  std::string json = "{\"titel\":" + JsonText(t.Titel) + ",\"spalten\":" + JsonListe(t.Spalten, JsonText) +
                     ",\"zeilen\":" + JsonListe(t.Zeilen, zeile) +
                     ",\"aufstiegszone\":" + JsonListe(markiert, [](const std::string& s) { return s; }) + "}";
  std::string html = Tabelle(t);
  return {std::move(version), std::move(html), std::move(json), {}, {}};
}

// Covers everything outside the tables. The script compares it with data-rahmen to choose between
// a partial and a full reload.
std::string RahmenVersion(const TAushangSeite& seite) {
  TAbdruck a;
  a << seite.Name << seite.Titel << seite.Untertitel << (seite.Grossbild ? "g" : "") << (seite.Teile ? "t" : "");
  for (const auto& l : seite.Navigation) a << l.Datei << l.Text;
  return a.Text();
}

// The frame version, then each table's version in order, so reordering the tables also changes the
// page version.
std::string SeitenVersion(const TAushangSeite& seite, const TStuecke& stuecke) {
  TAbdruck a;
  a << RahmenVersion(seite);
  for (const TTabellenStueck* s : stuecke) a << s->Version;
  return a.Text();
}

std::string SeiteHtml(const TAushangSeite& seite, const TStuecke& stuecke, const std::string& version,
                      const TStuecke& teile) {
  std::string html =
      "<!DOCTYPE html>\n<html lang=\"de\"><head><meta charset=\"utf-8\">"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"><title>" +
      HtmlText(seite.Titel) + "</title><style>" + Stil + "</style></head><body";
  if (seite.Grossbild) html += " class=\"gross\"";
  // The script compares data-version with this page's entry in version.json.
  html += " data-seite=\"" + HtmlText(seite.Name) + "\" data-version=\"" + HtmlText(version) + "\"";
  if (seite.Teile) {
    // The frame and part versions are hex digits only. data-teile lists the part versions in table
    // order, separated by spaces, and the script splits it into its stand.
    html += " data-rahmen=\"" + RahmenVersion(seite) + "\" data-teile=\"";
    for (size_t i = 0; i < teile.size(); ++i) (html += i ? " " : "") += teile[i]->Version;
    html += "\"";
  }
  html += "><header><h1>" + HtmlText(seite.Titel) + "</h1>";
  if (!seite.Untertitel.empty()) html += "<p>" + HtmlText(seite.Untertitel) + "</p>";
  html += "</header>";
  if (!seite.Navigation.empty()) {
    html += "<nav>";
    for (const auto& l : seite.Navigation) html += "<a href=\"" + HtmlText(l.Datei) + "\">" + HtmlText(l.Text) + "</a>";
    html += "</nav>";
  }
  // Reserves once for the frame, every table and the script, with a margin for the fixed tags, so
  // the appends below need no reallocation.
  size_t groesse = html.size() + 100 + std::char_traits<char>::length(Skript);
  for (const TTabellenStueck* s : stuecke) groesse += s->Html.size();
  html.reserve(groesse);
  html += "<main>";
  // An empty page still gets a main element, which the script's full reload looks for.
  if (stuecke.empty()) html += "<p class=\"hinweis\">Noch keine Daten.</p>";
  for (const TTabellenStueck* s : stuecke) html += s->Html;
  return html + "</main><script>" + Skript + "</script></body></html>";
}

// The tables' JSON is pasted in as it was rendered, under the same page version as the HTML.
std::string SeiteJson(const TAushangSeite& seite, const TStuecke& stuecke, const std::string& version) {
  std::string json = "{\"seite\":" + JsonText(seite.Name) + ",\"version\":" + JsonText(version) +
                     ",\"titel\":" + JsonText(seite.Titel) + ",\"untertitel\":" + JsonText(seite.Untertitel) +
                     ",\"tabellen\":[";
  for (size_t i = 0; i < stuecke.size(); ++i) (json += i ? "," : "") += stuecke[i]->Json;
  return json + "]}";
}

// Numbered from 1, so table 0 of page X is X-1, matching the script's name+"-"+(i+1).
std::string TeilName(const TAushangSeite& seite, size_t i) { return seite.Name + "-" + std::to_string(i + 1); }

// A copy with the text of every place cell emptied, used when the marks cannot be placed.
TAushangTabelle OhnePlaetze(const TAushangTabelle& t) {
  TAushangTabelle ohne = t;
  for (auto& zeile : ohne.Zeilen)
    for (auto& z : zeile)
      if (z.Art == PlatzArt) z.Text.clear();
  return ohne;
}

namespace {

// Stands for a place while the table renders; no text of the files holds it.
constexpr std::string_view Platzhalter = "\x01";
constexpr std::string_view JsonPlatzhalter = "\\u0001";

// Cuts every mark out of the text and notes where it stood.
std::vector<size_t> Ausschneiden(std::string& text, std::string_view marke) {
  std::vector<size_t> stellen;
  std::string ohne;
  ohne.reserve(text.size());
  size_t von = 0;
  // The search resumes just past each mark, so adjacent marks are each found.
  for (size_t p = text.find(marke); p != std::string::npos; p = text.find(marke, von)) {
    ohne.append(text, von, p - von);
    stellen.push_back(ohne.size());
    von = p + marke.size();
  }
  ohne.append(text, von);
  text = std::move(ohne);
  return stellen;
}

std::vector<std::string> Plaetze(const TAushangTabelle& t) {
  std::vector<std::string> plaetze;
  for (const auto& zeile : t.Zeilen)
    for (const auto& z : zeile)
      if (z.Art == PlatzArt) plaetze.push_back(z.Text);
  return plaetze;
}

// The inverse of Ausschneiden: werte[i] goes in at stellen[i], so there must be at least as many
// values as positions. Continuing the example, "ab" with {1,2} and values "1.", "2." gives
// "a1.b2.".
std::string Einsetzen(const std::string& text, const std::vector<size_t>& stellen,
                      const std::vector<std::string>& werte) {
  std::string mit;
  size_t groesse = text.size();
  for (const auto& w : werte) groesse += w.size();
  mit.reserve(groesse);
  size_t von = 0;
  for (size_t i = 0; i < stellen.size(); ++i) {
    mit.append(text, von, stellen[i] - von);
    mit += werte[i];
    von = stellen[i];
  }
  return mit.append(text, von);
}

}  // namespace

// Renders the table once with a mark in each place cell, then cuts the marks out of the HTML and
// the JSON and keeps their positions. The version ignores place texts, so the cache holds one such
// piece for all tables that differ only in their places.
TTabellenStueck StueckOhnePlaetze(const TAushangTabelle& t) {
  TAushangTabelle marken = t;
  for (auto& zeile : marken.Zeilen)
    for (auto& z : zeile)
      if (z.Art == PlatzArt) z.Text = Platzhalter;
  TTabellenStueck stueck = TabellenStueck(marken);
  stueck.Version = TabellenVersion(t, true);
  stueck.HtmlPlaetze = Ausschneiden(stueck.Html, Platzhalter);
  stueck.JsonPlaetze = Ausschneiden(stueck.Json, JsonPlatzhalter);
  // A mark in a text of its own would misplace them: then without any.
  const size_t plaetze = Plaetze(t).size();
  if (stueck.HtmlPlaetze.size() != plaetze || stueck.JsonPlaetze.size() != plaetze)
    return TabellenStueck(OhnePlaetze(t));
  return stueck;
}

// Builds the full table from the place-less piece by inserting the current places, escaped as each
// format needs, instead of rendering it again. If the counts do not match, as with a fallback
// piece that holds no positions, it renders the table in full.
TTabellenStueck PlaetzeEinsetzen(const TTabellenStueck& ohne, const TAushangTabelle& t) {
  const std::vector<std::string> plaetze = Plaetze(t);
  if (ohne.HtmlPlaetze.size() != plaetze.size() || ohne.JsonPlaetze.size() != plaetze.size())
    return TabellenStueck(t);
  std::vector<std::string> html, json;
  for (const auto& p : plaetze) {
    html.push_back(HtmlText(p));
    std::string j = JsonText(p);
    // Drops the quotes JsonText adds, because the place goes inside a JSON string that already has
    // its own quotes.
    json.push_back(j.substr(1, j.size() - 2));
  }
  // The full version, places included, unlike the version of the piece it is made from.
  return {TabellenVersion(t), Einsetzen(ohne.Html, ohne.HtmlPlaetze, html), Einsetzen(ohne.Json, ohne.JsonPlaetze, json),
          {}, {}};
}

// The file the script reads for a partial update: the frame version, each part's version and, for
// each table, its place texts in row order, which the script writes into that section's place
// cells. The places are indexed by seite.Tabellen, so they line up with the parts.
std::string TeileJson(const TAushangSeite& seite, const TStuecke& teile) {
  std::string json = "{\"rahmen\":" + JsonText(RahmenVersion(seite)) + ",\"teile\":[";
  for (size_t i = 0; i < teile.size(); ++i) (json += i ? "," : "") += JsonText(teile[i]->Version);
  json += "],\"plaetze\":[";
  for (size_t i = 0; i < seite.Tabellen.size(); ++i) {
    json += i ? ",[" : "[";
    const std::vector<std::string> plaetze = Plaetze(seite.Tabellen[i]);
    for (size_t j = 0; j < plaetze.size(); ++j) (json += j ? "," : "") += JsonText(plaetze[j]);
    json += "]";
  }
  return json + "]}";
}

// Splits each table with more than zeilen rows into pieces of at most zeilen rows; shorter tables
// pass unchanged. For example, 45 rows with zeilen 20 give rows 1–20, 21–40 and 41–45, each titled
// with its range. zeilen must be at least 1.
std::vector<TAushangTabelle> InStuecken(const std::vector<TAushangTabelle>& tabellen, size_t zeilen) {
  std::vector<TAushangTabelle> stuecke;
  for (const auto& t : tabellen) {
    if (t.Zeilen.size() <= zeilen) {
      stuecke.push_back(t);
      continue;
    }
    for (size_t von = 0; von < t.Zeilen.size(); von += zeilen) {
      size_t bis = std::min(t.Zeilen.size(), von + zeilen);
      // Title, columns, hint and Art carry over; rows and marks start empty and are filled below.
      TAushangTabelle s{t.Titel, t.Spalten, {}, {}, t.Hinweis, t.Art};
      s.Titel += " (" + std::to_string(von + 1) + "–" + std::to_string(bis) + ")";
      s.Zeilen.assign(t.Zeilen.begin() + long(von), t.Zeilen.begin() + long(bis));
      // Marks are re-indexed from 0 for the piece, and rows past the end of Markiert get false.
      for (size_t i = von; i < bis; ++i) s.Markiert.push_back(i < t.Markiert.size() && t.Markiert[i]);
      stuecke.push_back(std::move(s));
    }
  }
  return stuecke;
}
