#pragma once

#include <string>

#include "model/ablauf/Schritt.h"

class TZustand;

// The names the operator edits in place in the main window's header: each
// is one change, stored and journaled at once.

// "Name1", "Name2" or "Ort" of the tournament.
TSchritt TurnierKopfSetzen(TZustand& z, const std::string& key, const std::string& wert);
// "Tab" (the competition's button) or "Name3" of the open competition.
TSchritt WettTextSetzen(TZustand& z, const std::string& key, const std::string& wert);
