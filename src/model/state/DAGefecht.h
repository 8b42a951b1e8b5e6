#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

inline constexpr std::string_view Kampflos = "0";  // the bye

// A real fencer: neither a bye nor unknown.
bool IstFechter(std::string_view id);

// One fencer's result: "V" (won) or "D" (lost) and his touches; none while
// the bout is open.
struct TDAErgebnis {
  char Buchstabe = 0;  // 'V' or 'D'; 0: none
  int Treffer = 0;

  bool Vorhanden() const { return Buchstabe != 0; }
  bool operator==(const TDAErgebnis&) const = default;
};

// "V" or "D" followed by exactly two digits, as a file and the keypad write
// it; nothing for any other text.
std::optional<TDAErgebnis> DAErgebnisLesen(std::string_view text);
// The letter and the touches in two digits ("V05"); empty for none.
std::string DAErgebnisText(const TDAErgebnis& ergebnis);

// One bout of the direct elimination. A fencer is a participant ID,
// Kampflos for the bye, or empty while not yet known.
struct TDAGefecht {
  // How the line of "DA.txt" spells the bout; a file is written back as it was read.
  enum class TForm : uint8_t {
    Paar,        // "a|b", as an exchange of fencers leaves it; "|" is the free bout
    Fechter,     // "a|b|"
    Ergebnisse,  // "a|b|V15|D10|", either result may be empty
  };

  std::string Fechter1;
  std::string Fechter2;
  TDAErgebnis Ergebnis1;  // kept in the form Ergebnisse only
  TDAErgebnis Ergebnis2;
  TForm Form = TForm::Paar;

  // The bout of a tableau that is not ready: no fencers.
  static TDAGefecht Frei() { return {}; }
  static TDAGefecht Getauscht(std::string fechter1, std::string fechter2);
  static TDAGefecht Besetzt(std::string fechter1, std::string fechter2);
  static TDAGefecht MitErgebnissen(std::string fechter1, std::string fechter2, TDAErgebnis ergebnis1,
                                   TDAErgebnis ergebnis2);
  // A bout against a bye, decided as the operator would type it: the fencer
  // wins with the touches the bouts go to, the bye has none. Two byes:
  // fencer 1 goes on. Nothing when no bye takes part.
  static std::optional<TDAGefecht> KampflosEntschieden(const std::string& fechter1, const std::string& fechter2,
                                                       int treffer);

  // Both fencers known and both results in range, one "V" and one "D".
  bool Entschieden() const;
  // Fencer 1 when result 1 is a "V", otherwise fencer 2.
  const std::string& Sieger() const;
  const std::string& Verlierer() const;

  bool operator==(const TDAGefecht&) const = default;
};
