#pragma once

#include <QString>
#include <optional>
#include <string>

// Data texts of the model are Windows-1252 bytes, messages are UTF-8.
QString AusAnsi(const std::string& ansi);
QString AusUtf8(const std::string& utf8);
// Nothing when the text holds a character that Windows-1252 cannot store.
std::optional<std::string> NachAnsi(const QString& text);
