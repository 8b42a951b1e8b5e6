#pragma once

#include <string>

class TZustand;
struct TTeiln;

// Changes of the participant list that do not write the file; the callers
// decide when it is stored. Each change is journaled.

// One more than the largest numeric ID (non-numeric IDs count as 0).
std::string NeueTeilnID(const TZustand& z);
// Appends a copy of TeilnPuffer under a new ID; a licence (kept by the
// caller in the side file) is journaled with it.
TTeiln& PufferAnmelden(TZustand& z, const std::string& lizenz = {});
// The participant with TeilnPuffer's ID takes over the buffer; false when
// there is none. A licence that changes is journaled with the other fields.
bool TeilnehmerAendern(TZustand& z, const std::string& lizenzVorher = {}, const std::string& lizenzNachher = {});
// Removes the first participant with this ID; false when there is none.
bool TeilnehmerEntfernen(TZustand& z, const std::string& id);
// Marks the participant with this ID present or absent; false when there is none.
bool AnwesendSetzen(TZustand& z, const std::string& id, bool anwesend);
// Removes every participant not marked present; returns how many.
size_t AbwesendeEntfernen(TZustand& z);
// Start numbers in list order from the number in text (1 when it is none).
void StartnummernVergeben(TZustand& z, const std::string& text);
