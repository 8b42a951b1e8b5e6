#pragma once

#include <cstdint>

class TZustand;
struct TTeiln;

// Deals the entries of SetzListe into the pools of TableauListe. The callers
// fill the list (AusTeilnehmern for pass 1, AusAufsteigern for later
// passes), the operator picks an option, Setzen replaces the pools.
class TSetzen {
 public:
  explicit TSetzen(TZustand& z) : z_(z) {}

  // Every participant, ranked ones by place, then the unranked, each by club.
  void AusTeilnehmern();
  // The first n rows of the ranking, by place.
  void AusAufsteigern(int n);
  bool ErsterDurchgang() const { return ersterDurchgang_; }

  // Seeds with the option at this position of SetzOptionen (an invalid
  // position means the first) and empties SetzListe. False, and nothing
  // changed, when there are fewer than two entries.
  bool Setzen(int option);

 private:
  TZustand& z_;
  bool ersterDurchgang_ = false;
};

// Club number of a participant: its club key as a number, 0 when it is
// empty, not a number or beyond the 16 bits the seeding key holds.
int32_t VereinNummer(const TTeiln& t);

// The steps of Setzen, on SetzListe in its current order and k pools.
// Serpentine deal: row 1 through pools 1..k, row 2 back, and so on.
void Verteile(TZustand& z, int k);
// Pass 1: unranked starters who meet a club-mate seeded above them in their
// pool give their seat to the next later starter without that conflict.
void TrenneVereine(TZustand& z, int k);
// Within each pool, club-mates stand together, by club number.
void NachVereinOrdnen(TZustand& z);
