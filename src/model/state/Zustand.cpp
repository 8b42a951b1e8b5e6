/*
 * Implements copying the content of another state, decoding the status, looking up participants
 * and catalogue texts, and the three-way comparisons used for sorting. The copy and the re-sort
 * both move the Fassung on, so readers rebuild from them. DurchgangBestimmen first calls
 * StatusLesen, because its choice depends on the decoded Stufe.
 */
#include "model/state/Zustand.h"

#include <algorithm>
#include <utility>

#include "model/state/Einstellungen.h"
#include "model/state/Texte.h"

TZustand::TZustand(std::filesystem::path programmPfad, TBediener& bediener)
    : Bediener(bediener), Ablage(bediener), ProgrammPfad(std::move(programmPfad)) {}

// Bediener, Ablage, ProgrammPfad, TeilnPuffer, LeseSpeicher and the flags stay this state's own.
void TZustand::InhaltUebernehmen(const TZustand& quelle) {
  TurnPara = quelle.TurnPara;
  WettPara = quelle.WettPara;
  DurchPara = quelle.DurchPara;
  Stufe = quelle.Stufe;
  Stand = quelle.Stand;
  Phase = quelle.Phase;
  WettNr = quelle.WettNr;
  TurnierListe = quelle.TurnierListe;
  WettListe = quelle.WettListe;
  TeilnListe.clear();
  // Each participant is copied into a new record, so the two states share no TTeiln.
  for (const auto& t : quelle.TeilnListe) TeilnListe.push_back(std::make_unique<TTeiln>(*t));
  // A pointer into the source's list would not belong to this list.
  AktTeiln = nullptr;
  TableauListe = quelle.TableauListe;
  AktTableau = quelle.AktTableau;
  NationKatalog = quelle.NationKatalog;
  VereinKatalog = quelle.VereinKatalog;
  DAListe = quelle.DAListe;
  AufAbListe = quelle.AufAbListe;
  SetzListe = quelle.SetzListe;
  NeueFassung();
}

int32_t TZustand::StatusLesen() {
  TStatus s = StatusLesenAus(WettPara.Status);
  Stufe = s.Stufe;
  Stand = s.Stand;
  Phase = s.Phase;
  return Stufe;
}

void TZustand::DurchgangBestimmen() {
  StatusLesen();
  // With status 0, DurchPara keeps its previous values.
  if (WettPara.Status == 0) return;
  // Stages past the pool rounds are direct elimination. Example with ARunden 2: stage 2 is
  // "2.Durchgang", stage 3 "Direktausscheid" and stage 4 "Finale". The touches default to 5 when
  // the key is missing or malformed.
  if (Stufe > WettPara.ARunden) {
    DurchPara.Treffer = ZahlOder(WettListe.Lesen("TiDA"), 5);
    DurchPara.AnzAuf = WettPara.DAGroesse;
    DurchPara.Titel = Stufe == WettPara.ARunden + 1 ? "Direktausscheid" : "Finale";
  } else {
    DurchPara.Titel = std::to_string(Stufe) + ".Durchgang";
    DurchPara.Treffer = ZahlOder(WettListe.Lesen("TidR"), 5);
    // The number who qualify comes from the round's pass line for this stage.
    DurchPara.AnzAuf = PassLesen(WettListe, Stufe).Auf;
  }
}

TTeiln* TZustand::SucheTeiln(const std::string& id) {
  AktTeiln = FindeTeiln(id);
  return AktTeiln;
}

TTeiln* TZustand::FindeTeiln(const std::string& id) {
  // The records belong to this state; only the look-up is shared.
  return const_cast<TTeiln*>(std::as_const(*this).FindeTeiln(id));
}

const TTeiln* TZustand::FindeTeiln(const std::string& id) const {
  for (const auto& t : TeilnListe)
    if (t->ID == id) return t.get();
  return nullptr;
}

static std::string AnzeigeText(const TKeyValueListe& katalog, const std::string& key) {
  // An empty key gives an empty text without a look-up. Otherwise the text is the catalogue value
  // up to its first comma.
  if (key.empty()) return {};
  return Feld(katalog.Lesen(key), ',', 1);
}

std::string TZustand::NationText(const std::string& key) const { return AnzeigeText(NationKatalog, key); }
std::string TZustand::VereinText(const std::string& key) const { return AnzeigeText(VereinKatalog, key); }

std::string TZustand::GefechteText() const { return "Gefechte auf " + std::to_string(DurchPara.Treffer) + " Treffer"; }

void TZustand::SortiereTeilnehmer(const std::function<int(const TTeiln&, const TTeiln&)>& cmp) {
  // A stable sort gives exactly the order of the stable selection sort the
  // list has always used: equal records keep their relative order.
  std::stable_sort(TeilnListe.begin(), TeilnListe.end(), [&](const auto& a, const auto& b) { return cmp(*a, *b) < 0; });
  NeueFassung();
}

int VglSchluessel(const TSetzEintrag& a, const TSetzEintrag& b) {
  return a.Schluessel < b.Schluessel ? -1 : (a.Schluessel > b.Schluessel ? 1 : 0);
}

// Gives -1, 0 or 1 by comparison, since subtracting could overflow int32_t.
static int Unterschied(int32_t a, int32_t b) { return a < b ? -1 : (a > b ? 1 : 0); }

int VglWertung(const TWertung& a, const TWertung& b) {
  // The arguments are swapped so that higher figures come first. Example: Index 80 against 60
  // gives -1, so a comes before b.
  if (a.Index != b.Index) return Unterschied(b.Index, a.Index);
  if (a.Diff != b.Diff) return Unterschied(b.Diff, a.Diff);
  return Unterschied(b.TG, a.TG);
}

int VglPlatz(const TWertung& a, const TWertung& b) {
  if (a.Platz == b.Platz) return VglWertung(a, b);
  // Example: Platz 0 against 3 gives 1, so the row without a place goes after the placed one.
  if (a.Platz == 0 || b.Platz == 0) return a.Platz == 0 ? 1 : -1;
  return Unterschied(a.Platz, b.Platz);
}
