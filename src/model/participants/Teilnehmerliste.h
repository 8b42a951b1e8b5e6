#pragma once

#include <string>

class TZustand;
struct TTeiln;

// Changes of the participant list that do not write the file; the callers
// decide when it is stored.

// One more than the largest numeric ID (non-numeric IDs count as 0).
std::string NeueTeilnID(const TZustand& z);
// Appends a copy of TeilnPuffer under a new ID.
TTeiln& PufferAnmelden(TZustand& z);
// Removes the first participant with this ID; false when there is none.
bool TeilnehmerEntfernen(TZustand& z, const std::string& id);
// Removes every participant not marked present; returns how many.
size_t AbwesendeEntfernen(TZustand& z);
// Start numbers in list order from the number in text (1 when it is none).
void StartnummernVergeben(TZustand& z, const std::string& text);
