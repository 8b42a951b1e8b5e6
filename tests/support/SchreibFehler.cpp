#include "support/SchreibFehler.h"

#include <memory>

#include "model/state/Dateiablage.h"
#include "model/state/Protokoll.h"
#include "model/state/Sicherungen.h"
#include "model/state/TextDatei.h"

void SchreibFehlerEinplanen(TDateiablage& ablage, int n, std::errc fehler, bool ersetzt) {
  if (n <= 0) {
    ablage.StoerungSetzen({});
    return;
  }
  // Every write creates one temporary file: counting those counts the writes.
  auto rest = std::make_shared<int>(n);
  ablage.StoerungSetzen(
      [rest, fehler, ersetzt](TDateiSchritt schritt, const std::filesystem::path& pfad) -> std::error_code {
        // Backups and journal lines are written beside the writes counted here.
        if (pfad.filename() == ProtokollDateiName) return {};
        for (const auto& teil : pfad)
          if (teil == SicherungOrdnerName) return {};
        if (schritt == TDateiSchritt::Anlegen && *rest > 0) --*rest;
        if (*rest != 0) return {};
        if (schritt != (ersetzt ? TDateiSchritt::OrdnerSync : TDateiSchritt::Anlegen)) return {};
        *rest = -1;  // one failure only
        return std::make_error_code(fehler);
      });
}
