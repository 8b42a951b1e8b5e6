#pragma once

#include <string>
#include <string_view>

// One bout line of "DA.txt": the key is the bout number, the value
// "fencer 1|fencer 2|result 1|result 2|". A fencer "0" is a bye, an empty
// fencer is not yet known; a result is "V" or "D" and the touches in two digits.
struct TDAGefecht {
  std::string Fechter1;
  std::string Fechter2;
  std::string Ergebnis1;
  std::string Ergebnis2;

  // Both fencers known and both results well formed, one "V" and one "D".
  bool Entschieden() const;
  // Fencer 1 when result 1 begins with "V", otherwise fencer 2.
  const std::string& Sieger() const;
  const std::string& Verlierer() const;
};

inline constexpr std::string_view Kampflos = "0";    // the bye
inline constexpr std::string_view DAWertFrei = "|";  // tableau not ready

TDAGefecht DAGefechtLesen(std::string_view wert);
// "V" or "D" followed by exactly two digits.
bool DAErgebnisForm(std::string_view ergebnis);
// A real fencer: neither a bye nor unknown.
bool IstFechter(std::string_view id);

// A result as the keypad writes it: "V" or "D" and the touches in two digits.
std::string DAErgebnisText(char buchstabe, int treffer);
// The line of a bout against a bye, decided as the operator would type it:
// the fencer wins with the touches the bouts go to, the bye has none. Two
// byes: fencer 1 goes on. Empty when no bye takes part.
std::string DAWertKampflos(std::string_view fechter1, std::string_view fechter2, int treffer);

// The value forms of a bout line.
std::string DAWertFechter(std::string_view fechter1, std::string_view fechter2);
std::string DAWertTausch(std::string_view fechter1, std::string_view fechter2);
std::string DAWertErgebnis(std::string_view fechter1, std::string_view fechter2, std::string_view ergebnis1,
                           std::string_view ergebnis2);
