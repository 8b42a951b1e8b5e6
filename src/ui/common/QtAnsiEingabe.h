#pragma once

#include <QString>

class QLineEdit;
class QComboBox;
class TBediener;

// Makes a pasted text one line: CR, LF (a CR LF pair counting once) and TAB
// become a blank, other control characters are dropped.
QString Einzeilig(const QString& text);

// Keeps a field one line (Einzeilig) and refuses, as it is typed or pasted,
// text that the files cannot store (Windows-1252), with a message naming the
// character.
void AnsiEingabeSichern(QLineEdit* edit, TBediener& bediener);
void AnsiEingabeSichern(QComboBox* box, TBediener& bediener);
