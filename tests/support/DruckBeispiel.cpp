/*
 * Builds the printing example in a temporary folder. The constructor writes the nation, club,
 * tournament and competition files, opens them and seeds twelve fencers into two pools.
 * DurchgangFechten then fills and ranks those pools, and DAFechten runs the direct elimination
 * through to the final. Both change Z and Baum in place and must run in that order; any failed
 * step throws through Stimmt.
 */
#include "support/DruckBeispiel.h"

#include <array>
#include <stdexcept>

#include "model/ablauf/Aufsteigen.h"
#include "model/ablauf/Direktausscheid.h"
#include "model/ablauf/Durchgang.h"
#include "model/passes/Rangliste.h"
#include "model/pools/Blatt.h"
#include "model/state/DAGefecht.h"

namespace {

// "Müller" and "Jörg" in Windows-1252; one first name carries markup characters.
const std::array<const char*, 13> Namen = {"",       "M\xFCller", "Dubois",  "von Berg", "Huber",   "Martin", "Schmidt",
                                           "Gruber", "Weber",     "Bernard", "Wagner",   "Steiner", "Petit"};
const std::array<const char*, 13> Vornamen = {"",     "Hans", "Jean",   "Karl", "Franz", "Luc", "J\xF6rg <b>",
                                              "Sepp", "Otto", "Pierre", "Paul", "Toni",  "Marc"};
// Index 0 is empty so a fencer's ID indexes all three tables directly; the same codes also serve
// as club IDs.
const std::array<const char*, 13> Nationen = {"", "1", "2", "1", "3", "2", "1", "3", "1", "2", "1", "3", "2"};

// Throws rather than asserting, so a failure stops the caller, the constructor included.
void Stimmt(bool bedingung, const char* was) {
  if (!bedingung) throw std::runtime_error(std::string("Druckbeispiel: ") + was);
}

}  // namespace

// Takes IDs 0 to 12 only, with no range check; 0 gives the empty name.
std::string TDruckBeispiel::Name(int id) { return Namen[size_t(id)]; }

TDruckBeispiel::TDruckBeispiel() {
  Ordner.Schreiben("Nationen.txt", "1=GER,Deutschland\r\n2=FRA,Frankreich\r\n3=AUT,\xD6sterreich\r\n");
  Ordner.Schreiben("Vereine.txt", "1=FC Tauberbischofsheim\r\n2=Cercle d'Escrime Melun\r\n3=Fechtclub Wien\r\n");
  Ordner.Schreiben("Turnier/Turnier.txt",
                   "Name1=Gro\xDF"
                   "er Preis von Tauberbischofsheim\r\nName2=Herren und Damen\r\n"
                   "Ort=Tauberbischofsheim, 14.03.2025\r\n");
  Ordner.Schreiben("Turnier/Wettbewerb1/Wettbewerb.txt",
                   "Status=100\r\nName3=Herrendegen Einzel\r\nWaffe=0\r\nTidR=5\r\nDurchg1=12|12\r\nARunden=1\r\n"
                   "DirektA=1\r\nTiDA=10\r\nPlatz3=1\r\n");
  Z.NationenLaden();
  Z.VereineLaden();
  Z.TurnierOeffnen("Turnier");
  Z.WettbewerbOeffnen(1);
  Z.TableauListe.assign(2, {});
  for (int id = 1; id <= 12; ++id) {
    auto t = std::make_unique<TTeiln>();
    t->ID = std::to_string(id);
    t->SNR = 100 + id;
    t->Name = Namen[size_t(id)];
    t->Vorname = Vornamen[size_t(id)];
    t->Nation = Nationen[size_t(id)];
    t->Verein = Nationen[size_t(id)];
    // IDs divisible by 4 have no ranking place; the others get 20 + ID, e.g. ID 5 gets 25.
    t->RLPlatz = id % 4 == 0 ? 0 : 20 + id;
    t->Anwesend = id == 12 ? 0 : 1;
    Z.TeilnListe.push_back(std::move(t));
    // IDs 1 to 7 go to the first pool and 8 to 12 to the second.
    Z.TableauListe[id <= 7 ? 0 : 1].push_back(FrischerPoolEintrag(std::to_string(id)));
  }
  Stimmt(Z.TeilnehmerSpeichern() && Z.TableausSpeichern(1), "Dateien");
  Z.DurchPara.AnzStarter = 12;
}

void TDruckBeispiel::DurchgangFechten() {
  for (TTableau& pool : Z.TableauListe) {
    TBlatt blatt;
    blatt.LadeBlatt(pool);
    // Row i beats every later row j 5 to j's key mod 5, e.g. key 7 gives D2 and key 10 gives D0;
    // sheet rows count from 1, pool entries from 0.
    for (int i = 1; i <= blatt.n(); ++i)
      for (int j = i + 1; j <= blatt.n(); ++j) {
        blatt.ZelleSetzen(i, j, "V5");
        blatt.ZelleSetzen(j, i, "D" + std::to_string(std::stoi(blatt.Schluessel(j)) % 5));
      }
    for (int i = 1; i <= blatt.n(); ++i) pool[size_t(i - 1)] = blatt.Auswertung(i);
  }
  BildeAufAbsteiger(Z);
  // Keeps stage and phase and marks the deadline as run out before the ranking is built from the
  // pools.
  StatusSpeichern(Z, {Z.Stufe, TStand::FristAbgelaufen, Z.Phase});
  AufAbAusTableaus(Z);
  Stimmt(bool(RanglisteFinalisieren(Z)), "Rangliste");
}

void TDruckBeispiel::DAFechten() {
  Stimmt(Aufsteigen(Z, Baum, [](int) { return false; }) == TAufstieg::Aufgestiegen, "Aufsteigen");
  auto spielen = [&](int k, TDASicht sicht) {
    const TDATableau& t = Baum.Tableau(k);
    for (int n = t.ErstesGefecht; n <= t.LetztesGefecht(); ++n) {
      const TDAGefecht g = Z.DAListe.Gefecht(n);
      // Fencer 1 wins 10 to 4 when he is a real fencer; otherwise fencer 2 does.
      const bool eins = IstFechter(g.Fechter1);
      const TDAErgebnis sieg{'V', 10}, niederlage{'D', 4};
      Z.DAListe.Schreiben(
          n, TDAGefecht::MitErgebnissen(g.Fechter1, g.Fechter2, eins ? sieg : niederlage, eins ? niederlage : sieg));
    }
    Baum.ErgebnisUebernehmen(k, sicht);
  };
  // Reloads the tree from DA.txt, adds the final tableaux when asked, and empties every tableau
  // not yet ready.
  auto oeffnen = [&](bool finale) {
    Stimmt(Baum.DALaden(), "DA.txt");
    if (finale) Baum.FinalTableausAnlegen();
    for (int k = 1; k <= Baum.Anzahl(); ++k)
      if (!Baum.TableauBereit(k)) Baum.TableauLeeren(k);
  };
  oeffnen(false);
  spielen(1, TDASicht::DA);
  // Tableau 1 is saved before ZumFinale, and the pass parameters are refreshed for the new status
  // before the tree is reopened.
  Stimmt(Baum.DASpeichern(), "DA speichern");
  Stimmt(bool(ZumFinale(Z)), "Finale");
  Z.DurchgangBestimmen();
  oeffnen(true);
  // Each tableau makes the next ones ready as it is handed over: "H", "I", then "J" and "K".
  for (int k = Baum.VariantenZeilen(); k <= Baum.Anzahl(); ++k)
    if (Baum.Tableau(k).Bereit) spielen(k, TDASicht::Finale);
  Stimmt(Baum.Tableau(Baum.Anzahl()).Komplett, "Finale");
}
