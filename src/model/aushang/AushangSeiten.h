#pragma once

#include <string>
#include <vector>

#include "model/aushang/AushangSeite.h"

class TAushangLeser;

// What the overview says about one competition.
struct TAushangUebersicht {
  int Nr = 0;
  std::string Name;   // UTF-8
  std::string Stand;  // "Anmeldung", "2. Durchgang", "Direktausscheid", "Finale", "beendet"
  int Teilnehmer = 0;
  bool Begonnen = false;
};

// File names of competition n's pages, without extension, in navigation order.
std::string SeitenName(int n, const char* teil);

// The stage of the competition the reader holds.
std::string StandText(const TAushangLeser& leser);

// The pages of a competition in navigation order, also their index in WettbewerbsSeiten.
enum class TTeil { Teilnehmer, Pools, Rangliste, Setzliste, Tableaus, Finale };
constexpr int TeilAnzahl = 6;
TAushangSeite WettbewerbsSeite(const TAushangLeser& leser, int n, TTeil teil);

// Every page of the competition the reader holds: participants, pools,
// ranking, DA seeding list, bracket, final.
std::vector<TAushangSeite> WettbewerbsSeiten(const TAushangLeser& leser, int n);
TAushangUebersicht WettbewerbsUebersicht(const TAushangLeser& leser, int n);

// The start page: the tournament and its nine competitions.
TAushangSeite IndexSeite(const TAushangLeser& leser, const std::vector<TAushangUebersicht>& wettbewerbe);
// The projector page of competition n from its pages: pools, ranking and
// bracket, a screenful at a time.
TAushangSeite GrossbildSeite(const std::vector<TAushangSeite>& seiten, const TAushangUebersicht& wettbewerb);
