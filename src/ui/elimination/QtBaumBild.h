#pragma once

#include <QPixmap>
#include <QString>
#include <cstdint>
#include <vector>

// Top of the tableau button of a letter ("H" is "FINALE") over the bracket
// picture; -1 for a letter without a button.
int DAKnopfOben(char buchstabe);

// Resource name of the picture of a bracket variant: "DA16", "DA16H",
// "DA32" or "DA32H"; empty for any other DAArt.
QString DABildName(int32_t daArt);

// The picture of the variant at its own size, transparent where it is white,
// with a lime check mark above the left end of the button of every complete
// tableau. A null pixmap for a DAArt without a picture.
QPixmap DABaumBild(int32_t daArt, const std::vector<char>& komplett, qreal pixelVerhaeltnis = 1.0);
