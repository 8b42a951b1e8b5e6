#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/state/Records.h"

// One bout of a pool row, against the fencer at the cell's position: "V" or
// "D" and the touches as a digit. Two blanks while the bout is not fenced and
// in the fencer's own column. Whatever else a file holds there is kept as it is.
struct TPoolZelle {
  char Ergebnis = ' ';
  char Treffer = ' ';  // 0: the row's cells end after Ergebnis

  bool Leer() const { return Ergebnis == ' ' && Treffer == ' '; }
  // Counts only as a letter "V" or "D" followed by a touch digit.
  bool Komplett() const { return (Ergebnis == 'V' || Ergebnis == 'D') && Treffer >= '0' && Treffer <= '9'; }
  bool Sieg() const { return Komplett() && Ergebnis == 'V'; }
  int TrefferZahl() const { return Komplett() ? Treffer - '0' : 0; }
  // The characters as stored; empty for an empty cell.
  std::string Text() const {
    return Leer() ? std::string() : Treffer == 0 ? std::string(1, Ergebnis) : std::string{Ergebnis, Treffer};
  }
  bool operator==(const TPoolZelle&) const = default;
};

// What a pool entry says: the fencer, his cells, and once evaluated his
// figures. The ranking places fresh entries too (they count with zeros).
struct TPoolWerte : TWertung {
  std::string ID;
  std::vector<TPoolZelle> Zellen;
  bool Ausgewertet = false;  // the figures are set
  bool operator==(const TPoolWerte&) const = default;
};

struct TPoolGelesen;

// One fencer's entry of a pool.
struct TPoolEintrag : TPoolWerte {
  // The entry as it stood in the file, for one the fields would write
  // differently (a hand edit, a damaged line); it is written again only while
  // the fields are still the ones read from it.
  std::shared_ptr<const TPoolGelesen> Gelesen;
};

struct TPoolGelesen {
  std::string Text;
  TPoolWerte Werte;
};

// Same fields and, for entries kept as read, the same text.
bool operator==(const TPoolEintrag& a, const TPoolEintrag& b);

// The entry of a fencer just seeded into a pool.
TPoolEintrag FrischerPoolEintrag(std::string id);

// One pool: one entry per fencer, in the order of the sheet.
using TTableau = std::vector<TPoolEintrag>;

// An entry of the pool file is "ID=value": the value is empty while the pool
// is only seeded, "Zellen|G|V|TG|TE|Diff|Index|" once evaluated, and the
// ranking appends "/Platz". A file's line is one pool, its entries as a comma line.
TPoolEintrag PoolEintragLesen(std::string_view text);
std::string PoolEintragSchreiben(const TPoolEintrag& eintrag);
TTableau PoolZeileLesen(std::string_view zeile);
std::string PoolZeileSchreiben(const TTableau& pool);

// False for an entry read without "=" or with a value that is neither empty,
// a place nor figures: the program never writes such an entry.
bool PoolEintragLesbar(const TPoolEintrag& eintrag);
