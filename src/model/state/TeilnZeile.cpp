/*
 * Reads and writes one participant line through the comma-line helpers, turning a lone blank in
 * the file into an empty name or e-mail and back. Reading takes the eleven items in their fixed
 * order, parsing the numeric ones, and stops at the first that is missing or bad; writing emits
 * the same order.
 */
#include "model/state/TeilnZeile.h"

#include <optional>
#include <vector>

#include "model/state/KommaZeile.h"
#include "model/state/Texte.h"

namespace {

std::string_view LeerAlsBlank(const std::string& text) { return text.empty() ? std::string_view(" ") : text; }
std::string BlankAlsLeer(const std::string& text) { return text == " " ? std::string() : text; }

}  // namespace

bool TeilnZeileLesen(std::string_view zeile, TTeiln& t) {
  const std::vector<std::string> items = KommaZeileLesen(zeile);
  // Items count from 1; past the end it yields null, so a short line fails at its first missing
  // item.
  auto item = [&](size_t i) -> const std::string* { return i <= items.size() ? &items[i - 1] : nullptr; };
  if (!item(1)) return false;
  t.ID = *item(1);
  auto snr = item(2) ? ZahlLesen(*item(2)) : std::nullopt;
  if (!snr) return false;
  t.SNR = *snr;
  if (!item(3)) return false;
  t.Name = BlankAlsLeer(*item(3));
  if (!item(4)) return false;
  t.Vorname = BlankAlsLeer(*item(4));
  if (!item(5)) return false;
  t.Nation = *item(5);
  if (!item(6)) return false;
  t.Verein = *item(6);
  auto rl = item(7) ? ZahlLesen(*item(7)) : std::nullopt;
  if (!rl) return false;
  t.RLPlatz = *rl;
  if (!item(8)) return false;
  t.EMail = BlankAlsLeer(*item(8));
  auto anwesend = item(9) ? ZahlLesen(*item(9)) : std::nullopt;
  if (!anwesend) return false;
  t.Anwesend = *anwesend;
  if (!item(10) || item(10)->empty()) return false;
  // Only the first character of the stage item is kept.
  t.EndRunde = (*item(10))[0];
  if (!item(11)) return false;
  // Unlike the other numbers, an unreadable place becomes 0 instead of failing the line.
  t.EndPlatz = ZahlOder(*item(11), 0);
  return true;
}

std::string TeilnZeileSchreiben(const TTeiln& t) {
  // A zero stage is written as a blank, so the stage item is never written empty, which
  // TeilnZeileLesen would refuse.
  const char endRunde = (t.EndRunde == 0) ? ' ' : t.EndRunde;
  // The numbers' temporaries live until the line is built.
  return KommaZeileSchreiben({t.ID, std::to_string(t.SNR), LeerAlsBlank(t.Name), LeerAlsBlank(t.Vorname), t.Nation,
                              t.Verein, std::to_string(t.RLPlatz), LeerAlsBlank(t.EMail), std::to_string(t.Anwesend),
                              std::string_view(&endRunde, 1), std::to_string(t.EndPlatz)});
}
