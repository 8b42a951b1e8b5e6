#pragma once

#include <optional>
#include <string>

class TKeyValueListe;
class TZustand;

// What the participant entry dialog shows and edits, as Windows-1252 texts.
struct TAnmeldeFelder {
  std::string Name;
  std::string Vorname;
  std::string Nation;  // display texts of the catalogue entries
  std::string Verein;
  std::string RL;
  std::string SNR;
  std::string EMail;
  std::string Lizenz;  // kept in the side file, not the participant file
};

struct TAnmeldeErgebnis {
  enum TArt { Ok, Unveraendert, NameFehlt, NationAbgelehnt, VereinAbgelehnt, RLUngueltig, SNRUngueltig, LizenzDoppelt };
  TArt Art = Unveraendert;
  // Display texts added to the catalogues on the way, for the boxes.
  std::string NeueNation;
  std::string NeuerVerein;
};

// The fields for the participant in TeilnPuffer, his licence from the side file.
TAnmeldeFelder AnmeldeFelder(const TZustand& z);

// OK of the entry dialog: refuses an empty surname and numbers that are not
// whole numbers from 0 (blanks around them do not count; the ranking place
// goes to 999), normalises the nation and club texts in felder (so a refused
// OK leaves them normalised), makes both catalogue entries and writes
// TeilnPuffer. A licence loses the blanks around it and is refused, naming
// him, when another participant of the competition carries it (as the
// import skips such an entry); the caller stores it with the registration.
// Every refusal is said. An untouched form changes nothing.
TAnmeldeErgebnis AnmeldungOK(TZustand& z, TAnmeldeFelder& felder, bool geaendert);

// Makes sure text is an entry of the catalogue, offering to add it, and
// returns its key (empty for an empty text); nothing when the operator
// refuses or the catalogue file cannot be written. neuerText receives the
// display text of an added entry.
std::optional<std::string> Check_ID(TZustand& z, const std::string& text, const std::string& name,
                                    const std::string& dateiBasis, TKeyValueListe& katalog, std::string& neuerText);
