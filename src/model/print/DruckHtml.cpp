/*
 * Turns text and table layouts into the HTML fragments that the printed documents are built from.
 * Text is escaped before it goes into a cell. A row becomes a one-row table whose columns have
 * fixed shares of the width, so rows built as separate blocks still line up when the print service
 * stacks them.
 */
#include "model/print/DruckHtml.h"

#include "model/state/Ansi.h"

std::string HtmlText(std::string_view utf8) {
  std::string html;
  // Room for the text plus a few escapes; if there are more, the string simply grows.
  html.reserve(utf8.size() + 8);
  // Works byte by byte: the five escaped characters are ASCII and never occur inside a UTF-8
  // multibyte sequence, so all other bytes pass through unchanged.
  for (char c : utf8) {
    switch (c) {
      case '&':
        html += "&amp;";
        break;
      case '<':
        html += "&lt;";
        break;
      case '>':
        html += "&gt;";
        break;
      case '"':
        html += "&quot;";
        break;
      case '\'':
        html += "&#39;";
        break;
      default:
        html += c;
    }
  }
  return html;
}

std::string HtmlAnsi(std::string_view ansi) { return HtmlText(AnsiNachUtf8(ansi)); }

std::string ZahlOderLeer(int32_t zahl) { return zahl == 0 ? std::string() : std::to_string(zahl); }

std::string Tabellenzeile(const std::vector<TDruckSpalte>& spalten, const std::vector<std::string>& zellen,
                          TZeilenArt art) {
  const char* stil = art == TZeilenArt::Kopf            ? "font-weight:bold; border-bottom:1px solid black;"
                     : art == TZeilenArt::Hervorgehoben ? "background-color:#dde6f7; border-bottom:1px solid #c0c0c0;"
                                                        : "border-bottom:1px solid #c0c0c0;";
  std::string html;
  html.reserve(120 + 110 * spalten.size());
  html += "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"3\" style=\"border-collapse:collapse\"><tr>";
  for (size_t i = 0; i < spalten.size(); ++i) {
    html += "<td width=\"" + std::to_string(spalten[i].Prozent) + "%\"";
    if (spalten[i].Rechts) html += " align=\"right\"";
    html += " style=\"";
    html += stil;
    // Heads and figures stay on one line; names and clubs may wrap, the row stays whole.
    if (art == TZeilenArt::Kopf || spalten[i].Rechts) html += " white-space:nowrap;";
    html += "\">";
    // Columns beyond the given cells stay empty, and cells beyond the columns are dropped.
    if (i < zellen.size()) html += zellen[i];
    html += "</td>";
  }
  return html + "</tr></table>";
}

std::string Absatz(std::string_view html, std::string_view stil) {
  std::string p = "<p";
  if (!stil.empty()) p += " style=\"" + std::string(stil) + "\"";
  // html goes in as it is, so callers escape plain text first, for example with HtmlText.
  return p + ">" + std::string(html) + "</p>";
}
