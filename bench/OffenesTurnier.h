#pragma once

#include <cstdlib>
#include <filesystem>

#include "GrossesTurnier.h"
#include "model/ablauf/Durchgang.h"
#include "model/pools/Blatt.h"
#include "model/state/Zustand.h"
#include "support/StillerBediener.h"

// The largest tournament, or one of its kind with fewer participants, opened
// at competition 5 with its participants and pools.
struct TOffenesTurnier {
  TStillerBediener bediener;
  std::filesystem::path ordner;
  TZustand z{ordner, bediener};
  explicit TOffenesTurnier(int teilnehmer = 999)
      : ordner(GrossesTurnierAnlegen(std::filesystem::temp_directory_path(), teilnehmer)) {
    z.NationenLaden();
    z.VereineLaden();
    z.TurnierOeffnen("Turnier");
    z.WettNr = 5;
    z.WettbewerbOeffnen(5);
    z.TeilnehmerLaden();
    z.TableausLaden(1);
  }
  // What confirming a pool's results does (pool entry, OK): the first bout of
  // pool k turns round, the entries are evaluated again and the change is
  // journaled, the pass is ranked and stored, the status last. Every call
  // changes the results; k counts round the pools.
  void ErgebnisBestaetigen(int k) {
    k %= int(z.TableauListe.size());
    TTableau& pool = z.TableauListe[size_t(k)];
    TBlatt blatt;
    if (!blatt.LadeBlatt(pool)) std::abort();
    std::string a = blatt.Zelle(1, 2), b = blatt.Zelle(2, 1);
    blatt.ZelleSetzen(1, 2, b);
    blatt.ZelleSetzen(2, 1, a);
    if (!PoolBestaetigen(z, blatt, k + 1)) std::abort();
  }
  ~TOffenesTurnier() {
    std::error_code ec;
    std::filesystem::remove_all(ordner, ec);
  }
};
