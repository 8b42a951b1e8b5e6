#pragma once

class QLineEdit;
class QComboBox;
class TBediener;

// Refuses, as it is typed or pasted, text that the files cannot store
// (Windows-1252), with a message naming the character.
void AnsiEingabeSichern(QLineEdit* edit, TBediener& bediener);
void AnsiEingabeSichern(QComboBox* box, TBediener& bediener);
