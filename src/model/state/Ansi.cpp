/*
 * Converts between Windows-1252 bytes and UTF-8. Each byte becomes one code point: bytes
 * 0x80..0x9F are looked up in Bereich80, and every other byte keeps its own value. The reverse
 * decodes each UTF-8 sequence, maps its code point back through ByteVon, and gives nothing for the
 * whole string at the first malformed sequence or at a character with no byte.
 */
#include "model/state/Ansi.h"

#include <array>
#include <cstdint>

namespace {

// Code points of the bytes 0x80..0x9F; 0 marks the five undefined bytes,
// which are kept as the C1 control of the same value.
constexpr std::array<char32_t, 32> Bereich80 = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                                0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char32_t ZeichenVon(unsigned char byte) {
  // Outside the table, and at its zero entries, the byte is its own code point: 0xE4 stays U+00E4.
  if (byte >= 0x80 && byte <= 0x9F && Bereich80[byte - 0x80] != 0) return Bereich80[byte - 0x80];
  return byte;
}

// Writes one to three bytes, which covers every code point below 0x10000; U+00E4 gives 0xC3 0xA4.
void Utf8Anhaengen(std::string& aus, char32_t c) {
  if (c < 0x80) {
    aus += char(c);
  } else if (c < 0x800) {
    aus += char(0xC0 | (c >> 6));
    aus += char(0x80 | (c & 0x3F));
  } else {
    aus += char(0xE0 | (c >> 12));
    aus += char(0x80 | ((c >> 6) & 0x3F));
    aus += char(0x80 | (c & 0x3F));
  }
}

std::optional<unsigned char> ByteVon(char32_t c) {
  // ASCII and 0xA0..0xFF map straight to the byte of the same value.
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
  // Other code points are searched linearly in the table.
  for (size_t i = 0; i < Bereich80.size(); ++i)
    if (Bereich80[i] == c) return static_cast<unsigned char>(0x80 + i);
  // The C1 controls at the table's zero positions map back to themselves, so those bytes survive a
  // round trip: 0x81 becomes U+0081 and then 0x81 again.
  if (c >= 0x80 && c <= 0x9F && Bereich80[c - 0x80] == 0) return static_cast<unsigned char>(c);
  return std::nullopt;
}

}  // namespace

std::string AnsiNachUtf8(std::string_view ansi) {
  std::string aus;
  // Each input byte yields at least one output byte.
  aus.reserve(ansi.size());
  for (char b : ansi) Utf8Anhaengen(aus, ZeichenVon(static_cast<unsigned char>(b)));
  return aus;
}

std::optional<std::string> Utf8NachAnsi(std::string_view utf8) {
  std::string aus;
  aus.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    unsigned char b = static_cast<unsigned char>(utf8[i]);
    char32_t c;
    size_t laenge;
    // The lead byte gives the length; a four-byte sequence is decoded in full, but ByteVon then
    // rejects its code point.
    if (b < 0x80) {
      c = b;
      laenge = 1;
    } else if ((b & 0xE0) == 0xC0) {
      c = b & 0x1F;
      laenge = 2;
    } else if ((b & 0xF0) == 0xE0) {
      c = b & 0x0F;
      laenge = 3;
    } else if ((b & 0xF8) == 0xF0) {
      c = b & 0x07;
      laenge = 4;
    } else {
      return std::nullopt;
    }
    // A sequence cut off by the end of the text fails.
    if (i + laenge > utf8.size()) return std::nullopt;
    for (size_t k = 1; k < laenge; ++k) {
      unsigned char f = static_cast<unsigned char>(utf8[i + k]);
      // Every continuation byte must have the form 10xxxxxx, and its low six bits are shifted in.
      if ((f & 0xC0) != 0x80) return std::nullopt;
      c = (c << 6) | (f & 0x3F);
    }
    auto byte = ByteVon(c);
    if (!byte) return std::nullopt;
    aus += char(*byte);
    i += laenge;
  }
  return aus;
}
