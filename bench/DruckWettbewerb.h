/*
 * Builds a throwaway competition folder in the temp directory for the print and publication
 * benchmarks: the state is filled with catalogues, 999 participants and their pools, and the
 * participants are written to disk. A bracket is made only on request, by calling DAAnlegen and
 * then DAFechten, which fences the tableaux DAAnlegen laid. The destructor removes the folder with
 * everything in it.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>

#include "model/elimination/DABaum.h"
#include "model/state/Zustand.h"
#include "support/StillerBediener.h"

// A competition of 999 fencers from 130 nations and 300 clubs, ranked in
// pools of seven, everybody placed; on request its bracket (32 with
// repechage, or 256) with the first tableau ready, or fenced to the end.
struct TDruckWettbewerb {
  TStillerBediener bediener;
  std::filesystem::path ordner;
  TZustand z;
  TDABaum baum{z};

  // Any size but 256 gets the settings of the bracket of 32, though Durchg1 still names the size
  // passed; the file is saved and opened again so the parameters are read from it.
  explicit TDruckWettbewerb(int groesse = 32) : ordner(NeuerOrdner()), z(ordner, bediener) {
    z.TurnierOeffnen("Turnier");
    z.WettbewerbOeffnen(1);
    const bool gross = groesse == 256;
    for (const char* zeile : {"Name3=Herrendegen Einzel", "Waffe=0", "ARunden=1", "Platz3=1", "TiDA=15"})
      z.WettListe.Zeilen.push_back(zeile);
    z.WettListe.Schreiben("Durchg1", "999|" + std::to_string(groesse));
    z.WettListe.Schreiben("DirektA", gross ? "5" : "2");
    if (!gross) z.WettListe.Schreiben("HLauf", "1");
    z.WettPara.Status = 117;
    z.WettbewerbSpeichern();
    z.WettbewerbOeffnen(1);
    // The catalogues are filled in memory only; no catalogue file is written.
    for (int i = 1; i <= 130; ++i)
      z.NationKatalog.Zeilen.push_back(std::to_string(i) + "=N" + std::to_string(i) + ",Land");
    for (int i = 1; i <= 300; ++i)
      z.VereinKatalog.Zeilen.push_back(std::to_string(i) + "=Fechtverein " + std::to_string(i));
    for (int i = 1; i <= 999; ++i) {
      auto t = std::make_unique<TTeiln>();
      t->ID = std::to_string(i);
      t->SNR = i;
      t->Name = "Name" + t->ID;
      t->Vorname = "Vorname";
      // Nation and club cycle through 130 and 300 entries, and every third fencer has ranking
      // place 0.
      t->Nation = std::to_string(1 + i % 130);
      t->Verein = std::to_string(1 + i % 300);
      t->RLPlatz = i % 3 ? i : 0;
      t->Anwesend = 1;
      t->EndPlatz = i;
      t->EndRunde = '1';
      // A new pool starts after every seven entries, so 999 fencers make 142 pools of seven and
      // one of five.
      if (z.TableauListe.empty() || z.TableauListe.back().size() == 7) z.TableauListe.emplace_back();
      // Seat 1 of a pool wins 6 and seat 7 none; touches given are 20 + v and the index v * 1000 /
      // 6, e.g. v = 3 gives 500.
      int v = 6 - (i - 1) % 7;
      z.TableauListe.back().push_back(PoolEintragLesen(t->ID + "=  V5D2V5D1V3D4V5|6|" + std::to_string(v) + "|" +
                                                       std::to_string(20 + v) + "|20|" + std::to_string(v) + "|" +
                                                       std::to_string(v * 1000 / 6) + "|/" + std::to_string(i)));
      z.TeilnListe.push_back(std::move(t));
    }
    z.TeilnehmerSpeichern();
  }
  ~TDruckWettbewerb() {
    std::error_code ec;
    std::filesystem::remove_all(ordner, ec);
  }

  void DAAnlegen(int groesse = 32) {
    z.AufAbListe.clear();
    // The entrants are fencers 1 to the bracket size in order.
    for (int i = 1; i <= groesse; ++i) z.AufAbListe.push_back(TAufAb{{0, 6, 0, 0, 0, 0, i}, std::to_string(i), 0, 0});
    if (!baum.DAErstellen() || !baum.DALaden()) throw std::runtime_error("DA");
    baum.FinalTableausAnlegen();
    // Tableaux not yet ready are emptied, so only the first tableau holds bouts.
    for (int k = 1; k <= baum.Anzahl(); ++k)
      if (!baum.TableauBereit(k)) baum.TableauLeeren(k);
  }

  // Every tableau fenced in bracket order, fencer 1 of each bout winning.
  void DAFechten() {
    // Tableaux are fenced in index order and one not ready when reached is skipped; rows before
    // VariantenZeilen are taken over in the DA view, the rest in the final view, and a last
    // tableau left incomplete throws.
    for (int k = 1; k <= baum.Anzahl(); ++k) {
      if (!baum.TableauBereit(k)) continue;
      const TDATableau& t = baum.Tableau(k);
      for (int n = t.ErstesGefecht; n <= t.LetztesGefecht(); ++n) {
        const TDAGefecht g = z.DAListe.Gefecht(n);
        z.DAListe.Schreiben(n, TDAGefecht::MitErgebnissen(g.Fechter1, g.Fechter2, {'V', 15}, {'D', 14}));
      }
      baum.ErgebnisUebernehmen(k, k < baum.VariantenZeilen() ? TDASicht::DA : TDASicht::Finale);
    }
    if (!baum.Tableau(baum.Anzahl()).Komplett) throw std::runtime_error("DA nicht zu Ende");
  }

  static std::filesystem::path NeuerOrdner() {
    std::random_device zufall;
    std::filesystem::path pfad;
    // The loop retries until create_directory makes a new folder, so an existing one is never
    // reused.
    do pfad = std::filesystem::temp_directory_path() / ("tirelo-bench-druck-" + std::to_string(zufall()));
    while (!std::filesystem::create_directory(pfad));
    return pfad;
  }
};
