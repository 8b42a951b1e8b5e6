#pragma once

#include <optional>
#include <string>
#include <string_view>

// UTF-8 text of an imported file into the Windows-1252 bytes of the files.
struct TUmschrift {
  std::string Ansi;
  bool Umschrieben = false;  // a character had no Windows-1252 byte and was replaced
};

// Latin letters that Windows-1252 lacks become their base letter (Ł -> L,
// ș -> s), combining accents are dropped; nothing when a character has no
// such replacement (Cyrillic, Greek, CJK …) or the text is not UTF-8.
std::optional<TUmschrift> NachAnsiUmschreiben(std::string_view utf8);

// Well-formed UTF-8 throughout.
bool IstUtf8(std::string_view bytes);
