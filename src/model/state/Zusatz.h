#pragma once

#include <map>
#include <optional>
#include <string>

class TZustand;
struct TTeiln;

// What an imported entry brings that the participant file cannot hold. It is
// kept in "Zusatz.txt" of the competition, one comma line per participant,
// so that an export can give it back.
struct TZusatz {
  std::string Name;  // surname and first name the line was written for
  std::string Vorname;
  std::string Lizenz;
  std::string FIEID;
  std::string Geburtsdatum;
  std::string Geschlecht;   // "M" or "F"
  std::string Haendigkeit;  // "G" or "D"
};

using TZusatzListe = std::map<std::string, TZusatz>;  // by participant ID

// A missing file is an empty list; a file that is there but cannot be read is
// nullopt, so that nobody writes a list that has lost its lines. Lines of a
// participant whose ID was given to somebody else since (deleted, ID reused)
// are left out by the callers through ZusatzVon.
std::optional<TZusatzListe> ZusatzLaden(const TZustand& z);
extern const char* const ZusatzUnlesbar;
bool ZusatzSpeichern(TZustand& z, const TZusatzListe& liste);
// The side data of participant id when it still belongs to that name.
const TZusatz* ZusatzVon(const TZusatzListe& liste, const std::string& id, const std::string& name,
                         const std::string& vorname);
// The participant of z, other than the one with ID ausser, whose side data
// carries the licence; nullptr for none or an empty licence.
const TTeiln* LizenzTraeger(const TZustand& z, const TZusatzListe& liste, const std::string& lizenz,
                            const std::string& ausser);
