#pragma once

#include <filesystem>
#include <string>
#include <string_view>

class TKeyValueListe;
class TZustand;

// The journal lines of the operations. A line that cannot be written never
// undoes or stops the change it records: the fault is kept in
// TZustand::ProtokollStoerung (and reported through ProtokollGestoert) until
// a line is written again.

// Sets or clears the journal's fault and tells the program.
void ProtokollStoerungSetzen(TZustand& z, std::string stoerung);

// Into the journal of the open competition; nothing while none is open.
void Protokollieren(TZustand& z, std::string_view text);
// Into the journal of the tournament (header and catalogues).
void TurnierProtokollieren(TZustand& z, std::string_view text);
// Into the journal in a competition folder that need not be the open one.
void ProtokollierenIn(TZustand& z, const std::filesystem::path& ordner, std::string_view text);

// Stores "Wettbewerb.txt" and, when it was written, journals the keys that
// differ from vorher as "was: changes". False when it was not written.
bool WettbewerbSpeichernProtokolliert(TZustand& z, const TKeyValueListe& vorher, std::string_view was);

// The shapes the lines share.
// "Runde 3: " for pool k.
std::string RundeText(int k);
// A bout whose result changed: "Meyer–Schulz V5/D3 (vorher D4/V5)", "(vorher offen)"
// when it had none; fencers by ID, a bye or an unknown ID as it stands.
std::string GefechtAenderung(const TZustand& z, const std::string& id1, const std::string& id2,
                             std::string_view neu1, std::string_view neu2, std::string_view alt1,
                             std::string_view alt2);
// Adds one change to the list of a line, "; " between them.
void AenderungAnhaengen(std::string& aenderungen, std::string_view aenderung);
// "Runde 3: <changes>", or "Runde 3: bestätigt ohne Änderung" when none changed.
std::string BestaetigtText(std::string_view was, const std::string& aenderungen);
// "neu (vorher alt)"
std::string MitVorher(std::string_view neu, std::string_view alt);
// The changed keys of two key=value lists, "Key=neu (vorher alt)" joined by
// ", "; a key that is gone shows an empty new value. The status and the
// deadline's end are left out: the stage steps journal them. Empty when equal.
std::string ListenAenderung(const TKeyValueListe& vorher, const TKeyValueListe& nachher);
