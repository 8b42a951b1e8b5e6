#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "model/elimination/DABaum.h"
#include "model/lesen/Lesemodell.h"
#include "model/state/Bediener.h"
#include "model/state/Zustand.h"

// Reads the tournament's files for the pages while the program works on them:
// a state of its own, never the program's, and nothing is ever written. A
// damaged file is shown as far as it can be read; the operator hears of it
// from the program, not from here.
class TAushangLeser {
 public:
  explicit TAushangLeser(const std::filesystem::path& programmPfad);

  // "Turnier.txt" and the two catalogues.
  void TurnierLesen();
  // Competition n with its participants, the pools of every pass so far and
  // the bracket. False when its folder does not exist.
  bool WettbewerbLesen(int n);
  // Only the pool file of pass p (1..) of the competition read last, as long
  // as nothing of the bracket was read: that alone rests on the pools as well.
  // False when a full read is needed instead.
  bool DurchgangLesen(int p);

  // Names, nations and clubs of the participants as read, kept across a
  // re-read of a pool file.
  const TLesemodell& Namen() const { return *namen_; }

  const TZustand& Zustand() const { return z_; }
  // Pools of pass p (1..) as far as they were read.
  const std::vector<std::vector<TTableau>>& Durchgaenge() const { return durchgaenge_; }
  // The DA seeding list; empty before the direct elimination.
  const TTableau& Setzliste() const { return setzliste_; }
  // The bracket with the final tableaux once the final began; nullptr without.
  const TDABaum* Baum() const { return baumGeladen_ ? &baum_ : nullptr; }

 private:
  // Says nothing and agrees to nothing: reading must never set off a change.
  struct TSchweigen : TBediener {
    void Meldung(const std::string&) override {}
    Antwort Frage(const std::string&, Art, Knoepfe k) override {
      return k == Knoepfe::JaNein ? Antwort::Nein : Antwort::Abbrechen;
    }
    std::optional<std::string> Eingabe(const std::string&, const std::string&, const std::string&) override {
      return std::nullopt;
    }
    void Piep() override {}
  };

  bool Lesen(int n);

  TSchweigen schweigen_;
  TZustand z_;
  TDABaum baum_;
  bool baumGeladen_ = false;
  std::vector<std::vector<TTableau>> durchgaenge_;
  TTableau setzliste_;
  std::unique_ptr<TLesemodell> namen_;
};
