/*
 * Runs a change to the state as a transaction. The outermost TAenderung copies everything in
 * memory the change may touch and opens a transaction in the file store. Abschliessen commits a
 * successful step, and a failed step or a failed commit restores the copy. A nested TAenderung,
 * created while a transaction is open, only runs its registered undo callbacks and leaves the copy
 * and the commit to the outer one. Aendern wraps a body in one such change.
 */
#include "model/ablauf/Aenderung.h"

#include "model/state/Protokollieren.h"
#include "model/state/TextDatei.h"

// Participants are kept as values and the current participant as its ID, because the records
// pointed to may be replaced before restoring.
struct TAenderung::TVorher {
  TTurnPara TurnPara;
  TWettPara WettPara;
  TDurchPara DurchPara;
  int32_t Stufe;
  TStand Stand;
  TPhase Phase;
  TKeyValueListe TurnierListe, WettListe, NationKatalog, VereinKatalog;
  TDAListe DAListe;
  std::vector<TTeiln> Teilnehmer;
  std::vector<TTableau> TableauListe;
  int AktTableau;
  std::vector<TAufAb> AufAbListe;
  std::vector<TSetzEintrag> SetzListe;
  std::string AktTeiln;
};

// aeussere_ is true only when no transaction is open yet, so nested changes share the outer one's
// copy and transaction.
TAenderung::TAenderung(TZustand& z, std::filesystem::path ordner) : z_(z), aeussere_(!z.Ablage.TransaktionOffen()) {
  if (!aeussere_) return;
  vorher_ = std::make_unique<TVorher>(TVorher{z.TurnPara, z.WettPara, z.DurchPara, z.Stufe, z.Stand, z.Phase,
                                              z.TurnierListe, z.WettListe, z.NationKatalog, z.VereinKatalog,
                                              z.DAListe, {}, z.TableauListe, z.AktTableau, z.AufAbListe,
                                              z.SetzListe, z.AktTeiln ? z.AktTeiln->ID : std::string()});
  vorher_->Teilnehmer.reserve(z.TeilnListe.size());
  for (const auto& t : z.TeilnListe) vorher_->Teilnehmer.push_back(*t);
  // Without a folder given, the transaction covers the competition folder when a competition is
  // open, otherwise the tournament folder.
  if (ordner.empty()) ordner = z.WettPara.Pfad.empty() ? z.TurnierPfad() : z.WettbewerbPfad();
  z.Ablage.TransaktionBeginnen(ordner);
  // A reader within the change must not take the memory from before it.
  z.NeueFassung();
}

TAenderung::~TAenderung() {
  // Leaving the scope without a finished Abschliessen, for example by an exception, undoes the
  // change.
  if (!fertig_) Zuruecknehmen();
}

void TAenderung::BeiRuecknahme(std::function<void()> zuruecksetzen) {
  ruecknahmen_.push_back(std::move(zuruecksetzen));
}

void TAenderung::Zuruecknehmen() {
  // Set first so the destructor does not undo a second time. Callbacks run newest first and in
  // nested changes too; only the outer change restores the copy.
  fertig_ = true;
  z_.NeueFassung();
  for (auto it = ruecknahmen_.rbegin(); it != ruecknahmen_.rend(); ++it) (*it)();
  if (!aeussere_) return;
  z_.Ablage.TransaktionVerwerfen();
  TVorher& v = *vorher_;
  z_.TurnPara = std::move(v.TurnPara);
  z_.WettPara = std::move(v.WettPara);
  z_.DurchPara = std::move(v.DurchPara);
  z_.Stufe = v.Stufe;
  z_.Stand = v.Stand;
  z_.Phase = v.Phase;
  z_.TurnierListe = std::move(v.TurnierListe);
  z_.WettListe = std::move(v.WettListe);
  z_.NationKatalog = std::move(v.NationKatalog);
  z_.VereinKatalog = std::move(v.VereinKatalog);
  z_.DAListe = std::move(v.DAListe);
  z_.TableauListe = std::move(v.TableauListe);
  z_.AktTableau = v.AktTableau;
  z_.AufAbListe = std::move(v.AufAbListe);
  z_.SetzListe = std::move(v.SetzListe);
  // The same records where the list kept its shape, so that what points at them stays valid.
  auto& liste = z_.TeilnListe;
  // The records are assigned in place only when the list holds the same IDs in the same order;
  // otherwise new records replace them.
  bool gleich = liste.size() == v.Teilnehmer.size();
  for (size_t i = 0; gleich && i < liste.size(); ++i) gleich = liste[i]->ID == v.Teilnehmer[i].ID;
  if (gleich) {
    for (size_t i = 0; i < liste.size(); ++i) *liste[i] = std::move(v.Teilnehmer[i]);
  } else {
    liste.clear();
    for (TTeiln& t : v.Teilnehmer) liste.push_back(std::make_unique<TTeiln>(std::move(t)));
  }
  // The current participant is found again by ID among the restored records, or is null if it was
  // none.
  z_.AktTeiln = v.AktTeiln.empty() ? nullptr : const_cast<TTeiln*>(z_.FindeTeiln(v.AktTeiln));
}

TSchritt TAenderung::Abschliessen(TSchritt schritt) {
  // A failed step is undone and returned unchanged.
  if (!schritt) {
    Zuruecknehmen();
    return schritt;
  }
  fertig_ = true;
  // A nested change only marks itself done; the outer one commits.
  if (!aeussere_) return schritt;
  const TDateiablage::TFestschreibung f = z_.Ablage.TransaktionAbschliessen();
  // When the commit is not made, the state in memory is restored and the step becomes a failure
  // that carries the store's error text.
  if (!f.Gemacht) {
    fertig_ = false;
    Zuruecknehmen();
    return Gescheitert("Die Änderung ist nicht gespeichert:\n" + FehlerText(f.Fehler) + "\n" + StandUnveraendert);
  }
  z_.NeueFassung();
  // Made: what is left to do is finished with the next change or on opening.
  ProtokollStoerungSetzen(z_, f.Fehler ? "Protokoll nicht geschrieben: " + FehlerText(f.Fehler) : std::string());
  return schritt;
}

TSchritt Aendern(TZustand& z, const std::function<TSchritt()>& koerper) {
  TAenderung aenderung(z);
  return aenderung.Abschliessen(koerper());
}
