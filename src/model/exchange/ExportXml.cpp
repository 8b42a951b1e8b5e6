/*
 * Builds the FIE XML result document with pugixml, reading z only. TXmlExport writes the header
 * attributes and then the fencers with their Zusatz data. It adds one TourDePoules for each pool
 * pass the competition has reached and, once the stage is past the pool passes, a PhaseDeTableaux
 * split into the main line and the repechage. The passes run in order, each taking the previous
 * pass's places as its initial ranks; the first takes the order of the ranking list. The bracket
 * is loaded on a second TZustand.
 */
#include <algorithm>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <sstream>

#include "model/elimination/DABaum.h"
#include "model/elimination/DASetzliste.h"
#include "model/elimination/DAVarianten.h"
#include "model/exchange/Export.h"
#include "model/exchange/ExportAngaben.h"
#include "model/lesen/Lesemodell.h"
#include "model/participants/Vergleiche.h"
#include "model/state/Ansi.h"
#include "model/state/Einstellungen.h"
#include "model/state/TextDatei.h"
#include "model/state/Texte.h"
#include "model/state/Zustand.h"

namespace {

// UTF-8 for an attribute; controls, which XML 1.0 cannot carry, become blanks.
std::string Xml(std::string_view ansi) {
  // Controls are the bytes below 0x20, tab, CR and LF included.
  std::string text = AnsiNachUtf8(ansi);
  for (char& c : text)
    if (static_cast<unsigned char>(c) < 0x20) c = ' ';
  return text;
}

void Setzen(pugi::xml_node knoten, const char* name, const std::string& wert) {
  // An empty text adds no attribute at all, whereas the integer overload always writes, even 0.
  if (!wert.empty()) knoten.append_attribute(name) = wert.c_str();
}

void Setzen(pugi::xml_node knoten, const char* name, int32_t wert) { knoten.append_attribute(name) = wert; }

std::vector<TTableau> PoolsLesen(const TZustand& z, int stufe) {
  std::vector<TTableau> pools;
  TDateiInhalt inhalt = TextDateiLesen(z.RundenDatei(stufe));
  // A missing or unreadable round file gives no pools, and TourDePoules then writes nothing for
  // that pass.
  if (!inhalt.Vorhanden || inhalt.Fehler) return pools;
  for (const auto& zeile : inhalt.Zeilen) pools.push_back(PoolZeileLesen(zeile));
  return pools;
}

// For stage k + 1 these are the fencers promoted out of pass k.
std::set<std::string> IDsDerStufe(const TZustand& z, int stufe) {
  std::set<std::string> ids;
  for (const auto& pool : PoolsLesen(z, stufe))
    for (const auto& e : pool) ids.insert(e.ID);
  return ids;
}

// The order the first pass was seeded from: ranking place, unranked last.
std::map<std::string, int32_t> RangNachRL(const TZustand& z) {
  std::vector<const TTeiln*> liste;
  for (const auto& t : z.TeilnListe) liste.push_back(t.get());
  // The stable sort keeps list order among equals; ranks are 1-based positions, and emplace keeps
  // the first of duplicate IDs.
  std::stable_sort(liste.begin(), liste.end(), [](const TTeiln* a, const TTeiln* b) { return VglRL(*a, *b) < 0; });
  std::map<std::string, int32_t> rang;
  for (size_t i = 0; i < liste.size(); ++i) rang.emplace(liste[i]->ID, int32_t(i + 1));
  return rang;
}

// Places within one pool by the program's ranking of figures; equal fencers share.
std::vector<int32_t> PoolRaenge(const TTableau& pool) {
  // A rank is 1 plus the number of strictly better fencers, so one leader and two equal fencers
  // behind get 1, 2, 2, and the next fencer gets 4.
  std::vector<int32_t> raenge(pool.size(), 1);
  for (size_t i = 0; i < pool.size(); ++i)
    for (size_t j = 0; j < pool.size(); ++j)
      if (VglWertung(pool[j], pool[i]) < 0) ++raenge[i];
  return raenge;
}

void MatchTireur(pugi::xml_node match, const std::string& id, const std::string& ergebnis) {
  pugi::xml_node t = match.append_child("Tireur");
  Setzen(t, "REF", Xml(id));
  // Only results starting with V or D get Statut, plus Score from the digits: "V5" gives Score 5
  // and Statut V, a bare "V" only the Statut.
  if (ergebnis.empty() || (ergebnis[0] != 'V' && ergebnis[0] != 'D')) return;
  if (ergebnis.size() > 1) Setzen(t, "Score", std::to_string(ZahlOder(ergebnis.substr(1), 0)));
  Setzen(t, "Statut", std::string(1, ergebnis[0]));
}

class TXmlExport {
 public:
  TXmlExport(const TZustand& z, const TZusatzListe& zusatz, const TExportAngaben& angaben)
      : z_(z), zusatz_(zusatz), angaben_(angaben) {}

  std::string Text() {
    pugi::xml_node dekl = doc_.append_child(pugi::node_declaration);
    dekl.append_attribute("version") = "1.0";
    dekl.append_attribute("encoding") = "UTF-8";
    pugi::xml_node wurzel = doc_.append_child("CompetitionIndividuelle");
    Kopf(wurzel);
    Tireurs(wurzel.append_child("Tireurs"));
    wurzel.append_child("Arbitres");
    pugi::xml_node phasen = wurzel.append_child("Phases");
    const int stufe = StatusLesenAus(z_.WettPara.Status).Stufe;
    // Only the pool passes up to the current stage are exported.
    const int paesse = std::min(stufe, int(z_.WettPara.ARunden));
    std::map<std::string, int32_t> rangVorher = RangNachRL(z_);
    for (int k = 1; k <= paesse; ++k) rangVorher = TourDePoules(phasen, k, stufe, rangVorher);
    // The bracket is exported only for a set variant and a stage beyond the pool passes.
    if (z_.WettPara.DAArt != 0 && stufe > z_.WettPara.ARunden) PhaseDeTableaux(phasen, stufe);
    std::ostringstream aus;
    doc_.save(aus, "  ", pugi::format_default, pugi::encoding_utf8);
    return aus.str();
  }

 private:
  void Kopf(pugi::xml_node w) {
    static const char* const Waffen[] = {"E", "F", "S"};
    int waffe = ZahlOder(z_.WettListe.Lesen("Waffe"), 0);
    const std::string& datum = angaben_.Datum;
    Setzen(w, "Version", "3.3");
    Setzen(w, "ID", std::to_string(z_.WettNr));
    // Annee is the last four characters of a ten-character date, else the whole date.
    Setzen(w, "Annee", datum.size() == 10 ? datum.substr(6) : datum);
    // A weapon outside 0 to 2 falls back to index 0, keeping the array access in bounds.
    Setzen(w, "Arme", Waffen[waffe >= 0 && waffe <= 2 ? waffe : 0]);
    Setzen(w, "Sexe", angaben_.Geschlecht);
    Setzen(w, "Categorie", Xml(angaben_.Kategorie));
    Setzen(w, "Domaine", "N");
    Setzen(w, "Date", datum);
    Setzen(w, "TitreCourt", Xml(z_.WettListe.Lesen("Name3")));
    Setzen(w, "TitreLong", Xml(z_.TurnPara.Name1));
    Setzen(w, "Lieu", Xml(z_.TurnPara.Ort));
  }

  void Tireurs(pugi::xml_node liste) {
    for (const TLeseZeile& t : Lesemodell(z_).Zeilen()) {
      pugi::xml_node x = liste.append_child("Tireur");
      Setzen(x, "ID", Xml(t.ID));
      Setzen(x, "Nom", Xml(t.Nachname));
      Setzen(x, "Prenom", Xml(t.Vorname));
      Setzen(x, "Nation", Xml(t.Nation));
      Setzen(x, "Club", Xml(t.Verein));
      // Without a Zusatz entry the fencer gets no licence, birth date, gender or handedness.
      if (const TZusatz* zs = ZusatzVon(zusatz_, t.ID, t.Nachname, t.Vorname)) {
        Setzen(x, "Licence", Xml(zs->Lizenz));
        Setzen(x, "DateNaissance", Xml(zs->Geburtsdatum));
        Setzen(x, "Sexe", zs->Geschlecht);
        Setzen(x, "Lateralite", zs->Haendigkeit);
      }
      if (t.EndPlatz > 0) Setzen(x, "Classement", t.EndPlatz);
    }
  }

  // Returns each fencer's place in this pass, the initial ranks of the next.
  std::map<std::string, int32_t> TourDePoules(pugi::xml_node phasen, int k, int stufe,
                                              const std::map<std::string, int32_t>& rangInitial) {
    std::vector<TTableau> pools = PoolsLesen(z_, k);
    std::map<std::string, int32_t> platz;
    if (pools.empty()) return platz;
    // A pass whose successor is under way tells who was promoted.
    const bool abgeschlossen = stufe > k;
    const std::set<std::string> weiter = abgeschlossen ? IDsDerStufe(z_, k + 1) : std::set<std::string>{};
    // After the last pass the qualified go on to the DA phase if there is one, else there is no
    // next phase.
    const bool letzterPass = k == z_.WettPara.ARunden;
    const std::string naechste =
        letzterPass ? (z_.WettPara.DAArt != 0 ? "PhaseTableaux1" : "") : "TourPoules" + std::to_string(k + 1);

    pugi::xml_node tour = phasen.append_child("TourDePoules");
    Setzen(tour, "PhaseID", "TourPoules" + std::to_string(k));
    Setzen(tour, "ID", std::to_string(k));
    Setzen(tour, "NbDePoules", int32_t(pools.size()));
    Setzen(tour, "NbQualifiesParPoule", 0);
    int32_t anzAuf = PassLesen(z_.WettListe, k).Auf;
    // The last pass before a bracket reports the bracket size instead of the pass's promotion
    // count.
    if (letzterPass && z_.WettPara.DAArt != 0) anzAuf = z_.WettPara.DAGroesse;
    Setzen(tour, "NbQualifiesParIndice", anzAuf);
    if (abgeschlossen && !naechste.empty()) Setzen(tour, "PhaseSuivanteDesQualifies", naechste);

    for (const auto& pool : pools)
      for (const auto& e : pool) {
        pugi::xml_node t = tour.append_child("Tireur");
        Setzen(t, "REF", Xml(e.ID));
        // RangInitial appears only for IDs the previous map holds.
        if (auto it = rangInitial.find(e.ID); it != rangInitial.end()) Setzen(t, "RangInitial", it->second);
        // Only positive places go into the map, so unplaced fencers get no initial rank in the
        // next pass.
        if (e.Platz > 0) {
          Setzen(t, "RangFinal", e.Platz);
          platz[e.ID] = e.Platz;
        }
        // Q when the fencer stands in the next stage's pools, N otherwise.
        if (abgeschlossen) Setzen(t, "Statut", weiter.count(e.ID) ? "Q" : "N");
      }
    // Pools are numbered from 1 in file order.
    for (size_t p = 0; p < pools.size(); ++p) Poule(tour.append_child("Poule"), int(p + 1), pools[p]);
    return platz;
  }

  void Poule(pugi::xml_node poule, int nr, const TTableau& pool) {
    Setzen(poule, "ID", std::to_string(nr));
    std::vector<int32_t> raenge = PoolRaenge(pool);
    for (size_t i = 0; i < pool.size(); ++i) {
      const TPoolEintrag& e = pool[i];
      pugi::xml_node t = poule.append_child("Tireur");
      Setzen(t, "REF", Xml(e.ID));
      Setzen(t, "NoDansLaPoule", int32_t(i + 1));
      // An unevaluated entry gets only its reference and its number in the pool.
      if (!e.Ausgewertet) continue;
      Setzen(t, "NbVictoires", e.V);
      Setzen(t, "NbMatches", e.G);
      Setzen(t, "TD", e.TG);
      Setzen(t, "TR", e.TE);
      Setzen(t, "RangPoule", std::to_string(raenge[i]));
    }
    int matchNr = 0;
    // A missing cell reads as an empty TPoolZelle, so short rows are never overrun.
    auto zelle = [&](size_t i, size_t j) { return j < pool[i].Zellen.size() ? pool[i].Zellen[j] : TPoolZelle{}; };
    for (size_t i = 0; i < pool.size(); ++i)
      for (size_t j = i + 1; j < pool.size(); ++j) {
        // Each pair is visited once (i < j) and is exported only when both cells are complete;
        // matches are numbered from 1 within each pool.
        TPoolZelle a = zelle(i, j), b = zelle(j, i);
        if (!a.Komplett() || !b.Komplett()) continue;
        pugi::xml_node match = poule.append_child("Match");
        Setzen(match, "ID", std::to_string(++matchNr));
        MatchTireur(match, pool[i].ID, a.Text());
        MatchTireur(match, pool[j].ID, b.Text());
      }
  }

  void PhaseDeTableaux(pugi::xml_node phasen, int stufe) {
    // The bracket loads "DA.txt" and its seeding list into a state of its own.
    TZustand da(z_.ProgrammPfad, z_.Bediener);
    da.InhaltUebernehmen(z_);
    TDABaum baum(da);
    // If the bracket cannot be loaded, no PhaseDeTableaux node is written.
    if (!baum.DALaden()) return;
    // At stage ARunden + 2 the final tableaux are also set up on da before the tableaux are
    // walked.
    if (stufe == z_.WettPara.ARunden + 2) baum.FinalTableausAnlegen();
    pugi::xml_node phase = phasen.append_child("PhaseDeTableaux");
    Setzen(phase, "PhaseID", "PhaseTableaux1");
    // The phase's ID continues the numbering of the pool passes.
    Setzen(phase, "ID", std::to_string(z_.WettPara.ARunden + 1));
    if (!da.TableauListe.empty())
      for (const auto& eintrag : da.TableauListe.front()) {
        const std::string& id = eintrag.ID;
        pugi::xml_node t = phase.append_child("Tireur");
        Setzen(t, "REF", Xml(id));
        if (int32_t rang = SetzlistenRang(da.TableauListe.front(), id); rang > 0) Setzen(t, "RangInitial", rang);
        if (const TLeseZeile* teiln = Lesemodell(z_).Suche(id); teiln && teiln->EndPlatz > 0)
          Setzen(t, "RangFinal", teiln->EndPlatz);
      }
    // The main line runs from the seeding list through the winners; every
    // tableau fed by losers, and all after it, is the repechage.
    std::vector<bool> haupt(size_t(baum.Anzahl() + 1), false);
    std::vector<int> hauptListe, hoffnungListe;
    for (int k = 1; k <= baum.Anzahl(); ++k) {
      const TDATableau& t = baum.Tableau(k);
      // A tableau is main when fed by the seeding list or by winners of an earlier main tableau.
      // In variant 3, B, C and H are main while F and G are repechage.
      haupt[size_t(k)] = t.QuelleA == 0 || (t.SiegerA && t.QuelleA < k && haupt[size_t(t.QuelleA)]);
      // The bout for third place takes the semi-finals' losers, yet closes the main line.
      if (t.Buchstabe == 'J') haupt[size_t(k)] = true;
      (haupt[size_t(k)] ? hauptListe : hoffnungListe).push_back(k);
    }
    Suite(phase, "A", "Tableau direct", da, baum, hauptListe);
    // A variant without repechage leaves the list empty, and Suite then writes nothing.
    Suite(phase, "B", "Hoffnungslauf", da, baum, hoffnungListe);
  }

  void Suite(pugi::xml_node phase, const char* id, const char* titel, const TZustand& da, const TDABaum& baum,
             const std::vector<int>& positionen) {
    if (positionen.empty()) return;
    pugi::xml_node suite = phase.append_child("SuiteDeTableaux");
    Setzen(suite, "ID", id);
    Setzen(suite, "Titre", titel);
    Setzen(suite, "NbDeTableaux", int32_t(positionen.size()));
    for (int k : positionen) {
      const TDATableau& t = baum.Tableau(k);
      pugi::xml_node tableau = suite.append_child("Tableau");
      Setzen(tableau, "ID", std::string(1, t.Buchstabe));
      // Taille is the number of fencers, twice the bouts.
      Setzen(tableau, "Taille", 2 * t.Gefechte);
      Setzen(tableau, "Titre", TableauTitel(t));
      for (int32_t n = t.ErstesGefecht; n <= t.LetztesGefecht(); ++n) {
        const TDAGefecht& g = da.DAListe.Gefecht(n);
        // A bout where IstFechter holds for neither side is left out.
        if (!IstFechter(g.Fechter1) && !IstFechter(g.Fechter2)) continue;
        pugi::xml_node match = tableau.append_child("Match");
        Setzen(match, "ID", std::to_string(n));
        // Against a bye the fencer goes on without a bout.
        const bool kampflos = g.Fechter1 == Kampflos || g.Fechter2 == Kampflos;
        // Against a bye the fencer gets a plain V with no score.
        if (IstFechter(g.Fechter1)) MatchTireur(match, g.Fechter1, kampflos ? "V" : DAErgebnisText(g.Ergebnis1));
        if (IstFechter(g.Fechter2)) MatchTireur(match, g.Fechter2, kampflos ? "V" : DAErgebnisText(g.Ergebnis2));
      }
    }
  }

  static std::string TableauTitel(const TDATableau& t) {
    // H is titled by letter and size like the other tableaux, e.g. 4 bouts give "Tableau H (8)";
    // I, J and K get their round names.
    if (t.Buchstabe != 'H' && !FinalRundenName(t.Buchstabe).empty()) return std::string(FinalRundenName(t.Buchstabe));
    return "Tableau " + std::string(1, t.Buchstabe) + " (" + std::to_string(2 * t.Gefechte) + ")";
  }

  // Held by reference, so z, zusatz and angaben must outlive the exporter.
  const TZustand& z_;
  const TZusatzListe& zusatz_;
  const TExportAngaben& angaben_;
  pugi::xml_document doc_;
};

}  // namespace

std::string ErgebnisXml(const TZustand& z, const TZusatzListe& zusatz, const TExportAngaben& angaben) {
  // The temporary exporter lives until Text has returned.
  return TXmlExport(z, zusatz, angaben).Text();
}
