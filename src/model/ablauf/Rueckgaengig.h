#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/ablauf/Schritt.h"
#include "model/state/Sicherungen.h"

class TZustand;

// Backups before stage steps, "Rückgängig" and the restore of any backup.

// Before a stage step: the open competition's files go into a new backup
// "vor <schritt>" (UTF-8). Not Ok with the German message when it could not
// be written: the step must not be done then. selbsttaetig: a step the
// program takes by itself when its stage is shown.
TSchritt VorSchrittSichern(TZustand& z, const std::string& schritt, bool selbsttaetig = false);

// The stage the competition had when the backup was made, "1. Durchgang, Rangliste".
std::string SicherungStand(const TSicherung& sicherung);

// The backup "Rückgängig" restores: the one before the last stage step that
// is not yet taken back. A restore brings back the state of its backup's
// time, so the search goes on before that backup; a step the program takes
// by itself is passed over.
std::optional<TSicherung> RueckgaengigZiel(const std::vector<TSicherung>& sicherungen);

// The question before a restore: the stage the competition returns to, what
// is lost, and the journal lines written since the backup.
std::string WiederherstellenFrage(const TZustand& z, const TSicherung& sicherung);

// Asks; when confirmed, the present state is backed up first, then the files
// of the backup are put back, the restore is journalled and the competition
// opened again at the stage it had. Not Ok with an empty message when the
// operator declined.
TSchritt SicherungWiederherstellen(TZustand& z, const TSicherung& sicherung);

// "Rückgängig": the same for RueckgaengigZiel; a message when there is none.
TSchritt Rueckgaengig(TZustand& z);
