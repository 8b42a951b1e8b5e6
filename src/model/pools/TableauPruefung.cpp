/*
 * Checks each pool entry of the state for readability and against the participant list, and
 * reports the first one that fails together with its pool number.
 */
#include "model/pools/TableauPruefung.h"

#include <unordered_set>

#include "model/state/Ansi.h"
#include "model/state/Pool.h"
#include "model/state/Zustand.h"

std::optional<std::string> TableauFehler(const TZustand& z) {
  std::unordered_set<std::string> teilnehmer;
  for (const auto& t : z.TeilnListe) teilnehmer.insert(t->ID);
  for (size_t k = 0; k < z.TableauListe.size(); ++k)
    for (const TPoolEintrag& e : z.TableauListe[k])
      if (!PoolEintragLesbar(e) || teilnehmer.count(e.ID) == 0)
        return "Runde " + std::to_string(k + 1) + ": „" + AnsiNachUtf8(PoolEintragSchreiben(e).substr(0, 60)) + "“";
  return std::nullopt;
}
