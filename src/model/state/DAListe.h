#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/state/DAGefecht.h"

// One line of "DA.txt": "n=fencer 1|fencer 2|result 1|result 2|" or a
// shorter form of it (TDAGefecht::TForm).
struct TDAEintrag {
  int32_t Nummer = 0;  // the bout of the line; 0 for a line no bout is looked up by
  TDAGefecht Gefecht;  // as far as the line reads
  // The line as it was read when the bout would not give it back byte for
  // byte (an odd spelling, a damaged or an empty line); dropped once the bout is written.
  std::optional<std::string> Roh;
  // Not read in full: the key is no bout number, a result is not "V" or "D"
  // with two digits, or the line has more than four fields.
  bool Beschaedigt = false;

  bool operator==(const TDAEintrag&) const = default;
};

// The bouts of "DA.txt" keyed by bout number, in the order of the file. A
// number held by two lines is the first one's; the other stays as it is.
class TDAListe {
 public:
  // The bout with number n; the free bout when no line holds it.
  const TDAGefecht& Gefecht(int32_t n) const;
  // The line of bout n; nullptr when there is none.
  const TDAEintrag* Eintrag(int32_t n) const;
  // Bout n has a line holding more than the free bout.
  bool Angelegt(int32_t n) const;
  // Replaces the line of bout n or appends one. False, and nothing written,
  // for a number below 1 or a fencer holding a control character or "|":
  // it would break the line.
  bool Schreiben(int32_t n, TDAGefecht gefecht);
  void Leeren() { eintraege_.clear(); }
  size_t Anzahl() const { return eintraege_.size(); }
  const std::vector<TDAEintrag>& Eintraege() const { return eintraege_; }

  // The lines of "DA.txt" and back; every line read is written as it was.
  static TDAListe Lesen(const std::vector<std::string>& zeilen);
  std::vector<std::string> Zeilen() const;

  bool operator==(const TDAListe&) const = default;

 private:
  std::vector<TDAEintrag> eintraege_;
};

TDAEintrag DAZeileLesen(std::string_view zeile);
std::string DAZeileText(const TDAEintrag& eintrag);
