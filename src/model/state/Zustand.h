#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/state/DAListe.h"
#include "model/state/Dateiablage.h"
#include "model/state/KeyValueListe.h"
#include "model/state/Pool.h"
#include "model/state/Records.h"
#include "model/state/Status.h"

class TBediener;
class TLesemodell;

// The one competition state of the program: the open tournament, the open
// competition and its lists. The program creates it once and hands it to
// every view; tests build their own over a temporary program folder.
class TZustand {
 public:
  TZustand(std::filesystem::path programmPfad, TBediener& bediener);

  TBediener& Bediener;
  TDateiablage Ablage;

  std::filesystem::path ProgrammPfad;
  TTurnPara TurnPara;
  TWettPara WettPara;
  TDurchPara DurchPara;
  // The decoded WettPara.Status; only the stage operations of ablauf/ change it.
  int32_t Stufe = 0;
  TStand Stand = TStand::Offen;
  TPhase Phase = TPhase::Tableaus;
  int WettNr = 0;
  TKeyValueListe TurnierListe;
  TKeyValueListe WettListe;
  std::vector<std::unique_ptr<TTeiln>> TeilnListe;
  std::vector<TTableau> TableauListe;
  int AktTableau = -1;  // position in TableauListe, -1 = none
  TKeyValueListe NationKatalog;
  TKeyValueListe VereinKatalog;
  TDAListe DAListe;
  std::vector<TAufAb> AufAbListe;
  std::vector<TSetzEintrag> SetzListe;
  TTeiln TeilnPuffer;
  TTeiln* AktTeiln = nullptr;
  bool ProgrammStart = true;
  // Opening finishes a change a kill interrupted; a reader beside the program
  // (the page worker) must not: it would take the running change's files.
  bool UnterbrocheneAbschliessen = true;
  // Why the last journal line could not be written (UTF-8 for the operator);
  // empty while the journal is written. Told to the program on every change.
  std::string ProtokollStoerung;
  std::function<void(const std::string& stoerung)> ProtokollGestoert;

  // Moves on with every load, every re-sort and every change begun, made or given
  // back: what readers build from the state is built anew only then.
  uint64_t Fassung() const { return fassung_; }
  void NeueFassung() { ++fassung_; }
  // Where model/lesen keeps the read model of one Fassung (Lesemodell.h).
  struct TLeseSpeicher {
    std::shared_ptr<const TLesemodell> Modell;
    uint64_t Fassung = 0;
  };
  mutable TLeseSpeicher LeseSpeicher;

  // The tournament, competition and lists of `quelle`, for a reader that
  // must load more files than the state it reads holds (the export's bracket).
  void InhaltUebernehmen(const TZustand& quelle);

  // Status
  int32_t StatusLesen();
  void DurchgangBestimmen();

  // Lookups; the first participant with the ID wins.
  // The operator chose the participant: AktTeiln follows (nullptr when none).
  TTeiln* SucheTeiln(const std::string& id);
  // The same look-up without moving AktTeiln, for drawing, reading and the
  // changes no operator chose a participant for (places, presence).
  TTeiln* FindeTeiln(const std::string& id);
  const TTeiln* FindeTeiln(const std::string& id) const;
  // The catalogue's text of a key; empty for none or an unknown key.
  std::string NationText(const std::string& key) const;
  std::string VereinText(const std::string& key) const;
  std::string GefechteText() const;
  // Stable ascending order; cmp returns > 0 when a belongs after b.
  void SortiereTeilnehmer(const std::function<int(const TTeiln&, const TTeiln&)>& cmp);

  // Files
  void TurnierOeffnen(const std::string& name);
  bool TurnierSpeichern();
  // False when the competition's folder vanished and the operator did not
  // want it made anew: nothing of it can be written then.
  bool WettbewerbOeffnen(int n);
  bool WettbewerbSpeichern();
  // The competition's parameters anew from its lines, after its settings changed.
  void EinstellungenAbleiten();
  void TeilnehmerLaden();
  bool TeilnehmerSpeichern();
  void NationenLaden();
  void VereineLaden();
  bool KatalogSpeichern(const std::string& dateiBasis);
  // Reports a file that exists but cannot be read and keeps it before it is next written.
  void LeseFehlerMelden(const std::filesystem::path& datei, const std::error_code& fehler);
  // Reports a damaged file once and keeps it before it is next written.
  void BeschaedigtMelden(const std::filesystem::path& datei, const std::string& wo);
  void TableausLaden(int stufe);
  bool TableausSpeichern(int stufe);
  int RundenDateiNummer(int stufe) const;
  std::filesystem::path RundenDatei(int stufe) const;
  std::filesystem::path TurnierPfad() const;
  std::filesystem::path WettbewerbPfad() const;

 private:
  void KatalogLaden(TKeyValueListe& katalog, const std::string& dateiName);
  // Finishes a change that a kill interrupted in `ordner` and says so, and
  // removes what killed writes left there.
  void Nachholen(const std::filesystem::path& ordner, const std::string& was);
  void WettParaAbleiten(int n);
  void StatusPruefen(int n);
  bool OrdnerAnlegen(const std::filesystem::path& ordner);
  void TurnierDateiLaden();
  void WettbewerbDateiLaden(int n);
  bool WettbewerbsOrdnerPruefen(int n);
  // Writes through the file store; a file someone else changed meanwhile is read anew instead.
  bool GeschriebenOderNeuGeladen(const std::filesystem::path& datei, const std::vector<std::string>& zeilen,
                                 const std::function<void()>& neuLaden);

  uint64_t fassung_ = 1;
  // Competition folders that existed when the tournament was opened or were made since.
  std::array<bool, 10> wettOrdnerBekannt_{};
};

int VglSchluessel(const TSetzEintrag& a, const TSetzEintrag& b);
// The program's ranking of pool figures: index, then difference, then touches
// given, each the higher first. Equal figures compare 0 (a tie).
int VglWertung(const TWertung& a, const TWertung& b);
// By place; rows without a place (0) after every placed one, by their figures.
int VglPlatz(const TWertung& a, const TWertung& b);
