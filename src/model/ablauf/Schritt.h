#pragma once

#include <optional>
#include <string>

#include "model/state/FristEnde.h"
#include "model/state/Status.h"

class TZustand;

// What an operator's change hands back to its view: done, not applicable
// (nothing to do in this stage), cancelled by the operator, or failed with the
// German message the view shows. A change that is not done leaves files,
// journal and memory as they were.
enum class TAusgang { Erledigt, NichtAnwendbar, Abgebrochen, Gescheitert };

struct [[nodiscard]] TSchritt {
  TAusgang Ausgang = TAusgang::Erledigt;
  std::string Meldung;
  explicit operator bool() const { return Ausgang == TAusgang::Erledigt; }
};

inline TSchritt NichtAnwendbar() { return {TAusgang::NichtAnwendbar, {}}; }
inline TSchritt Abgebrochen() { return {TAusgang::Abgebrochen, {}}; }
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
