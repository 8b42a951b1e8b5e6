/*
 * Turns operator text into file names in two steps. DateinamenTeil drops characters that file
 * systems refuse and folds each run of them into one blank. Dateiname then caps the byte length on
 * a UTF-8 boundary, trims trailing dots and blanks and guards Windows device names.
 */
#include "model/state/Dateiname.h"

#include <cctype>

#include "model/state/Texte.h"

std::string DateinamenTeil(std::string_view text) {
  static constexpr std::string_view Verboten = "/\\:*?\"<>|";
  std::string name;
  bool luecke = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const unsigned char b = static_cast<unsigned char>(c);
    // C1 control codes (U+0080 to U+009F) come as 0xC2 0x80 to 0xC2 0x9F.
    const bool c1 = b == 0xC2 && i + 1 < text.size() && (static_cast<unsigned char>(text[i + 1]) & 0xE0) == 0x80;
    // The second byte of a C1 pair is skipped together with the first, so the pair makes one gap.
    if (c1) ++i;
    const bool leer = c1 || b < 32 || b == 127 || c == ' ' || Verboten.find(c) != std::string_view::npos;
    if (leer) {
      // A gap before any kept character is dropped. Otherwise it only owes a blank to the next
      // kept character, so trailing gaps vanish as well: " a  b " gives "a b".
      luecke = !name.empty();
      continue;
    }
    if (c == '.' && name.empty()) continue;
    if (luecke) name += ' ';
    luecke = false;
    name += c;
  }
  return name;
}

std::string Dateiname(std::string name, std::string_view ersatz, size_t hoechstens) {
  if (name.size() > hoechstens) {
    size_t ende = hoechstens;
    while (ende > 0 && (static_cast<unsigned char>(name[ende]) & 0xC0) == 0x80) --ende;
    name.resize(ende);
  }
  while (!name.empty() && (name.back() == '.' || name.back() == ' ')) name.pop_back();
  if (name.empty()) return std::string(ersatz);
  // Names of devices on Windows, whatever the extension.
  const std::string gross = GrossAscii(name);
  if (gross == "CON" || gross == "PRN" || gross == "AUX" || gross == "NUL" ||
      (gross.size() == 4 && (gross.starts_with("COM") || gross.starts_with("LPT")) &&
       std::isdigit(static_cast<unsigned char>(gross[3]))))
    name += "_";
  return name;
}
