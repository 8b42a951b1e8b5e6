/*
 * Stores the program's files and watches them. Reading remembers each file's identity under its
 * normalized path; later writes pass it on, so a file changed from outside is not overwritten. A
 * file marked damaged is copied aside once before its first overwrite. Writes go straight to disk,
 * or, between TransaktionBeginnen and TransaktionAbschliessen or TransaktionVerwerfen, are staged
 * as temp files listed in a record together with journal lines. On completion that record is
 * written to the folder first and then carried out.
 */
#include "model/state/Dateiablage.h"

#include <algorithm>
#include <chrono>

#include "model/state/Bediener.h"
#include "model/state/Ortszeit.h"
#include "model/state/Texte.h"

namespace fs = std::filesystem;

TDateiInhalt TDateiablage::Lesen(const fs::path& pfad) {
  TDateiInhalt inhalt = TextDateiLesen(pfad);
  // The normalized path is the key, so "a/./b" and "a/b" share one entry.
  kennungen_[pfad.lexically_normal()] = inhalt.Kennung;
  return inhalt;
}

bool TDateiablage::AlsBeschaedigtMerken(const fs::path& pfad) {
  // Once the damaged file is kept, what stands there now is the program's own.
  if (gesichert_.count(pfad.lexically_normal())) return false;
  // True only when the path was not marked before.
  return beschaedigt_.insert(pfad.lexically_normal()).second;
}

bool TDateiablage::IstBeschaedigt(const fs::path& pfad) const {
  return beschaedigt_.count(pfad.lexically_normal()) > 0;
}

bool TDateiablage::FremdGeaendert(const fs::path& pfad) const {
  auto bekannt = kennungen_.find(pfad.lexically_normal());
  if (bekannt == kennungen_.end()) return false;
  TDateiKennung jetzt = DateiKennung(pfad);
  // A path never read does not count as changed, and neither does a file that has disappeared.
  return jetzt.Vorhanden && jetzt != bekannt->second;
}

static std::string Zeitstempel() { return OrtszeitText(std::chrono::system_clock::now(), "%Y%m%d-%H%M%S"); }

namespace {
constexpr std::string_view BeschaedigtMarke = ".beschaedigt-";
}

bool IstBeschaedigtKopie(const fs::path& datei) {
  const std::string name = datei.filename().string();
  const size_t marke = name.rfind(BeschaedigtMarke);
  // Text must stand before the marker, and after it only digits and dashes:
  // "DA.txt.beschaedigt-1-2" qualifies, while "DA.txt.beschaedigt-" does not.
  if (marke == std::string::npos || marke == 0 || marke + BeschaedigtMarke.size() == name.size()) return false;
  return std::all_of(name.begin() + std::ptrdiff_t(marke + BeschaedigtMarke.size()), name.end(),
                     [](char c) { return c == '-' || (c >= '0' && c <= '9'); });
}

bool TDateiablage::KopieBewahren(const fs::path& pfad) {
  std::error_code ec;
  // A missing file needs no copy, and the write goes on.
  if (!fs::exists(pfad, ec)) return true;
  const std::string vorsilbe = pfad.string() + std::string(BeschaedigtMarke) + Zeitstempel();
  fs::path kopie = vorsilbe;
  // Copies made within the same second get "-2", "-3" and so on.
  for (int n = 2; fs::exists(kopie, ec); ++n) kopie = vorsilbe + "-" + std::to_string(n);
  // The copy is on disk before the original can be replaced.
  ec = DateiKopieren(pfad, kopie, true, stoerung_);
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
    // A copy that fails stops the write and is reported only there, which is why Schreiben stays
    // silent on operation_canceled.
    if (!KopieBewahren(pfad)) return std::make_error_code(std::errc::operation_canceled);
    beschaedigt_.erase(normal);
    // Once copied, the path goes into gesichert_, so AlsBeschaedigtMerken will not mark it again.
    gesichert_.insert(normal);
  }
  auto bekannt = kennungen_.find(normal);
  // The identity read earlier goes with the write, so a file changed in between is refused.
  const TDateiKennung* gelesen = bekannt == kennungen_.end() ? nullptr : &bekannt->second;
  if (transaktion_) {
    // Inside a transaction, lines with control characters are refused before anything is staged.
    if (std::any_of(zeilen.begin(), zeilen.end(), [](const std::string& z) { return HatSteuerzeichen(z); }))
      return TDateiFehler::Steuerzeichen;
    return Bereitstellen(normal, ZeilenVerbinden(zeilen), gelesen);
  }
  TDateiKennung neu;
  std::error_code ec = TextDateiSchreiben(pfad, zeilen, gelesen, &neu, stoerung_);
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
  if (transaktion_) {
    // Ersetzen passes no identity and overwrites whatever stands there; the damage mark is cleared
    // either way.
    beschaedigt_.erase(normal);
    return Bereitstellen(normal, bytes, nullptr);
  }
  TDateiKennung neu;
  std::error_code ec = DateiSchreiben(pfad, bytes, nullptr, &neu, stoerung_);
  if (neu.Vorhanden) {
    kennungen_[normal] = neu;
    beschaedigt_.erase(normal);
  }
  return ec;
}

std::error_code TDateiablage::Entfernen(const fs::path& pfad) {
  fs::path normal = pfad.lexically_normal();
  std::error_code ec;
  if (transaktion_) {
    // A folder in the file's place would stop the change after its point of no return.
    if (fs::is_directory(pfad, ec)) return std::make_error_code(std::errc::is_a_directory);
    kennungen_.erase(normal);
    beschaedigt_.erase(normal);
    // An entry with an empty temp path stands for a removal.
    Vormerken({normal, {}, {}});
    return {};
  }
  fs::remove(pfad, ec);
  if (ec) return ec;
  kennungen_.erase(normal);
  beschaedigt_.erase(normal);
  return {};
}

std::error_code TDateiablage::Bereitstellen(const fs::path& pfad, std::string_view bytes,
                                            const TDateiKennung* gelesen) {
  TBereitgestellt neu{pfad, {}, {}};
  if (auto ec = DateiBereitstellen(pfad, bytes, gelesen, neu.Temp, neu.Kennung, stoerung_)) return ec;
  Vormerken(std::move(neu));
  return {};
}

void TDateiablage::Vormerken(TBereitgestellt datei) {
  std::vector<TBereitgestellt>& dateien = transaktion_->Vermerk.Dateien;
  // Written twice in one change: the later content is the one that counts.
  // What an inherited record waits for stays: it is renamed first.
  const auto eigene = dateien.begin() + std::ptrdiff_t(transaktion_->Geerbt ? transaktion_->Geerbt->Dateien.size() : 0);
  auto frueher = std::find_if(eigene, dateien.end(), [&](const auto& d) { return d.Ziel == datei.Ziel; });
  if (frueher != dateien.end()) {
    std::error_code weg;
    if (!frueher->Temp.empty()) fs::remove(frueher->Temp, weg);
    dateien.erase(frueher);
  }
  dateien.push_back(std::move(datei));
}

void TDateiablage::TransaktionBeginnen(const fs::path& ordner) {
  // An open transaction is discarded first, together with its temp files.
  TransaktionVerwerfen();
  // What a failed completion left behind comes first, so the journal keeps its order.
  transaktion_ = TOffen{ordner, {}, {}};
  // When finishing the leftover record fails, it is adopted, so its files and lines come before
  // the new change's.
  if (!TransaktionNachholen(ordner, stoerung_).Fehler) return;
  TTransaktionsVermerk alt;
  std::error_code fehler;
  if (VermerkLesen(ordner, alt, fehler) && !fehler) {
    transaktion_->Vermerk = alt;
    transaktion_->Geerbt = std::move(alt);
  }
}

void TDateiablage::ProtokollVormerken(const fs::path& ordner, std::string zeile) {
  transaktion_->Vermerk.Zeilen.push_back({ordner, std::move(zeile)});
}

TDateiablage::TFestschreibung TDateiablage::TransaktionAbschliessen() {
  TFestschreibung ergebnis;
  if (!transaktion_) return ergebnis;
  TOffen offen = std::move(*transaktion_);
  transaktion_.reset();
  std::vector<TBereitgestellt>& dateien = offen.Vermerk.Dateien;
  // A transaction with no files and no lines counts as done without touching the disk.
  if (dateien.empty() && offen.Vermerk.Zeilen.empty()) {
    ergebnis.Gemacht = true;
    return ergebnis;
  }
  // The competition file holds the status: it becomes the file last.
  std::stable_partition(dateien.begin(), dateien.end(),
                        [](const TBereitgestellt& d) { return d.Ziel.filename() != "Wettbewerb.txt"; });
  if ((ergebnis.Fehler = VermerkSchreiben(offen.Ordner, offen.Vermerk, stoerung_))) {
    // A record that reached the disk without its confirmation must not be
    // finished later; an inherited one is put back as it was.
    std::error_code weg;
    if (offen.Geerbt)
      VermerkSchreiben(offen.Ordner, *offen.Geerbt, stoerung_);
    else
      fs::remove(offen.Ordner / TransaktionDateiName, weg);
    // Temp files listed by the inherited record stay, because the restored record still names
    // them.
    EigeneTempsEntfernen(offen);
    return ergebnis;
  }
  ergebnis.Gemacht = true;
  // Identities are taken over once the record is on disk, before its files are renamed.
  for (const TBereitgestellt& d : dateien)
    if (!d.Temp.empty()) kennungen_[d.Ziel] = d.Kennung;
  // Gemacht is already true here, and an error while carrying out the record is reported in
  // Fehler.
  ergebnis.Fehler = VermerkAusfuehren(offen.Ordner, offen.Vermerk, stoerung_);
  return ergebnis;
}

void TDateiablage::TransaktionVerwerfen() {
  if (!transaktion_) return;
  EigeneTempsEntfernen(*transaktion_);
  transaktion_.reset();
}

void TDateiablage::EigeneTempsEntfernen(const TOffen& offen) {
  // A temp file named by the inherited record is kept, because that record on disk still points to
  // it.
  auto geerbt = [&](const fs::path& temp) {
    return offen.Geerbt && std::any_of(offen.Geerbt->Dateien.begin(), offen.Geerbt->Dateien.end(),
                                       [&](const TBereitgestellt& d) { return d.Temp == temp; });
  };
  std::error_code weg;
  for (const TBereitgestellt& d : offen.Vermerk.Dateien)
    if (!d.Temp.empty() && !geerbt(d.Temp)) fs::remove(d.Temp, weg);
}
