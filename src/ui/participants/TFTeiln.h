#pragma once

#include <string>

#include "model/ablauf/Schritt.h"
#include "ui/common/TFSicht.h"

class QAction;
class QHeaderView;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPushButton;
class TDruckdienst;
class TFAnmelde;
class TFSetzen;
class TQtTeilnZeile;
struct TTeiln;

// The registration list ("Meldeliste") of the open competition, after the
// start the participant list ("Teilnehmerliste"): entry, editing, deletion,
// presence marks, sorting, start numbers, printing and the start of pass 1.
// Presence marks and deletions are stored when the view is left.
class TFTeiln : public TFSicht {
  Q_OBJECT
 public:
  TFTeiln(TZustand& zustand, TNavigation& navigation, TDruckdienst& druck, TFSetzen& setzDialog, QWidget* eltern);

  void Aufruf() override;

  void ShowTeilnehmerliste();
  void LoescheEinzeln(int index);

  QLabel* LabTitel = nullptr;
  QHeaderView* Header1 = nullptr;
  QListWidget* ListBoxTeiln = nullptr;
  QMenu* PopupMenu = nullptr;
  QAction* MenuBea = nullptr;
  QAction* MenuLoe = nullptr;
  QAction* MenuNeu = nullptr;
  QPushButton* ButtNeu = nullptr;
  QPushButton* ButtSNR = nullptr;
  QPushButton* ButtDruck = nullptr;
  QPushButton* ButtSetzen1 = nullptr;
  QPushButton* ButtImport = nullptr;
  TFAnmelde* Anmelde = nullptr;

 signals:
  // "Importieren…": the main window runs the import and calls Aufruf afterwards.
  void ImportGewuenscht();

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  void CreateLB();
  // Shows a failed change's reason and the list as it stands again.
  bool Gemacht(const TSchritt& schritt);
  void ItemAnhaengen(const TTeiln& t);
  QListWidgetItem* Gewaehlt() const;
  void ButtNeuClick();
  void ListBoxTeilnDblClick();
  void MenuLoeClick();
  void ListBoxTeilnClickCheck(QListWidgetItem* item);
  void ButtSNRClick();
  void ButtSetzen1Click();
  void Header1SectionClick(int spalte);

  TDruckdienst& druck_;
  TFSetzen& setzDialog_;
  TQtTeilnZeile* zeile_ = nullptr;
  QWidget* panListe_ = nullptr;
  QWidget* kopfZeile_ = nullptr;
  std::string titel_;
};
