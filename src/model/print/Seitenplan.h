#pragma once

#include <vector>

// Where each head, block and cutting line of a document goes, from the
// heights the renderer measured. Blocks are never split; a block taller than
// a page starts a page and runs on over the following ones.

struct TAbschnittMass {
  double Kopf = 0;  // 0: the section has no head
  std::vector<double> Bloecke;
  bool NeueSeite = false;
  bool Schnittlinien = false;
};

enum class TPlatzArt { Kopf, Block, Schnitt };

struct TPlatz {
  TPlatzArt Art = TPlatzArt::Block;
  int Abschnitt = 0;
  int Block = -1;  // -1 for heads and cutting lines
  int Seite = 0;   // from 0
  double Y = 0;    // top within the page body; the middle for a cutting line
};

struct TSeitenplan {
  int Seiten = 0;
  std::vector<TPlatz> Plaetze;
};

inline constexpr double AbschnittsAbstand = 14;  // between sections on one page
inline constexpr double SchnittAbstand = 30;     // room of a cutting line between two blocks

TSeitenplan SeitenPlanen(const std::vector<TAbschnittMass>& abschnitte, double seitenHoehe);
