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
  uint8_t AnzahlA = 0;
  bool SiegerA = false;
  uint8_t QuelleB = 0;
  uint8_t AnzahlB = 0;
  bool SiegerB = false;
  uint8_t AbPlatz = 0;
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

// The rows of DAArt 2..5; empty for any other value.
std::span<const TDAZeile> DAVariante(int32_t daArt);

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

// Bout e (from 1) of a seeded tableau of N pairs seed T[e] with seed N + 1 - T[e].
inline constexpr std::array<uint8_t, 16> SetzTabelle32{1, 17, 9, 25, 5, 21, 13, 29, 3, 19, 11, 27, 7, 23, 15, 31};
inline constexpr std::array<uint8_t, 8> SetzTabelle16{1, 9, 5, 13, 3, 11, 7, 15};
inline constexpr std::array<uint8_t, 4> SetzTabelle8{1, 5, 3, 7};

// The seed table of a tableau of n fencers (32, 16 or 8); empty for any other size.
std::span<const uint8_t> SetzTabelle(int32_t n);
