#pragma once

#include <array>

#include "ui/elimination/TFBaumSicht.h"

class QLabel;
class QPushButton;

// "Direktausscheid": one tableau of the bracket at a time with its bouts and
// results, the picture of the bracket with a button per ready tableau, and
// the commands to the final, to the DA seeding list and to discard the DA.
class TFDA : public TFBaumSicht {
  Q_OBJECT
 public:
  TFDA(TZustand& zustand, TNavigation& navigation, TDruckdienst& druck, TDABaum& baum, QWidget* eltern);

  void Aufruf() override;
  void ZeigeButtons();
  // Shows the tableau with that letter ("A".."G"); 0 shows the current one again.
  void ButtBClick(char buchstabe = 0);
  void ZeigeGefechte(int erstes, int anzahl, char buchstabe, int spalte);
  void ButtHClick();
  void ButtEingangClick();
  void ButtRetourClick();

  int AktTableau() const { return aktTableau_; }
  bool ZweiSpalten() const { return zweiSpalten_; }
  // The tableau button of a letter "A".."H".
  QPushButton* Knopf(char buchstabe) const { return knoepfe_[size_t(buchstabe - 'A')]; }

  QLabel* Image1 = nullptr;
  QPushButton* ButtEingang = nullptr;
  QPushButton* Button2 = nullptr;
  QPushButton* ButtAlleZettel = nullptr;
  QPushButton* ButtRetour = nullptr;
  TFGefechtSpalte* Spalte1 = nullptr;
  TFGefechtSpalte* Spalte2 = nullptr;

 protected:
  int TableauVon(const TFGefechtSpalte& spalte) const override;
  void Neuzeigen() override;
  void Anordnen() override;

 private:
  std::array<QPushButton*, 8> knoepfe_{};  // "A".."H"
  int aktTableau_ = 1;
  bool zweiSpalten_ = false;
};
