/*
 * Builds a participant's name in the three shapes of TNamenForm; the pointer overload gives
 * "unbekannt" for a null participant.
 */
#include "model/state/AnzeigeName.h"

#include "model/state/Records.h"
#include "model/state/Texte.h"

std::string AnzeigeName(const TTeiln& t, TNamenForm form) {
  // Without a first name every form reduces to the surname alone, with no comma or space.
  if (form == TNamenForm::VornameZuerst) return t.Vorname.empty() ? t.Name : t.Vorname + " " + t.Name;
  std::string name = form == TNamenForm::NameGross ? Grossbuchstaben(t.Name) : t.Name;
  return t.Vorname.empty() ? name : name + ", " + t.Vorname;
}

std::string AnzeigeName(const TTeiln* t, TNamenForm form) { return t ? AnzeigeName(*t, form) : "unbekannt"; }
