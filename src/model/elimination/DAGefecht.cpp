/*
 * Reads and builds the bout lines of the bracket file: a line splits into four fields, and the
 * builders join fencers and results with "|", the full form ending each field with a separator and
 * the swap form leaving the last one off. Results are checked by form alone, a letter and two
 * digits, and a bout counts as decided only when both fencers are known and the two letters
 * differ.
 */
#include "model/elimination/DAGefecht.h"

#include "model/state/Texte.h"

TDAGefecht DAGefechtLesen(std::string_view wert) {
  return {TeilFeld(wert, 1), TeilFeld(wert, 2), TeilFeld(wert, 3), TeilFeld(wert, 4)};
}

static bool Ziffer(char c) { return c >= '0' && c <= '9'; }

bool DAErgebnisForm(std::string_view ergebnis) {
  return ergebnis.size() == 3 && (ergebnis[0] == 'V' || ergebnis[0] == 'D') && Ziffer(ergebnis[1]) &&
         Ziffer(ergebnis[2]);
}

bool IstFechter(std::string_view id) { return !id.empty() && id != Kampflos; }

bool TDAGefecht::Entschieden() const {
  return !Fechter1.empty() && !Fechter2.empty() && DAErgebnisForm(Ergebnis1) && DAErgebnisForm(Ergebnis2) &&
         Ergebnis1[0] != Ergebnis2[0];
}

// Anything but a leading "V" in result 1, an empty result included, makes fencer 2 the winner, so
// an undecided bout names fencer 2 here and fencer 1 as loser.
const std::string& TDAGefecht::Sieger() const {
  return !Ergebnis1.empty() && Ergebnis1[0] == 'V' ? Fechter1 : Fechter2;
}

const std::string& TDAGefecht::Verlierer() const {
  return !Ergebnis1.empty() && Ergebnis1[0] == 'V' ? Fechter2 : Fechter1;
}

// Touches below 10 get a leading zero: ('V', 5) gives "V05" and ('D', 12) gives "D12"; only 0 to
// 99 give two digits.
std::string DAErgebnisText(char buchstabe, int treffer) {
  std::string text(1, buchstabe);
  if (treffer < 10) text += '0';
  return text + std::to_string(treffer);
}

// Example: ("17", "0", 5) gives "17|0|V05|D00|"; ("0", "17", 5) gives "0|17|D00|V05|".
std::string DAWertKampflos(std::string_view fechter1, std::string_view fechter2, int treffer) {
  if (fechter1 != Kampflos && fechter2 != Kampflos) return {};
  const bool ersterGewinnt = fechter2 == Kampflos;
  const std::string sieger = DAErgebnisText('V', treffer), verlierer = DAErgebnisText('D', 0);
  return DAWertErgebnis(fechter1, fechter2, ersterGewinnt ? sieger : verlierer, ersterGewinnt ? verlierer : sieger);
}

std::string DAWertTausch(std::string_view fechter1, std::string_view fechter2) {
  std::string wert;
  wert.reserve(fechter1.size() + fechter2.size() + 1);
  wert.append(fechter1).append(1, '|').append(fechter2);
  return wert;
}

std::string DAWertFechter(std::string_view fechter1, std::string_view fechter2) {
  return DAWertTausch(fechter1, fechter2) + "|";
}

std::string DAWertErgebnis(std::string_view fechter1, std::string_view fechter2, std::string_view ergebnis1,
                           std::string_view ergebnis2) {
  std::string wert = DAWertFechter(fechter1, fechter2);
  wert.append(ergebnis1).append(1, '|').append(ergebnis2).append(1, '|');
  return wert;
}
