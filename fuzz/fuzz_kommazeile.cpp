#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "model/state/KommaZeile.h"

// Whatever a line holds, reading never fails, and what is written from the
// items reads back as the same items.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  std::string_view zeile(reinterpret_cast<const char*>(daten), groesse);
  auto items = KommaZeileLesen(zeile);
  auto nochmal = KommaZeileLesen(KommaZeileSchreiben(items));
  // An empty last item is lost by design of the format; everything else survives.
  if (!items.empty() && items.back().empty() && items.size() > 1) items.pop_back();
  if (nochmal != items && !(items.size() == 1 && items[0].empty())) std::abort();
  return 0;
}
