#include "model/pools/TableauPruefung.h"

#include <unordered_set>

#include "model/pools/PoolEintrag.h"
#include "model/state/Ansi.h"
#include "model/state/Texte.h"
#include "model/state/Zustand.h"

std::optional<std::string> TableauFehler(TZustand& z) {
  std::unordered_set<std::string> teilnehmer;
  for (const auto& t : z.TeilnListe) teilnehmer.insert(t->ID);
  for (size_t k = 0; k < z.TableauListe.size(); ++k)
    for (const std::string& eintrag : z.TableauListe[k]) {
      TPoolEintrag e = PoolEintragLesen(eintrag);
      std::string wert = Feld(eintrag, '=', 2);
      bool lesbar = eintrag.find('=') != std::string::npos && teilnehmer.count(e.ID) > 0 &&
                    (wert.empty() || wert[0] == '/' || e.Ausgewertet);
      if (!lesbar) return "Runde " + std::to_string(k + 1) + ": „" + AnsiNachUtf8(eintrag.substr(0, 60)) + "“";
    }
  return std::nullopt;
}
