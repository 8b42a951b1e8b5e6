#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// One row of a bracket variant, in the order the rows are copied into the
// tableau array.
struct TDAZeile {
  char Buchstabe = 0;
  bool Paarweise = false;
  uint8_t QuelleA = 0;
  uint16_t AnzahlA = 0;
  bool SiegerA = false;
  uint8_t QuelleB = 0;
  uint16_t AnzahlB = 0;
  bool SiegerB = false;
  uint16_t AbPlatz = 0;
};

// Columns: letter, pairwise, source A, count A, winners of A (else losers),
// source B, count B, winners of B, first place of the losers.
// A pairwise row keeps the bracket's feeds; a seeded row sorts its entrants by
// source and DA seeding rank and pairs them by the seed table. Every seeded
// row, the quarter-final "H" of a repechage included, exchanges a bout that
// repeats an earlier one with its mirror bout where that mends it.
// 16 fencers without repechage.
inline constexpr std::array<TDAZeile, 2> DAVariante2{{
    {'B', false, 0, 16, true, 0, 0, true, 9},
    {'H', true, 1, 8, true, 0, 0, true, 5},
}};

// 16 fencers with repechage.
inline constexpr std::array<TDAZeile, 5> DAVariante3{{
    {'B', false, 0, 16, true, 0, 0, true, 0},
    {'F', true, 1, 8, false, 0, 0, true, 13},
    {'C', true, 1, 8, true, 0, 0, true, 0},
    {'G', false, 3, 4, false, 2, 4, true, 9},
    {'H', false, 3, 4, true, 4, 4, true, 5},
}};

// 32 fencers without repechage.
inline constexpr std::array<TDAZeile, 3> DAVariante4{{
    {'A', false, 0, 32, true, 0, 0, true, 17},
    {'B', true, 1, 16, true, 0, 0, true, 9},
    {'H', true, 2, 8, true, 0, 0, true, 5},
}};

// 32 fencers with repechage.
inline constexpr std::array<TDAZeile, 8> DAVariante5{{
    {'A', false, 0, 32, true, 0, 0, true, 0},
    {'D', true, 1, 16, false, 0, 0, true, 25},
    {'B', true, 1, 16, true, 0, 0, true, 0},
    {'E', false, 3, 8, false, 2, 8, true, 17},
    {'C', true, 3, 8, true, 0, 0, true, 0},
    {'F', true, 4, 8, true, 0, 0, true, 13},
    {'G', false, 5, 4, false, 6, 4, true, 9},
    {'H', false, 5, 4, true, 7, 4, true, 5},
}};

// 64 fencers without repechage.
inline constexpr std::array<TDAZeile, 4> DAVariante64{{
    {'N', false, 0, 64, true, 0, 0, true, 33},
    {'A', true, 1, 32, true, 0, 0, true, 17},
    {'B', true, 2, 16, true, 0, 0, true, 9},
    {'H', true, 3, 8, true, 0, 0, true, 5},
}};

// 64 fencers with repechage down to the last eight: the pattern of 32 with
// repechage one level deeper. "O" pairs the losers of the 64, "P" meets its
// winners with the losers of the 32; from there on "D" to "G" run as in 32.
inline constexpr std::array<TDAZeile, 11> DAVariante64H{{
    {'N', false, 0, 64, true, 0, 0, true, 0},
    {'O', true, 1, 32, false, 0, 0, true, 49},
    {'A', true, 1, 32, true, 0, 0, true, 0},
    {'P', false, 3, 16, false, 2, 16, true, 33},
    {'B', true, 3, 16, true, 0, 0, true, 0},
    {'D', true, 4, 16, true, 0, 0, true, 25},
    {'E', false, 5, 8, false, 6, 8, true, 17},
    {'C', true, 5, 8, true, 0, 0, true, 0},
    {'F', true, 7, 8, true, 0, 0, true, 13},
    {'G', false, 8, 4, false, 9, 4, true, 9},
    {'H', false, 8, 4, true, 10, 4, true, 5},
}};

// 64 fencers with repechage up to the 32: every fencer has two lives until
// 32 remain ("O", "P"); the winners of "A" and "P" then fence a second round
// of 32 ("Q") and plain knock-out follows.
inline constexpr std::array<TDAZeile, 7> DAVariante64H32{{
    {'N', false, 0, 64, true, 0, 0, true, 0},
    {'O', true, 1, 32, false, 0, 0, true, 49},
    {'A', true, 1, 32, true, 0, 0, true, 0},
    {'P', false, 3, 16, false, 2, 16, true, 33},
    {'Q', false, 3, 16, true, 4, 16, true, 17},
    {'B', true, 5, 16, true, 0, 0, true, 9},
    {'H', true, 6, 8, true, 0, 0, true, 5},
}};

// 128 fencers without repechage.
inline constexpr std::array<TDAZeile, 5> DAVariante128{{
    {'M', false, 0, 128, true, 0, 0, true, 65},
    {'N', true, 1, 64, true, 0, 0, true, 33},
    {'A', true, 2, 32, true, 0, 0, true, 17},
    {'B', true, 3, 16, true, 0, 0, true, 9},
    {'H', true, 4, 8, true, 0, 0, true, 5},
}};

// 256 fencers without repechage.
inline constexpr std::array<TDAZeile, 6> DAVariante256{{
    {'L', false, 0, 256, true, 0, 0, true, 129},
    {'M', true, 1, 128, true, 0, 0, true, 65},
    {'N', true, 2, 64, true, 0, 0, true, 33},
    {'A', true, 3, 32, true, 0, 0, true, 17},
    {'B', true, 4, 16, true, 0, 0, true, 9},
    {'H', true, 5, 8, true, 0, 0, true, 5},
}};

// The bracket variants by DAArt: 2 and 3 are 16 without and with repechage,
// 4 and 5 the same for 32, 6 is 64, 7 64 with repechage to the last eight,
// 8 64 with repechage up to the 32, 9 is 128 and 10 is 256.
inline constexpr int32_t MaxDAArt = 10;
// The rows of a DAArt; empty for any other value.
std::span<const TDAZeile> DAVariante(int32_t daArt);
// The largest number of tableaux a variant has, the final tableaux included.
inline constexpr int MaxDATableaus = int(DAVariante64H.size()) + 3;
// The most bouts a bracket has (64 with repechage to the last eight).
inline constexpr int32_t MaxDAGefechte = 256;

// The final tableaux behind the last row n of a variant: the semi-finals "I"
// pairwise from n, the bout for third place "J" from their losers and the
// final "K" from their winners.
std::array<TDAZeile, 3> DAFinalZeilen(int n);

// The letters of the final tableaux: the quarter-final "H", the semi-finals
// "I", the bout for third place "J" and the final "K".
inline constexpr bool IstFinalBuchstabe(char buchstabe) { return buchstabe >= 'H' && buchstabe <= 'K'; }

// The letter of the tableau that bout n of the bracket belongs to: the rows
// of the variant in their order, then the semi-finals "I", the bout for third
// place "J" and the final "K". 0 for a number outside the bracket.
char DAGefechtBuchstabe(int32_t daArt, int32_t n);

// What a tableau letter of the variant daArt is to an office: a round of the
// repechage (which takes losers, or winners of a repechage round; Runde
// counts from 1) or a round of the main bracket with its fencers.
struct TDARundenArt {
  bool Gefunden = false;
  bool Hoffnungslauf = false;
  int Runde = 0;
  int Fechter = 0;
};
TDARundenArt DARundenArt(int32_t daArt, char buchstabe);
// "Viertelfinale", "Halbfinale", "Gefecht um Platz 3" and "Finale" for the
// letters H to K of the final; empty for any other letter.
std::string_view FinalRundenName(char buchstabe);
// The round of a tableau letter as views, prints and live pages name it:
// "Runde der letzten 16", "Hoffnungslauf, 2. Runde", "Halbfinale" …;
// "Direktausscheid" for a letter A to G the variant lacks, empty for any other.
std::string DARundenName(int32_t daArt, char buchstabe);
// A tableau in messages and the journal: the final view's rounds ("H" on) by
// their name, as that view shows no letters; the DA view's by its letter and
// round, "Tableau C (Runde der letzten 8)".
std::string DATableauText(int32_t daArt, char buchstabe);

// The standard bracket: bout e (from 1) of a seeded tableau of N fencers pairs
// seed T[e] with seed N + 1 - T[e]; the winners of bouts 2i - 1 and 2i meet
// as bout i of the table of N / 2 would pair them, so seeds 1 and 2 can only
// meet in the final. T of 2N is T of N with every t followed by t + N.
// The table of a tableau of n fencers (8, 16, …, 256); empty for any other size.
std::span<const uint16_t> SetzTabelle(int32_t n);
