/*
 * Converts between model byte strings and QString, always going through UTF-8, with the
 * Windows-1252 data converted on the way.
 */
#include "ui/common/QtText.h"

#include "model/state/Ansi.h"

QString AusAnsi(const std::string& ansi) { return QString::fromStdString(AnsiNachUtf8(ansi)); }

QString AusUtf8(const std::string& utf8) { return QString::fromStdString(utf8); }

std::optional<std::string> NachAnsi(const QString& text) { return Utf8NachAnsi(text.toStdString()); }
