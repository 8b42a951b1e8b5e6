#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/pools/ErgebnisEingabe.h"

// A random bout result for bouts to `treffer` touches: the winner's text
// ("V" and his touches, at least six unless the bouts go to fewer) and the
// loser's ("D" and from 0 up to the winner's touches).
std::pair<std::string, std::string> ZufallsErgebnis(const TZufall& zufall, int treffer);

// Typing the results of one result list of a bracket view, without the
// window: the list's items (two per bout, fencer 1 then fencer 2), the item
// being typed and its partner in the same bout, the chosen letter and the
// items as they were when the entry began.
class TDAEingabe {
 public:
  int Treffer = 5;

  bool Laeuft() const { return liste_ >= 0; }
  // The view's own number of the list being edited; -1 without an entry.
  int Liste() const { return liste_; }
  const std::vector<std::string>& Ergebnisse() const { return ergebnisse_; }
  // -1 until an item has been chosen.
  int Aktuell() const { return aktuell_; }
  int Partner() const { return aktuell_ < 0 ? -1 : aktuell_ ^ 1; }
  char Buchstabe() const { return buchstabe_; }
  bool OkErlaubt() const { return ok_; }

  // fechter: the IDs beside the items, so that a bye ("0") is known; may be empty.
  void Beginnen(int liste, std::vector<std::string> ergebnisse, std::vector<std::string> fechter = {});
  // Within the current bout always; to another bout only when the current pair is valid.
  bool Wechselbar(int item) const;
  // Makes the item current (the letter is released); false when it may not be chosen.
  bool Waehlen(int item);
  // "V" or "D": the current item holds the letter alone until the touches follow.
  void BuchstabeWaehlen(char buchstabe);
  // A touch button; nothing without a letter. The item gets letter and
  // touches, OK follows the validity of the pair, and the entry moves on to
  // the partner.
  bool TrefferWaehlen(int treffer);
  // The current pair: both empty, or one "V" and one "D" with two digits each,
  // neither above Treffer, the winner with at least the loser's touches, and
  // no bye winning against a fencer.
  bool ErgebnisGueltig() const;
  // The current pair lets a bye beat a fencer, who would be out without a bout.
  bool KampflosSiegt() const;
  // One of the current pair has more touches than the bouts go to.
  bool ZuVieleTreffer() const;
  // A simulation gives every bout a random result, from the top, a fencer
  // always beating a bye; one bout per step, so that the view can let the
  // list fill visibly.
  void SimulationBeginnen();
  // Sets the next bout; false with none left (then OK is allowed) or once
  // the entry that began the simulation has ended.
  bool SimulationsSchritt(const TZufall& zufall);
  // Ends the entry with the items as typed.
  std::vector<std::string> Beenden();
  // Ends the entry with the items as they were when it began.
  std::vector<std::string> Abbrechen();

 private:
  const std::string& Text(int item) const;
  bool IstKampflos(int item) const;
  void Ende();

  std::vector<std::string> ergebnisse_;
  std::vector<std::string> sicherung_;
  std::vector<std::string> fechter_;
  int liste_ = -1;
  int aktuell_ = -1;
  char buchstabe_ = 0;
  bool ok_ = false;
  unsigned lauf_ = 0;                // counts entries, so a simulation notices that its entry is over
  std::optional<unsigned> simLauf_;  // the entry a simulation fills
  size_t simItem_ = 0;               // first item of the bout the next step sets
};
