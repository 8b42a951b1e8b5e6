#pragma once

#include <optional>
#include <string>

#include "model/state/FristEnde.h"
#include "model/state/Status.h"

class TZustand;

// What a stage operation hands back to its view: whether it was done, and
// when not, the German message the view shows. A failed step leaves the
// stage where it was; the file layer has already shown the platform's error.
struct TSchritt {
  bool Ok = true;
  std::string Meldung;
  explicit operator bool() const { return Ok; }
};

TSchritt Gescheitert(std::string meldung);

// The one place that stores a new status: "Wettbewerb.txt" is written with
// it, the deadline's end only while the deadline runs. On a failed write the
// status and the competition file's lines stay as they were, in memory too,
// unless the file was changed outside and has been read anew.
bool StatusSpeichern(TZustand& z, const TStatus& neu, std::optional<TZeitpunkt> fristEnde = std::nullopt);

// The message of a step whose status could not be stored.
inline constexpr const char* StandUnveraendert = "Der Wettbewerb bleibt im bisherigen Stand.";

// "2. Durchgang", "Direktausscheid", "Finale" for a stage of the competition.
std::string StufeName(const TZustand& z, int32_t stufe);

// Journals the pools of pass `stufe` as they were just stored by a seeding.
void GesetztProtokollieren(TZustand& z, int32_t stufe);
