/*
 * Checks a loaded bracket list against the participants and the chosen variant, returning the
 * first problem as text for the operator or nullopt. The expected number of bouts is the sum over
 * the variant's tableaux and its final tableaux; an unknown variant falls back to MaxDAGefechte.
 * Each line is checked for damage, a number outside 1 to that count, an unknown fencer and a
 * repeated bout, and finally each tableau must be either wholly absent or complete.
 */
#include "model/elimination/DAPruefung.h"

#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "model/elimination/DAVarianten.h"
#include "model/state/Ansi.h"
#include "model/state/DAListe.h"
#include "model/state/Zustand.h"

namespace {

// The raw line is cut to 60 characters before its conversion to UTF-8, and lines are counted from
// 1.
std::string ZeileGenannt(size_t i, const TDAEintrag& e) {
  return "Zeile " + std::to_string(i + 1) + ": „" + AnsiNachUtf8(DAZeileText(e).substr(0, 60)) + "“";
}

}  // namespace

std::optional<std::string> DAFehler(const TZustand& z) {
  std::unordered_set<std::string> teilnehmer;
  for (const auto& t : z.TeilnListe) teilnehmer.insert(t->ID);
  // Unknown and bye fencers are accepted; only a real ID missing from the participant list fails.
  auto fechterBekannt = [&](const std::string& id) { return id.empty() || id == Kampflos || teilnehmer.count(id); };
  // The tableaux in the order of their bouts, the final tableaux included.
  std::vector<int32_t> tableauGefechte;
  const std::span<const TDAZeile> variante = DAVariante(z.WettPara.DAArt);
  // A tableau fed by 16 from source A and 8 from source B holds 12 bouts.
  for (const TDAZeile& zeile : variante) tableauGefechte.push_back((zeile.AnzahlA + zeile.AnzahlB) / 2);
  if (!variante.empty())
    for (const TDAZeile& zeile : DAFinalZeilen(int(variante.size()))) tableauGefechte.push_back(zeile.AnzahlA / 2);
  int32_t gefechte = 0;
  for (int32_t anzahl : tableauGefechte) gefechte += anzahl;
  if (gefechte == 0) gefechte = MaxDAGefechte;

  const auto& zeilen = z.DAListe.Eintraege();
  std::unordered_map<int32_t, size_t> zeileVon;
  for (size_t i = 0; i < zeilen.size(); ++i) {
    const TDAEintrag& e = zeilen[i];
    // A line whose raw text is present but empty is passed over without any check.
    if (e.Roh && e.Roh->empty()) continue;
    if (e.Beschaedigt || e.Nummer < 1) return ZeileGenannt(i, e);
    // A bout beyond the bracket's own is foreign.
    if (e.Nummer > gefechte)
      return ZeileGenannt(i, e) + " – der Direktausscheid hat nur " + std::to_string(gefechte) + " Gefechte";
    for (const std::string* id : {&e.Gefecht.Fechter1, &e.Gefecht.Fechter2})
      if (!fechterBekannt(*id)) return ZeileGenannt(i, e) + " – „" + AnsiNachUtf8(*id) + "“ ist kein Teilnehmer";
    // The program writes one line per bout; a second one is never read.
    if (auto [erste, neu] = zeileVon.emplace(e.Nummer, i); !neu)
      return ZeileGenannt(i, e) + " – Gefecht " + std::to_string(e.Nummer) + " steht schon in Zeile " +
             std::to_string(erste->second + 1);
  }
  // A tableau's bouts are written together: a line missing among them was lost.
  int32_t erstes = 1;
  // Tableaux are numbered in a row, so each takes the next anzahl numbers: a tableau of four bouts
  // starting at 9 with only 10 and 12 present reports "Gefecht 9 fehlt", while one with no lines
  // at all passes.
  for (int32_t anzahl : tableauGefechte) {
    int32_t vorhanden = 0;
    for (int32_t n = erstes; n < erstes + anzahl; ++n) vorhanden += zeileVon.count(n) ? 1 : 0;
    if (vorhanden != 0 && vorhanden != anzahl)
      for (int32_t n = erstes; n < erstes + anzahl; ++n)
        if (!zeileVon.count(n)) return "Gefecht " + std::to_string(n) + " fehlt";
    erstes += anzahl;
  }
  return std::nullopt;
}
