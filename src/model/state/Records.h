#pragma once

#include <array>
#include <cstdint>
#include <string>

// Texts hold Windows-1252 bytes exactly as the files hold them.

struct TTeiln {
  std::string ID;
  int32_t Anwesend = 0;
  int32_t SNR = 0;
  int32_t RLPlatz = 0;
  int32_t EndPlatz = 0;
  char EndRunde = 0;  // blank or 0: no stage fixed yet
  std::string Verein;
  std::string Nation;
  std::string Name;
  std::string Vorname;
  std::string EMail;
};

struct TTurnPara {
  std::string Ordner;
  std::string Pfad;
  std::string Name1;
  std::string Name2;
  std::string Ort;
  std::array<int32_t, 10> Frist{};  // index 1..9, half-second ticks, 0 = none running
};

struct TWettPara {
  int32_t Status = 0;
  std::string Ordner;
  std::string Pfad;
  std::string Systemtext;
  int32_t ARunden = 0;
  int32_t DAArt = 0;
  int32_t DAGroesse = 0;
};

struct TDurchPara {
  std::string Titel;
  int32_t AnzStarter = 0;
  int32_t AnzAuf = 0;
  int32_t PoolGroesse = 0;
  int32_t Treffer = 0;
};

struct TSetzEintrag {
  int32_t Schluessel = 0;
  std::string ID;
};

// The figures of one fencer's row: of a pool entry, a ranking row and a row of
// the DA seeding list alike.
struct TWertung {
  int32_t G = 0;   // bouts
  int32_t V = 0;   // victories
  int32_t TG = 0;  // touches given
  int32_t TE = 0;  // touches received
  int32_t Diff = 0;
  int32_t Index = 0;
  int32_t Platz = 0;  // 0: not ranked
  bool operator==(const TWertung&) const = default;
};

// A row of the ranking, with the place of its entry in the pools.
struct TAufAb : TWertung {
  std::string ID;
  int32_t PoolNr = 0;
  int32_t ZeileNr = 0;
};

inline constexpr char Trenner = '|';
