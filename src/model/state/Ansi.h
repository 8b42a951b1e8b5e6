#pragma once

#include <optional>
#include <string>
#include <string_view>

// Windows-1252 is the byte encoding of every file; UTF-8 is what the operator
// sees and types.
std::string AnsiNachUtf8(std::string_view ansi);
// Nothing when a character has no Windows-1252 byte.
std::optional<std::string> Utf8NachAnsi(std::string_view utf8);
