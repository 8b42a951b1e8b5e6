#include "model/aushang/AushangLeser.h"

#include <system_error>

#include "model/state/TextDatei.h"

namespace fs = std::filesystem;

TAushangLeser::TAushangLeser(const fs::path& programmPfad)
    : z_(programmPfad, schweigen_), baum_(z_), namen_(std::make_unique<TLesemodell>(z_)) {
  z_.UnterbrocheneAbschliessen = false;
}

void TAushangLeser::TurnierLesen() {
  // Not TurnierOeffnen: that creates the folder and would write defaults.
  z_.TurnPara = TTurnPara{};
  z_.TurnPara.Ordner = "Turnier";
  z_.TurnPara.Pfad = (z_.ProgrammPfad / "Turnier" / "").string();
  TDateiInhalt inhalt = TextDateiLesen(z_.TurnierPfad() / "Turnier.txt");
  z_.TurnierListe.Zeilen = inhalt.Fehler ? std::vector<std::string>{} : std::move(inhalt.Zeilen);
  z_.TurnPara.Name1 = z_.TurnierListe.Lesen("Name1");
  z_.TurnPara.Name2 = z_.TurnierListe.Lesen("Name2");
  z_.TurnPara.Ort = z_.TurnierListe.Lesen("Ort");
  z_.NationenLaden();
  z_.VereineLaden();
}

bool TAushangLeser::WettbewerbLesen(int n) {
  bool da = Lesen(n);
  // The reader's own: a pool file read later moves the state's Fassung on,
  // which would have the state's model built again for nothing.
  namen_ = std::make_unique<TLesemodell>(z_);
  return da;
}

bool TAushangLeser::DurchgangLesen(int p) {
  if (baumGeladen_ || p < 1 || size_t(p) > durchgaenge_.size()) return false;
  z_.TableausLaden(p);
  durchgaenge_[size_t(p - 1)] = std::move(z_.TableauListe);
  z_.TableauListe.clear();
  return true;
}

bool TAushangLeser::Lesen(int n) {
  durchgaenge_.clear();
  setzliste_.clear();
  baumGeladen_ = false;
  baum_.Verwerfen();
  z_.TeilnListe.clear();
  z_.TableauListe.clear();
  std::error_code ec;
  // WettbewerbOeffnen would create a missing folder.
  if (!fs::is_directory(z_.TurnierPfad() / ("Wettbewerb" + std::to_string(n)), ec)) {
    z_.WettPara = TWettPara{};
    z_.WettListe.Leeren();
    z_.DurchgangBestimmen();
    return false;
  }
  z_.WettbewerbOeffnen(n);
  z_.TeilnehmerLaden();
  if (z_.WettPara.Status == 0) return true;
  int letzterDurchgang = std::min(z_.Stufe, z_.WettPara.ARunden);
  for (int p = 1; p <= letzterDurchgang; ++p) {
    z_.TableausLaden(p);
    durchgaenge_.push_back(std::move(z_.TableauListe));
  }
  if (z_.Stufe > z_.WettPara.ARunden && baum_.DALaden()) {
    baumGeladen_ = true;
    if (!z_.TableauListe.empty()) setzliste_ = z_.TableauListe.front();
    if (z_.Stufe == z_.WettPara.ARunden + 2) baum_.FinalTableausAnlegen();
    // Only the flags in memory: whether a tableau is ready or complete.
    for (int k = 1; k <= baum_.Anzahl(); ++k) baum_.TableauKomplett(k);
    for (int k = 1; k <= baum_.Anzahl(); ++k) baum_.TableauBereit(k);
  }
  z_.DurchgangBestimmen();
  return true;
}
