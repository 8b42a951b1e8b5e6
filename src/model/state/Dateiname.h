#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// File names made from what operators type: tournament, competition and
// document names, in UTF-8.

// The text without what no file system takes: "/", ":", "*" … and control
// codes (C0, DEL, C1) become blanks, blanks are folded, leading dots left out
// (no hidden file, no ".."). May be empty.
std::string DateinamenTeil(std::string_view text);

// At most `hoechstens` bytes, never cut inside a character; no trailing dot
// or blank (Windows drops them, so "Degen." and "Degen" would clash); no
// Windows device name ("CON" becomes "CON_"); `ersatz` when nothing remains.
std::string Dateiname(std::string name, std::string_view ersatz, size_t hoechstens = 200);
