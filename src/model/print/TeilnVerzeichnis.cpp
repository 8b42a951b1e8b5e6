/*
 * Looks participants up by ID for printing without touching the state's search position. The ID
 * index is built once from TeilnListe; its string_view keys point into the participants' own IDs,
 * so that list must stay unchanged while the index is in use. Nation and club texts are converted
 * to HTML on first request and cached in mutable maps, which lets const methods fill them.
 */
#include "model/print/TeilnVerzeichnis.h"

#include "model/print/DruckHtml.h"
#include "model/state/AnzeigeName.h"
#include "model/state/Zustand.h"

TTeilnVerzeichnis::TTeilnVerzeichnis(const TZustand& z) : z_(z) {
  nachId_.reserve(z.TeilnListe.size());
  // emplace does not overwrite, so the first participant with a given ID keeps it and later
  // duplicates are ignored.
  for (const auto& t : z.TeilnListe) nachId_.emplace(t->ID, t.get());
}

const TTeiln* TTeilnVerzeichnis::Suche(std::string_view id) const {
  auto it = nachId_.find(id);
  return it == nachId_.end() ? nullptr : it->second;
}

std::string TTeilnVerzeichnis::Name(const TTeiln& t) const { return HtmlAnsi(AnzeigeName(t)); }

std::string TTeilnVerzeichnis::NameGross(const TTeiln* t) const {
  return HtmlAnsi(AnzeigeName(t, TNamenForm::NameGross));
}

const std::string& TTeilnVerzeichnis::Katalogtext(std::unordered_map<std::string, std::string>& schon,
                                                  const std::string& key, bool nation) const {
  auto it = schon.find(key);
  // The first request for a key converts and stores the text; references into an unordered_map
  // stay valid across later insertions, so returned references keep working.
  if (it == schon.end()) it = schon.emplace(key, HtmlAnsi(nation ? z_.NationText(key) : z_.VereinText(key))).first;
  return it->second;
}

std::string TTeilnVerzeichnis::Herkunft(const TTeiln* t) const {
  if (!t) return "unbekannt";
  const std::string& nation = Nation(*t);
  const std::string& verein = Verein(*t);
  // The space appears only when both parts are present: nation "GER" with an empty club gives
  // "GER".
  return nation.empty() || verein.empty() ? nation + verein : nation + " " + verein;
}

const std::string& TTeilnVerzeichnis::Nation(const TTeiln& t) const { return Katalogtext(nationen_, t.Nation, true); }

const std::string& TTeilnVerzeichnis::Verein(const TTeiln& t) const { return Katalogtext(vereine_, t.Verein, false); }
