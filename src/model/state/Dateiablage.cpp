#include "model/state/Dateiablage.h"

#include <chrono>
#include <ctime>

#include "model/state/Bediener.h"

namespace fs = std::filesystem;

TDateiInhalt TDateiablage::Lesen(const fs::path& pfad) {
  TDateiInhalt inhalt = TextDateiLesen(pfad);
  kennungen_[pfad.lexically_normal()] = inhalt.Kennung;
  return inhalt;
}

bool TDateiablage::AlsBeschaedigtMerken(const fs::path& pfad) {
  // Once the damaged file is kept, what stands there now is the program's own.
  if (gesichert_.count(pfad.lexically_normal())) return false;
  return beschaedigt_.insert(pfad.lexically_normal()).second;
}

bool TDateiablage::IstBeschaedigt(const fs::path& pfad) const {
  return beschaedigt_.count(pfad.lexically_normal()) > 0;
}

bool TDateiablage::FremdGeaendert(const fs::path& pfad) const {
  auto bekannt = kennungen_.find(pfad.lexically_normal());
  if (bekannt == kennungen_.end()) return false;
  TDateiKennung jetzt = DateiKennung(pfad);
  return jetzt.Vorhanden && jetzt != bekannt->second;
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
  // The copy is on disk before the original can be replaced.
  ec = DateiKopieren(pfad, kopie);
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
  auto bekannt = kennungen_.find(normal);
  TDateiKennung neu;
  std::error_code ec = TextDateiSchreiben(pfad, zeilen, bekannt == kennungen_.end() ? nullptr : &bekannt->second, &neu);
  // Also after a failed folder flush: the new file stands there all the same.
  if (neu.Vorhanden) kennungen_[normal] = neu;
  return ec;
}

bool TDateiablage::Schreiben(const fs::path& pfad, const std::vector<std::string>& zeilen) {
  std::error_code ec = SchreibenStill(pfad, zeilen);
  if (ec == TDateiFehler::FremdGeaendert)
    bediener_.Meldung("Die Datei „" + pfad.string() +
                      "“ wurde außerhalb von Tirelo geändert und wird nicht überschrieben. Sie wird neu geladen.");
  else if (ec && ec != std::errc::operation_canceled)
    bediener_.Meldung("Die Datei „" + pfad.string() + "“ kann nicht geschrieben werden:\n" + FehlerText(ec));
  return !ec;
}

std::error_code TDateiablage::Ersetzen(const fs::path& pfad, std::string_view bytes) {
  fs::path normal = pfad.lexically_normal();
  TDateiKennung neu;
  std::error_code ec = DateiSchreiben(pfad, bytes, nullptr, &neu);
  if (neu.Vorhanden) {
    kennungen_[normal] = neu;
    beschaedigt_.erase(normal);
  }
  return ec;
}

std::error_code TDateiablage::Entfernen(const fs::path& pfad) {
  fs::path normal = pfad.lexically_normal();
  std::error_code ec;
  fs::remove(pfad, ec);
  if (ec) return ec;
  kennungen_.erase(normal);
  beschaedigt_.erase(normal);
  return {};
}
