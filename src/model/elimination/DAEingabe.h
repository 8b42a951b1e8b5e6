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
// being typed and its partner in the same bout, the chosen letter, the bouts
// touched since the entry began and the items as they were then.
class TDAEingabe {
 public:
  // Why the pair of a bout cannot be confirmed.
  enum class TFehler {
    Keiner,
    Unvollstaendig,
    ZweiSieger,
    ZweiVerlierer,
    ZuVieleTreffer,
    SiegerWeniger,
    KampflosSieg,
    OhneFechter
  };

  int Treffer = 5;

  bool Laeuft() const { return liste_ >= 0; }
  // The view's own number of the list being edited; -1 without an entry.
  int Liste() const { return liste_; }
  const std::vector<std::string>& Ergebnisse() const { return ergebnisse_; }
  int Gefechte() const { return int(ergebnisse_.size() / 2); }
  // -1 until an item has been chosen.
  int Aktuell() const { return aktuell_; }
  int Partner() const { return aktuell_ < 0 ? -1 : aktuell_ ^ 1; }
  char Buchstabe() const { return buchstabe_; }
  // Some bout was touched since the entry began, and every touched bout holds
  // a complete and possible pair; never while a simulation fills the list.
  bool OkErlaubt() const;
  bool Beruehrt(int gefecht) const;
  // Some bout was touched since the entry began.
  bool Beruehrt() const;

  // fechter: the IDs beside the items, so that a bye ("0") is known; may be empty.
  void Beginnen(int liste, std::vector<std::string> ergebnisse, std::vector<std::string> fechter = {});
  // Makes any item of the list current (the letter is released); false
  // without an entry or for an item outside the list.
  bool Waehlen(int item);
  // Tab and the arrow keys: fencer 1 of the next (+1) or previous (-1) bout,
  // around the end of the list.
  void GefechtWechseln(int richtung);
  // "V" or "D": the current item holds the letter alone until the touches follow.
  void BuchstabeWaehlen(char buchstabe);
  // A touch button; nothing without a letter. The item gets letter and
  // touches and the entry moves on to the next item (fencer 2 of the bout,
  // then fencer 1 of the next one), or to the partner when the pair now
  // contradicts itself.
  bool TrefferWaehlen(int treffer);
  // A typed character: "V" or "+" and "D" or "-" choose the letter, digits
  // give the touches. A digit that can start a number up to Treffer waits
  // for a second one ("V", "1", "5" is V15); anything else completes it.
  // False for a character that means nothing here.
  bool Taste(char zeichen);
  // A single digit still waiting for a second one becomes the touches.
  void ZifferAbschliessen();

  // The pair of a bout (by its place in the list) is right when both are
  // empty, or one "V" and one "D" with two digits each, neither above
  // Treffer, the winner with at least the loser's touches, and no bye
  // winning against a fencer. A bout whose fencers are not yet known takes
  // no result at all.
  TFehler Fehler(int gefecht) const;
  // A touched bout whose pair contradicts itself, not merely unfinished: shown in red.
  bool Unmoeglich(int gefecht) const;
  // The first touched bout whose pair blocks OK (impossible ones only, or
  // also incomplete ones), -1 when none.
  int ErsterFehler(bool auchUnvollstaendige) const;
  // The reason in words, for the operator.
  std::string FehlerText(TFehler fehler) const;

  // A simulation gives every bout with two fencers a random result, from the
  // top, a fencer always beating a bye; one bout per step, so that the view
  // can let the list fill visibly.
  void SimulationBeginnen();
  // Sets the next bout; false with none left or once the entry that began
  // the simulation has ended.
  bool SimulationsSchritt(const TZufall& zufall);
  // Ends the entry with the items as typed.
  std::vector<std::string> Beenden();
  // Ends the entry with the items as they were when it began.
  std::vector<std::string> Abbrechen();

 private:
  const std::string& Text(int item) const;
  bool IstKampflos(int item) const;
  bool OhneFechter(int gefecht) const;
  bool Simuliert() const { return simLauf_ && *simLauf_ == lauf_; }
  void Beruehren(int item);
  void Ende();

  std::vector<std::string> ergebnisse_;
  std::vector<std::string> sicherung_;
  std::vector<std::string> fechter_;
  std::vector<bool> beruehrt_;  // by bout
  int liste_ = -1;
  int aktuell_ = -1;
  char buchstabe_ = 0;
  int ziffer_ = -1;                  // a typed first digit waiting for the second
  unsigned lauf_ = 0;                // counts entries, so a simulation notices that its entry is over
  std::optional<unsigned> simLauf_;  // the entry a simulation fills
  size_t simItem_ = 0;               // first item of the bout the next step sets
};
