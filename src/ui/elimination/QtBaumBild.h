#pragma once

#include <QPixmap>
#include <QRect>
#include <QSize>
#include <cstdint>
#include <vector>

// Where the tableaux of a bracket variant stand in its picture: one box per
// row of the variant, the quarter-final "H" ("FINALE") on top, the main
// bracket below it down to its first table, the repechage beneath in the
// order it is fenced. The tableau buttons lie on the boxes.
struct TDABildPlan {
  struct TKasten {
    char Buchstabe = 0;
    QRect Knopf;  // the button, in picture coordinates
  };
  // A feed of one row from another: the count and whether winners or losers.
  struct TPfeil {
    int Von = 0;  // index into Kaesten
    int Nach = 0;
    int Anzahl = 0;
    bool Sieger = true;
    int Bahn = 0;  // 0 straight between neighbours; else the lane left (losers) or right (winners)
  };
  QSize Groesse;
  std::vector<TKasten> Kaesten;
  std::vector<TPfeil> Pfeile;

  // The button of a letter; an empty rect for a letter the variant lacks.
  QRect Knopf(char buchstabe) const;
};

// The plan of a variant whose picture is at most `hoechstens` high; the
// boxes move closer together down to a floor that keeps arrows and marks
// readable. Empty for a DAArt without a bracket.
TDABildPlan DABildPlan(int32_t daArt, int hoechstens);

// The picture of the plan, transparent around the boxes, with a lime check
// mark above the left end of the button of every complete tableau. A null
// pixmap for an empty plan.
QPixmap DABaumBild(const TDABildPlan& plan, const std::vector<char>& komplett, qreal pixelVerhaeltnis = 1.0);
