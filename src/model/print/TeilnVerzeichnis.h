#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

struct TTeiln;
class TZustand;

// Participants by ID for the printed documents, without SucheTeiln: printing
// must not even move AktTeiln. As there, the first participant with an ID wins.
// Catalogue texts are looked up once per key: a list of 999 names few clubs.
class TTeilnVerzeichnis {
 public:
  explicit TTeilnVerzeichnis(const TZustand& z);

  const TTeiln* Suche(std::string_view id) const;

  // HTML texts; a missing participant reads "unbekannt" as on the screen.
  std::string Name(const TTeiln& t) const;       // Name, Vorname
  std::string NameGross(const TTeiln* t) const;  // NAME, Vorname (MÜLLER too)
  std::string Herkunft(const TTeiln* t) const;   // nation and club
  const std::string& Nation(const TTeiln& t) const;
  const std::string& Verein(const TTeiln& t) const;

 private:
  const std::string& Katalogtext(std::unordered_map<std::string, std::string>& schon, const std::string& key,
                                 bool nation) const;

  const TZustand& z_;
  std::unordered_map<std::string_view, const TTeiln*> nachId_;
  mutable std::unordered_map<std::string, std::string> nationen_;
  mutable std::unordered_map<std::string, std::string> vereine_;
};
