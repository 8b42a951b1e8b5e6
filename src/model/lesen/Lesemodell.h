#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/participants/Vergleiche.h"
#include "model/state/AnzeigeName.h"
#include "model/state/Records.h"

class TZustand;

// One participant as every reader shows him. Texts in Windows-1252 as the
// records hold them; views, print, pages and export only convert them.
struct TLeseZeile {
  std::string ID;
  std::string Nachname;  // as registered, for the exchange formats
  std::string Vorname;
  std::array<std::string, 3> Namen;  // by TNamenForm
  std::string Nation;                // catalogue texts, empty for none or an unknown key
  std::string Verein;
  std::string Herkunft;  // "Nation Verein", either alone when the other is empty
  int32_t Anwesend = 0;
  int32_t SNR = 0;
  int32_t RLPlatz = 0;
  int32_t EndPlatz = 0;
  char EndRunde = 0;

  const std::string& Name(TNamenForm form = TNamenForm::Liste) const { return Namen[size_t(form)]; }
};

// What views, print, live pages and export read of a competition: its
// participants with their texts, German order, the standing of the current
// pass and the final places. Built from a const state and never changing it
// (not even AktTeiln); the rows are copies, so an old model never points into
// a changed list.
class TLesemodell {
 public:
  explicit TLesemodell(const TZustand& z);
  // The look-up points into the rows.
  TLesemodell(const TLesemodell&) = delete;
  TLesemodell& operator=(const TLesemodell&) = delete;

  // In the order of the participant list: row i is TeilnListe[i].
  const std::vector<TLeseZeile>& Zeilen() const { return zeilen_; }
  // By surname, then first name, as a German list sorts them; equal names in
  // list order. Sorted on first use, as the look-up by ID is made: a list
  // export needs neither.
  const std::vector<const TLeseZeile*>& Alphabetisch() const;
  // Every placed participant, best first; equal places alphabetically.
  const std::vector<const TLeseZeile*>& Endstand() const { return endstand_; }
  // The rows of the current pools by place (Rangfolge): the ranking that
  // print, pages and export show.
  const std::vector<TAufAb>& Stand() const { return stand_; }

  // The first participant with the ID, or nullptr.
  const TLeseZeile* Suche(std::string_view id) const;
  // The same, and for an ID the competition no longer holds a row named
  // "unbekannt" without nation and club.
  const TLeseZeile& Zeile(std::string_view id) const;
  static const TLeseZeile& Unbekannt();

  // Catalogue texts of the keys the participants use; empty for others.
  const std::string& NationText(const std::string& key) const;
  const std::string& VereinText(const std::string& key) const;

 private:
  std::vector<TLeseZeile> zeilen_;
  mutable std::once_flag sortiert_;
  mutable std::vector<const TLeseZeile*> alphabetisch_;
  std::vector<const TLeseZeile*> endstand_;
  std::vector<TAufAb> stand_;
  mutable std::once_flag verzeichnet_;
  mutable std::unordered_map<std::string_view, const TLeseZeile*> nachId_;
  std::unordered_map<std::string, std::string> nationen_;
  std::unordered_map<std::string, std::string> vereine_;
};

// The model of z's current Fassung: built on first use, then kept in z until
// a load or a change moves the Fassung on. Readers call this wherever they
// need it (per painted row too) instead of keeping copies.
const TLesemodell& Lesemodell(const TZustand& z);

// The comparator of a header section of the participant list (0 "Pos" .. 5
// "RL"); nation and club compare their texts in German order.
TTeilnVergleich SpaltenVergleich(const TZustand& z, int spalte);
