/*
 * Plans the pages from measured heights: sections are laid top to bottom, and each head, cutting
 * line and block gets a page and a y position. Running state is the page number, the y offset
 * within it and whether the page is still empty. A page break comes only before a block that does
 * not fit on a non-empty page, so a block is never split.
 */
#include "model/print/Seitenplan.h"

#include <cstddef>

TSeitenplan SeitenPlanen(const std::vector<TAbschnittMass>& abschnitte, double seitenHoehe) {
  TSeitenplan plan;
  int seite = 0;
  double y = 0;
  bool leer = true;
  auto neueSeite = [&] {
    ++seite;
    y = 0;
    leer = true;
  };
  for (size_t a = 0; a < abschnitte.size(); ++a) {
    const TAbschnittMass& abschnitt = abschnitte[a];
    // A section without blocks takes no room, not even for its head or spacing.
    if (abschnitt.Bloecke.empty()) continue;
    // Spacing or a forced page applies only after something is already placed, so the document
    // never opens with an empty page.
    if (!leer) {
      if (abschnitt.NeueSeite)
        neueSeite();
      else
        y += AbschnittsAbstand;
    }
    bool vorgaengerAufSeite = false;
    for (size_t b = 0; b < abschnitt.Bloecke.size(); ++b) {
      double hoehe = abschnitt.Bloecke[b];
      // The cutting line goes only between two blocks on the same page, never above the first
      // block on a page.
      double luecke = abschnitt.Schnittlinien && vorgaengerAufSeite ? SchnittAbstand : 0;
      // The head goes above the section's first block on every page.
      double kopf = vorgaengerAufSeite ? 0 : abschnitt.Kopf;
      // Example: with seitenHoehe 100, y at 60, no gap and a block 50 high, 60+50 exceeds 100, so
      // a new page starts, the gap is dropped and the head repeats.
      if (!leer && y + luecke + kopf + hoehe > seitenHoehe) {
        neueSeite();
        luecke = 0;
        kopf = abschnitt.Kopf;
      }
      if (kopf > 0) {
        plan.Plaetze.push_back({TPlatzArt::Kopf, int(a), -1, seite, y});
        y += kopf;
      }
      if (luecke > 0) {
        plan.Plaetze.push_back({TPlatzArt::Schnitt, int(a), -1, seite, y + luecke / 2});
        y += luecke;
      }
      plan.Plaetze.push_back({TPlatzArt::Block, int(a), int(b), seite, y});
      y += hoehe;
      leer = false;
      vorgaengerAufSeite = true;
      // A block taller than a page runs on: starting at y 0, a block 250 high on pages 100 high
      // advances the page by two and leaves y at 50.
      while (y > seitenHoehe) {
        ++seite;
        y -= seitenHoehe;
      }
    }
  }
  // No placed item means zero pages; otherwise the count runs from page 0.
  plan.Seiten = plan.Plaetze.empty() ? 0 : seite + 1;
  return plan;
}
