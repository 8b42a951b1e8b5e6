#include "model/elimination/DAPruefung.h"

#include <unordered_set>

#include "model/elimination/DAVarianten.h"
#include "model/state/Ansi.h"
#include "model/state/DAListe.h"
#include "model/state/Zustand.h"

std::optional<std::string> DAFehler(const TZustand& z) {
  std::unordered_set<std::string> teilnehmer;
  for (const auto& t : z.TeilnListe) teilnehmer.insert(t->ID);
  auto fechterBekannt = [&](const std::string& id) { return id.empty() || id == Kampflos || teilnehmer.count(id); };
  // A bout beyond the bracket's own, the final tableaux included, is foreign.
  int32_t gefechte = 4;
  for (const TDAZeile& zeile : DAVariante(z.WettPara.DAArt)) gefechte += (zeile.AnzahlA + zeile.AnzahlB) / 2;
  if (gefechte == 4) gefechte = MaxDAGefechte;
  const auto& zeilen = z.DAListe.Eintraege();
  for (size_t i = 0; i < zeilen.size(); ++i) {
    const TDAEintrag& e = zeilen[i];
    if (e.Roh && e.Roh->empty()) continue;
    bool lesbar = !e.Beschaedigt && e.Nummer >= 1 && e.Nummer <= gefechte && fechterBekannt(e.Gefecht.Fechter1) &&
                  fechterBekannt(e.Gefecht.Fechter2);
    if (!lesbar) return "Zeile " + std::to_string(i + 1) + ": „" + AnsiNachUtf8(DAZeileText(e).substr(0, 60)) + "“";
  }
  return std::nullopt;
}
