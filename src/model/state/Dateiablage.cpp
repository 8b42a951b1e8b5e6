#include "model/state/Dateiablage.h"

#include <chrono>
#include <ctime>

#include "model/state/Ansi.h"
#include "model/state/Bediener.h"
#include "model/state/TextDatei.h"

namespace fs = std::filesystem;

bool TDateiablage::AlsBeschaedigtMerken(const fs::path& pfad) {
  // Once the damaged file is kept, what stands there now is the program's own.
  if (gesichert_.count(pfad.lexically_normal())) return false;
  return beschaedigt_.insert(pfad.lexically_normal()).second;
}

bool TDateiablage::IstBeschaedigt(const fs::path& pfad) const {
  return beschaedigt_.count(pfad.lexically_normal()) > 0;
}

static std::string Zeitstempel() {
  std::time_t jetzt = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm ortszeit{};
  localtime_r(&jetzt, &ortszeit);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &ortszeit);
  return text;
}

bool TDateiablage::KopieBewahren(const fs::path& pfad) {
  std::error_code ec;
  if (!fs::exists(pfad, ec)) return true;
  fs::path kopie = pfad;
  kopie += ".beschaedigt-" + Zeitstempel();
  for (int n = 2; fs::exists(kopie, ec); ++n) {
    kopie = pfad;
    kopie += ".beschaedigt-" + Zeitstempel() + "-" + std::to_string(n);
  }
  fs::copy_file(pfad, kopie, ec);
  if (ec) {
    bediener_.Meldung("Die beschädigte Datei „" + pfad.string() +
                      "“ konnte nicht gesichert werden und wird nicht überschrieben:\n" + FehlerText(ec));
    return false;
  }
  bediener_.Meldung("Die Datei „" + pfad.filename().string() +
                    "“ war beschädigt. Vor dem Überschreiben wurde sie gesichert als:\n" + kopie.string());
  return true;
}

std::error_code TDateiablage::SchreibenStill(const fs::path& pfad, const std::vector<std::string>& zeilen) {
  fs::path normal = pfad.lexically_normal();
  if (beschaedigt_.count(normal)) {
    if (!KopieBewahren(pfad)) return std::make_error_code(std::errc::operation_canceled);
    beschaedigt_.erase(normal);
    gesichert_.insert(normal);
  }
  return TextDateiSchreiben(pfad, zeilen);
}

bool TDateiablage::Schreiben(const fs::path& pfad, const std::vector<std::string>& zeilen) {
  std::error_code ec = SchreibenStill(pfad, zeilen);
  if (ec && ec != std::errc::operation_canceled)
    bediener_.Meldung("Die Datei „" + pfad.string() + "“ kann nicht geschrieben werden:\n" + FehlerText(ec));
  return !ec;
}
