/*
 * Reads and writes a single result as a letter with two digits, builds bouts in the three line
 * forms of "DA.txt", and decides winner and loser. Bouts against a bye are given results as if
 * typed, with the bye always losing.
 */
#include "model/state/DAGefecht.h"

#include <utility>

namespace {

bool Ziffer(char c) { return c >= '0' && c <= '9'; }

// Two digits at most: a larger figure is written, yet it never reads back as a result.
bool InBereich(const TDAErgebnis& e) {
  return (e.Buchstabe == 'V' || e.Buchstabe == 'D') && e.Treffer >= 0 && e.Treffer <= 99;
}

}  // namespace

bool IstFechter(std::string_view id) { return !id.empty() && id != Kampflos; }

std::optional<TDAErgebnis> DAErgebnisLesen(std::string_view text) {
  if (text.size() != 3 || (text[0] != 'V' && text[0] != 'D') || !Ziffer(text[1]) || !Ziffer(text[2]))
    return std::nullopt;
  // "V05" reads as letter V with 5 touches; "V5" and "V123" read as nothing.
  return TDAErgebnis{text[0], (text[1] - '0') * 10 + (text[2] - '0')};
}

std::string DAErgebnisText(const TDAErgebnis& ergebnis) {
  if (!ergebnis.Vorhanden()) return {};
  std::string text(1, ergebnis.Buchstabe);
  // Touches are padded to two digits: 5 gives "V05", while 123 gives "V123", which DAErgebnisLesen
  // does not read back.
  if (ergebnis.Treffer < 10) text += '0';
  return text + std::to_string(ergebnis.Treffer);
}

TDAGefecht TDAGefecht::Getauscht(std::string fechter1, std::string fechter2) {
  return {std::move(fechter1), std::move(fechter2), {}, {}, TForm::Paar};
}

TDAGefecht TDAGefecht::Besetzt(std::string fechter1, std::string fechter2) {
  return {std::move(fechter1), std::move(fechter2), {}, {}, TForm::Fechter};
}

TDAGefecht TDAGefecht::MitErgebnissen(std::string fechter1, std::string fechter2, TDAErgebnis ergebnis1,
                                      TDAErgebnis ergebnis2) {
  return {std::move(fechter1), std::move(fechter2), ergebnis1, ergebnis2, TForm::Ergebnisse};
}

std::optional<TDAGefecht> TDAGefecht::KampflosEntschieden(const std::string& fechter1, const std::string& fechter2,
                                                          int treffer) {
  // A bout without a bye is left to be fought.
  if (fechter1 != Kampflos && fechter2 != Kampflos) return std::nullopt;
  // With two byes, fencer 2 is Kampflos as well, so fencer 1 gets the win.
  const bool ersterGewinnt = fechter2 == Kampflos;
  const TDAErgebnis sieg{'V', treffer}, niederlage{'D', 0};
  return MitErgebnissen(fechter1, fechter2, ersterGewinnt ? sieg : niederlage, ersterGewinnt ? niederlage : sieg);
}

bool TDAGefecht::Entschieden() const {
  // Equal letters or a missing result on either side leave the bout undecided.
  return !Fechter1.empty() && !Fechter2.empty() && InBereich(Ergebnis1) && InBereich(Ergebnis2) &&
         Ergebnis1.Buchstabe != Ergebnis2.Buchstabe;
}

// Only result 1 is read, so the answer means something only for a decided bout.
const std::string& TDAGefecht::Sieger() const { return Ergebnis1.Buchstabe == 'V' ? Fechter1 : Fechter2; }

const std::string& TDAGefecht::Verlierer() const { return Ergebnis1.Buchstabe == 'V' ? Fechter2 : Fechter1; }
