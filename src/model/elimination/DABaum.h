#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "model/elimination/DATableau.h"
#include "model/state/DAGefecht.h"
#include "model/state/DAListe.h"
#include "model/state/Zustand.h"

// Which view hands its results over: they differ in the tableaux they refill
// and check, and in how the places of a complete tableau are given.
enum class TDASicht { DA, Finale };

// The entered results of one tableau that a change would clear.
struct TDAVerlust {
  char Buchstabe = 0;
  int Ergebnisse = 0;
  bool operator==(const TDAVerlust&) const = default;
};
// Asked with the losses before they happen; false keeps everything as it was.
using TDAVerlustFrage = std::function<bool(const std::vector<TDAVerlust>&)>;

// The direct-elimination bracket of the open competition: the tableau array
// over the bouts of TZustand::DAListe ("DA.txt"). One object lives as long as
// the program and is shared by the DA view and the final view.
class TDABaum {
 public:
  static constexpr int MaxTableaus = MaxDATableaus;

  explicit TDABaum(TZustand& zustand);

  // Builds the DA seeding list from AufAbListe and the pools of the last pass,
  // writes the first tableau and stores "DA.txt". False (and nothing changed)
  // when the competition has no bracket variant; false as well when "DA.txt"
  // or the cleared places in the participant file could not be written (the
  // operator has seen why).
  bool DAErstellen();
  // Reads "DA.txt", builds the tableau array and loads the DA seeding list.
  // False when the file is missing or unreadable (the operator has seen the
  // platform's error text) or the competition has no bracket variant: the
  // bracket is then empty and DASpeichern refuses to write.
  bool DALaden();
  // Stores DAListe as "DA.txt" of the competition it was loaded from or
  // created for; false without writing when nothing was loaded.
  bool DASpeichern();
  // Drops the bracket in memory ("DA verwerfen"); "DA.txt" stays as it is.
  void Verwerfen();
  bool Geladen() const { return !datei_.empty(); }

  // Appends "I", "J" and "K" behind "H".
  void FinalTableausAnlegen();
  // An older version left the semi-finals empty when byes completed "H": with
  // "I" to "K" laid out, fills them in memory as confirming "H" would. A
  // bracket whose semi-finals hold fencers stays as it is.
  void LeereHalbfinaleFuellen();

  int Anzahl() const { return anzahl_; }                    // positions in use
  int VariantenZeilen() const { return variantenZeilen_; }  // n; "H" is position n
  // The record at position k; a zeroed record outside 1..MaxTableaus.
  const TDATableau& Tableau(int k) const;
  // The first position in use with that letter, 0 when there is none.
  int Position(char buchstabe) const;

  // The letter of the tableau bout n belongs to, the final tableaux behind
  // "H" included; 0 for a number beyond them.
  char GefechtBuchstabe(int n) const;

  bool TableauKomplett(int k);
  bool TableauBereit(int k);
  // Frees every bout of k; fencers who stood in it lose the places it gave,
  // not those an earlier tableau gave them.
  void TableauLeeren(int k);
  // Refills k from its sources; returns its letter (0 for a position without
  // sources). A bout whose two fencers stay keeps its result, a bout against a
  // bye is decided at once, and while k is not complete its fencers hold no place.
  char TableauFuellen(int k);
  // The entrants of seeded tableau k into SetzListe: source A keyed by DA
  // seeding rank (999 without), then source B keyed rank + 1000 (1999 without).
  void EinsteigerBilden(int k);

  // The winner or the loser of bout n.
  std::string GefechtFechter(int n, bool sieger) const;
  // Bout n of k pairs two fencers who met in a bout before tableau k.
  bool Wiederholung(int n, int k) const;
  // Exchanges the lower-seeded fencers of bout n and its mirror bout in k.
  void GefechtTauschen(int n, int k);

  void PlaetzeLoeschen(int k);
  void PlaetzeVergeben(int k);
  void FinalPlaetzeVergeben(int k);

  // After a view has written the results of tableau c into DAListe: places,
  // refilling of the ready dependents, clearing of those no longer ready.
  void ErgebnisUebernehmen(int c, TDASicht sicht);
  // Writes the bouts (number, bout) of tableau c and takes c over as
  // ErgebnisUebernehmen does. When that would clear results entered in other
  // tableaux, `bestaetigen` is asked first; its no leaves the bracket, the
  // places and the files as they were, and the result is false.
  bool ErgebnisseEintragen(int c, TDASicht sicht, const std::vector<std::pair<int, TDAGefecht>>& gefechte,
                           const TDAVerlustFrage& bestaetigen);

  // What a change of results may have to give back: bouts, tableaux and places.
  struct TSicherung {
    TDAListe Gefechte;
    std::array<TDATableau, MaxTableaus + 1> Tableaus;
    int Anzahl;
    std::vector<std::pair<int32_t, char>> Plaetze;
  };
  TSicherung Sichern() const;
  void Zuruecksetzen(const TSicherung& sicherung);

 private:
  // Gathers the participant-file writes of one operation, however deeply
  // nested, into a single write when the outermost operation ends.
  class TTeilnKlammer {
   public:
    explicit TTeilnKlammer(TDABaum& baum);
    ~TTeilnKlammer();
    TTeilnKlammer(const TTeilnKlammer&) = delete;
    TTeilnKlammer& operator=(const TTeilnKlammer&) = delete;

   private:
    TDABaum& baum_;
  };


  bool Gueltig(int k) const { return k >= 1 && k <= anzahl_; }
  char TableauPaarweise(int k);
  char TableauGesetzt(int k);
  // Gives the bouts of k that kept both fencers their result from `vorher`.
  void ErgebnisseBehalten(int k, const std::vector<TDAGefecht>& vorher);
  void KampflosEntscheiden(int k);
  void GefechtLeeren(int n);
  // The bouts of "I" to "K" while the view has not laid them out.
  void FinalGefechteLeeren();
  // Lays out "I" to "K" for a moment to take over a complete "H" as the final view does.
  void FinaleFuellen();
  std::vector<TDAVerlust> Verluste(const TDAListe& vorher, int c) const;
  void Melden(const std::string& text);
  TDATableau& T(int k) { return tableaus_[size_t(k)]; }
  void ArrayLeeren();
  void TableausAufbauen();
  void WiederholungenVermeiden(int k);
  // Valid until the next bout is written.
  const TDAGefecht& Gefecht(int n) const { return z_.DAListe.Gefecht(n); }
  void GefechtSchreiben(int n, TDAGefecht gefecht) { z_.DAListe.Schreiben(n, std::move(gefecht)); }
  // The lines of k's bouts, odd spellings included, to see whether a refill changed them.
  std::vector<TDAEintrag> GefechtsZeilen(int k) const;
  const TTableau& DASetzliste();
  // The fencers of the bout hold no place; with a round letter, only one that round gave.
  void PlaetzeNullen(const TDAGefecht& gefecht, char runde = 0);
  void Platz(const std::string& id, int32_t platz, char runde);
  // The participant with that ID. A place is looked up per fencer of a bout,
  // so within an operation an index of the list stands in for its linear search;
  // the list is neither reordered nor changed while the bracket works on it.
  TTeiln* Teilnehmer(const std::string& id);
  // A winner of k holds no place k gave him, as a loser before a correction;
  // the places later tableaux gave stay.
  void SiegerPlaetzeNullen(int k);

  TZustand& z_;
  std::array<TDATableau, MaxTableaus + 1> tableaus_{};  // [0] stays zeroed: "no source"
  int anzahl_ = 0;
  int variantenZeilen_ = 0;
  std::filesystem::path datei_;  // "DA.txt" the bracket belongs to; empty: nothing loaded
  int klammerTiefe_ = 0;
  std::unordered_map<std::string_view, TTeiln*> teilnVon_;  // built on first use within an operation
  bool teilnGeaendert_ = false;
  bool teilnFehler_ = false;                                 // a participant write failed since DAErstellen began
  std::optional<std::vector<std::string>> zurueckgehalten_;  // messages of a change not yet confirmed
};
