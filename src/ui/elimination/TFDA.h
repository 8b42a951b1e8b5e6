#pragma once

#include <array>
#include <map>

#include "ui/elimination/QtBaumBild.h"
#include "ui/elimination/TFBaumSicht.h"

class QLabel;
class QPushButton;

// "Direktausscheid": one tableau of the bracket at a time, a large one in
// parts of 16 bouts, with its bouts and results; the picture of the bracket
// with a button per ready tableau; the commands to the final, to the DA
// seeding list and to discard the DA.
class TFDA : public TFBaumSicht {
  Q_OBJECT
 public:
  // The most parts a tableau has (the table of 256).
  static constexpr int MaxTeile = 8;

  TFDA(TZustand& zustand, TNavigation& navigation, TDruckdienst& druck, TDABaum& baum, QWidget* eltern);

  void Aufruf() override;
  void ZeigeButtons();
  // Shows the tableau with that letter from its first part; 0 shows the
  // current tableau and part again.
  void ButtBClick(char buchstabe = 0);
  void ZeigeGefechte(int erstes, int anzahl, char buchstabe, int spalte);
  void ButtHClick();
  void ButtEingangClick();
  void ButtRetourClick();
  // Turns to part `teil` (from 0) of the shown tableau, or to the next ready
  // tableau in the bracket's order (`schritt` -1 or 1); an open entry asks first.
  void TeilZeigen(int teil);
  void TableauBlaettern(int schritt);

  int AktTableau() const { return aktTableau_; }
  int AktTeil() const { return teil_; }
  int Teile() const { return teile_; }
  bool ZweiSpalten() const { return zweiSpalten_; }
  // The tableau button of a letter ("H" is "FINALE"); nullptr for a letter no variant has.
  QPushButton* Knopf(char buchstabe) const;
  const TDABildPlan& BildPlan() const { return plan_; }

  QLabel* Image1 = nullptr;
  QPushButton* ButtEingang = nullptr;
  QPushButton* Button2 = nullptr;
  QPushButton* ButtAlleZettel = nullptr;
  QPushButton* ButtRetour = nullptr;
  TFGefechtSpalte* Spalte1 = nullptr;
  TFGefechtSpalte* Spalte2 = nullptr;
  // Over the columns of a tableau in parts: a button per part, which bouts
  // the shown part has, and where their fencers go on.
  QWidget* PanTeile = nullptr;
  std::array<QPushButton*, MaxTeile> TeilKnoepfe{};
  QLabel* LabTeil = nullptr;
  QLabel* LabZiel = nullptr;

 protected:
  int TableauVon(const TFGefechtSpalte& spalte) const override;
  void Neuzeigen() override;
  void Anordnen() override;

 private:
  // The height the picture may take above the panel's commands.
  int BildPlatz() const;

  std::map<char, QPushButton*> knoepfe_;
  TDABildPlan plan_;
  int planDAArt_ = 0;
  int planPlatz_ = 0;
  int aktTableau_ = 1;
  int teil_ = 0;
  int teile_ = 1;
  bool zweiSpalten_ = false;
};
