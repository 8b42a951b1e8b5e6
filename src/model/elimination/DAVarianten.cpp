#include "model/elimination/DAVarianten.h"

std::span<const TDAZeile> DAVariante(int32_t daArt) {
  switch (daArt) {
    case 2:
      return DAVariante2;
    case 3:
      return DAVariante3;
    case 4:
      return DAVariante4;
    case 5:
      return DAVariante5;
    default:
      return {};
  }
}

std::span<const uint8_t> SetzTabelle(int32_t n) {
  switch (n) {
    case 32:
      return SetzTabelle32;
    case 16:
      return SetzTabelle16;
    case 8:
      return SetzTabelle8;
    default:
      return {};
  }
}
