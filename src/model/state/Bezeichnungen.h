#pragma once

#include <string>

class TZustand;

// The names the operator edits in place in the main window's header: each
// is stored and journaled at once.

// "Name1", "Name2" or "Ort" of the tournament; false when "Turnier.txt" was not written.
bool TurnierKopfSetzen(TZustand& z, const std::string& key, const std::string& wert);
// "Tab" (the competition's button) or "Name3" of the open competition;
// false when "Wettbewerb.txt" was not written.
bool WettTextSetzen(TZustand& z, const std::string& key, const std::string& wert);
