#pragma once

#include <optional>
#include <vector>

#include "model/passes/Rangliste.h"
#include "ui/common/QtSpaltenKopf.h"
#include "ui/common/TFSicht.h"

class QHeaderView;
class QLabel;
class QListWidget;
class QPushButton;
class QTimer;
class TDABaum;
class TDruckdienst;
class TFSetzen;

// Ranking and promotion of a pool pass ("Auf-/Absteiger"); in the stage after
// the pool passes the seeding list of the direct elimination.
class TFAufAb : public TFSicht {
  Q_OBJECT
 public:
  TFAufAb(TZustand& zustand, TNavigation& navigation, TDruckdienst& druck, TFSetzen& setzDialog, TDABaum& baum,
          QWidget* eltern);

  void Aufruf() override;
  void ZeigeAufAbsteiger();
  void Ausgeben();
  const std::vector<TSpalte>& Spalten() const { return spalten_; }
  bool Konflikt() const { return konflikt_; }
  bool BeendenErlaubt() override;
  // A lot draw is running.
  bool Lost() const { return los_.has_value(); }
  int LosPause = 40;  // ms per name, fast enough to be fair, slow enough to read

  QLabel* LabTitel = nullptr;
  QLabel* LabAnzT = nullptr;
  QLabel* LabRAuf = nullptr;
  QLabel* LabAuf = nullptr;
  QLabel* LabPlatz = nullptr;
  QPushButton* LabTaste = nullptr;
  QPushButton* ButtKonfl = nullptr;
  QLabel* LabKeineKonfl = nullptr;
  QLabel* LabNichtKomplett = nullptr;
  QPushButton* ButtSetzen = nullptr;
  QPushButton* ButtDruck = nullptr;
  QPushButton* ButtTableus = nullptr;
  QHeaderView* Header1 = nullptr;
  QListWidget* ListBoxTeiln = nullptr;

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  void ListeFuellen();
  void ButtKonflClick();
  std::string LosName(int position);
  void NamenLaufen();
  void NaechsterName();
  void Stopp();
  void LosEnde();
  void ButtTableusClick();
  void ButtSetzenClick();

  TDruckdienst& druck_;
  TFSetzen& setzDialog_;
  TDABaum& baum_;
  std::vector<TSpalte> spalten_;
  bool konflikt_ = false;
  // The lot draw in progress: its tie, the rows still open, the one shown.
  std::optional<TLosGruppe> los_;
  int offen_ = 0;
  int gezogen_ = 0;
  QTimer* losTakt_ = nullptr;
};
