#pragma once

#include <optional>
#include <string>

#include "model/ablauf/Schritt.h"

class TZustand;

// The changes of the registration list, each one transaction with its
// journal line: a failed write leaves list, file and journal as they were
// (the participant file's write says why). Registrations, removals and start
// numbers belong to registration; corrections and presence to any stage.
// The participant in TeilnPuffer, under a new ID; a licence goes into the
// side file ("Zusatz.txt") in the same transaction.
TSchritt Anmelden(TZustand& z, const std::string& lizenz = {});
// The participant of TeilnPuffer's ID takes its fields and, when given, the
// licence; his side data follows a new name, in the same transaction.
TSchritt AnmeldungAendern(TZustand& z, const std::optional<std::string>& lizenz = std::nullopt);
TSchritt Abmelden(TZustand& z, const std::string& id);
TSchritt AnwesenheitSetzen(TZustand& z, const std::string& id, bool anwesend);
TSchritt StartnummernSetzen(TZustand& z, const std::string& erste);

// Why the registration list cannot be changed now; empty when it can.
std::string AnmeldungGesperrt(const TZustand& z);
