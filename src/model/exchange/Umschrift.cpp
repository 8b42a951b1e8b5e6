/*
 * Checks and decodes UTF-8, and rewrites UTF-8 text into Windows-1252 bytes. Naechstes decodes one
 * code point and rejects malformed sequences. NachAnsiUmschreiben feeds each code point's bytes to
 * Utf8NachAnsi and, only where that fails, drops combining marks or takes a base letter from
 * Ersatz.
 */
#include "model/exchange/Umschrift.h"

#include "model/state/Ansi.h"

namespace {

// Base letters of U+0100..U+017F (Latin Extended-A); Œ and œ never get here.
constexpr std::string_view LateinA =
    "AaAaAaCcCcCcCcDd"
    "DdEeEeEeEeEeGgGg"
    "GgGgHhHhIiIiIiIi"
    "IiIiJjKkkLlLlLlL"
    "lLlNnNnNnnNnOoOo"
    "OoOoRrRrRrSsSsSs"
    "SsTtTtTtUuUuUuUu"
    "UuUuWwYyYZzZzZzs";

// The table must have one letter for each of the 128 code points of the block, because it is
// indexed by c - 0x100.
static_assert(LateinA.size() == 0x80);

std::optional<char> Ersatz(char32_t c) {
  if (c >= 0x100 && c <= 0x17F) return LateinA[c - 0x100];
  switch (c) {
    case 0x218:
      return 'S';
    case 0x219:
      return 's';
    case 0x21A:
      return 'T';
    case 0x21B:
      return 't';
    default:
      return std::nullopt;
  }
}

bool Kombinierend(char32_t c) { return c >= 0x300 && c <= 0x36F; }

// The next code point from position i, advancing i; nothing on broken UTF-8.
std::optional<char32_t> Naechstes(std::string_view s, size_t& i) {
  unsigned char b = static_cast<unsigned char>(s[i]);
  // The lead byte gives the length of the sequence, and a stray continuation byte gives 0. The
  // caller must ensure that i < s.size().
  size_t laenge = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 0;
  if (laenge == 0 || i + laenge > s.size()) return std::nullopt;
  // For example, "é" is C3 A9: c = 0x03, then (0x03 << 6) | 0x29 = 0xE9.
  char32_t c = laenge == 1 ? b : b & (0x7F >> laenge);
  for (size_t k = 1; k < laenge; ++k) {
    unsigned char f = static_cast<unsigned char>(s[i + k]);
    if ((f & 0xC0) != 0x80) return std::nullopt;
    c = (c << 6) | (f & 0x3F);
  }
  // Overlong forms and surrogates are not characters.
  static constexpr char32_t Mindest[] = {0, 0, 0x80, 0x800, 0x10000};
  // C0 80 decodes to 0, which is below Mindest[2] = 0x80, and is rejected as overlong.
  if (c < Mindest[laenge] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
  // i moves on only after success, so on failure it still points at the broken sequence.
  i += laenge;
  return c;
}

}  // namespace

bool IstUtf8(std::string_view bytes) {
  for (size_t i = 0; i < bytes.size();)
    if (!Naechstes(bytes, i)) return false;
  return true;
}

std::optional<TUmschrift> NachAnsiUmschreiben(std::string_view utf8) {
  TUmschrift ergebnis;
  ergebnis.Ansi.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    size_t anfang = i;
    auto c = Naechstes(utf8, i);
    if (!c) return std::nullopt;
    // Characters that Windows-1252 has are kept as they are and do not set Umschrieben.
    if (auto ansi = Utf8NachAnsi(utf8.substr(anfang, i - anfang))) {
      ergebnis.Ansi += *ansi;
    } else if (Kombinierend(*c)) {
      ergebnis.Umschrieben = true;
    } else if (auto ersatz = Ersatz(*c)) {
      ergebnis.Ansi += *ersatz;
      ergebnis.Umschrieben = true;
    } else {
      // A character with no replacement fails the whole text, so nothing is returned partly
      // converted.
      return std::nullopt;
    }
  }
  return ergebnis;
}
