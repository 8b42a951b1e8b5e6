/*
 * Builds the certificate document. UrkundenDokument starts from the common print frame and
 * collects the final-standing rows placed 1 to 8. Each of those rows gets its own section that
 * starts a page and holds one HTML block from Urkunde. Urkunde takes the tournament names and
 * place from the state, and the competition and weapon texts from the frame, so the frame must
 * exist before any certificate is built. When no one is placed yet, the document carries only a
 * hint.
 */
#include "model/print/DruckUrkunden.h"

#include <algorithm>
#include <vector>

#include "model/lesen/Lesemodell.h"
#include "model/print/DruckHtml.h"
#include "model/state/Zustand.h"

namespace {

std::string Mitte(const std::string& html, const std::string& stil) {
  return "<p align=\"center\" style=\"" + stil + "\">" + html + "</p>";
}

std::string Urkunde(const TZustand& z, const TDruckDokument& rahmen, const TLeseZeile& t) {
  std::string name = HtmlAnsi(t.Name(TNamenForm::VornameZuerst));
  std::string herkunft = HtmlAnsi(t.Verein);
  std::string nation = HtmlAnsi(t.Nation);
  // A nation alone stands bare, and after a club it goes in brackets: club "TV Nord" with nation
  // "GER" gives "TV Nord (GER)", while an empty club gives just "GER".
  if (!nation.empty()) herkunft += herkunft.empty() ? nation : " (" + nation + ")";
  std::string html = Mitte("URKUNDE", "font-size:36pt; font-weight:bold; letter-spacing:6px; margin-top:70px");
  html += Mitte(HtmlAnsi(z.TurnPara.Name1), "font-size:16pt; font-weight:bold; margin-top:40px");
  html += Mitte(HtmlAnsi(z.TurnPara.Name2), "font-size:12pt");
  html += Mitte("Im Wettbewerb", "font-size:12pt; margin-top:80px");
  html += Mitte(HtmlText(rahmen.Wettbewerb), "font-size:18pt; font-weight:bold");
  // The weapon line is left out when the frame has no weapon text.
  if (!rahmen.Waffe.empty()) html += Mitte(HtmlText(rahmen.Waffe), "font-size:14pt");
  html += Mitte("belegte", "font-size:12pt; margin-top:60px");
  html += Mitte(name, "font-size:24pt; font-weight:bold; margin-top:10px");
  if (!herkunft.empty()) html += Mitte(herkunft, "font-size:14pt");
  html += Mitte("den", "font-size:12pt; margin-top:50px");
  // The place is printed as a plain number: EndPlatz 3 gives "3. Platz".
  html += Mitte(std::to_string(t.EndPlatz) + ". Platz", "font-size:40pt; font-weight:bold; margin-top:10px");
  // The place of the tournament sits bottom left, and a signature line sits bottom right above
  // "Turnierleitung".
  html +=
      "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"4\" style=\"margin-top:160px\"><tr>"
      "<td width=\"45%\" valign=\"bottom\" style=\"font-size:12pt\">" +
      HtmlAnsi(z.TurnPara.Ort) +
      "</td><td width=\"10%\"></td>"
      "<td width=\"45%\" style=\"border-bottom:1px solid black\">&nbsp;<br>&nbsp;</td></tr>"
      "<tr><td></td><td></td><td align=\"center\">Turnierleitung</td></tr></table>";
  return html;
}

}  // namespace

TDruckDokument UrkundenDokument(const TZustand& z) {
  TDruckDokument d = DruckRahmen(z, "Urkunden");
  d.OhneRahmen = true;
  std::vector<const TLeseZeile*> geehrt;
  // Rows keep the order Endstand gives them, and several rows sharing a place each get a page.
  for (const TLeseZeile* t : Lesemodell(z).Endstand())
    if (t->EndPlatz <= 8) geehrt.push_back(t);
  if (geehrt.empty()) {
    d.Hinweis = "Es hat noch kein Fechter einen Platz von 1 bis 8.";
    return d;
  }
  for (const TLeseZeile* t : geehrt) {
    TDruckAbschnitt seite;
    // Every certificate asks for a new page, but the planner starts one only when something
    // already stands on the current page, so the first certificate opens no blank page.
    seite.NeueSeite = true;
    seite.Bloecke.push_back(Urkunde(z, d, *t));
    d.Abschnitte.push_back(std::move(seite));
  }
  return d;
}
