#include "model/elimination/DAPruefung.h"

#include <unordered_set>

#include "model/elimination/DAGefecht.h"
#include "model/state/Ansi.h"
#include "model/state/KeyValueListe.h"
#include "model/state/Texte.h"
#include "model/state/Zustand.h"

namespace {

// The largest bracket (32 with repechage and the final tableaux) has 60 bouts.
constexpr int MaxGefecht = 60;

}  // namespace

std::optional<std::string> DAFehler(const TZustand& z) {
  std::unordered_set<std::string> teilnehmer;
  for (const auto& t : z.TeilnListe) teilnehmer.insert(t->ID);
  auto fechterBekannt = [&](const std::string& id) { return id.empty() || id == Kampflos || teilnehmer.count(id); };
  auto ergebnisLesbar = [](const std::string& e) { return e.empty() || DAErgebnisForm(e); };
  const auto& zeilen = z.DAListe.Zeilen;
  for (size_t i = 0; i < zeilen.size(); ++i) {
    if (zeilen[i].empty()) continue;
    auto nummer = ZahlLesen(TKeyValueListe::KeyVon(zeilen[i]));
    TDAGefecht g = DAGefechtLesen(TKeyValueListe::WertVon(zeilen[i]));
    bool lesbar = nummer && *nummer >= 1 && *nummer <= MaxGefecht && fechterBekannt(g.Fechter1) &&
                  fechterBekannt(g.Fechter2) && ergebnisLesbar(g.Ergebnis1) && ergebnisLesbar(g.Ergebnis2) &&
                  TeilFeld(TKeyValueListe::WertVon(zeilen[i]), 5).empty();
    if (!lesbar) return "Zeile " + std::to_string(i + 1) + ": „" + AnsiNachUtf8(zeilen[i].substr(0, 60)) + "“";
  }
  return std::nullopt;
}
