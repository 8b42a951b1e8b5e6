#pragma once

#include <string>

#include "model/ablauf/Schritt.h"

class TZustand;

// The changes of the registration list, each one transaction with its
// journal line: a failed write leaves list, file and journal as they were
// (the participant file's write says why). Registrations, removals and start
// numbers belong to registration; corrections and presence to any stage.
TSchritt Anmelden(TZustand& z);  // the participant in TeilnPuffer, under a new ID
TSchritt AnmeldungAendern(TZustand& z);  // the participant of TeilnPuffer's ID takes its fields
TSchritt Abmelden(TZustand& z, const std::string& id);
TSchritt AnwesenheitSetzen(TZustand& z, const std::string& id, bool anwesend);
TSchritt StartnummernSetzen(TZustand& z, const std::string& erste);

// Why the registration list cannot be changed now; empty when it can.
std::string AnmeldungGesperrt(const TZustand& z);
