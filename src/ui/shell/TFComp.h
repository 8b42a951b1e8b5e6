#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "model/state/Navigation.h"
#include "model/state/Zustand.h"
#include "ui/print/QtDrucken.h"

class QLabel;
class QPushButton;
class QButtonGroup;
class QStackedWidget;
class QTabBar;
class QTimer;
class TFImport;
class TFInplaceEdit;
class TFSetzen;
class TFSicherungen;
class TFSicht;
class TFWAllgemein;
class TBediener;
class TDABaum;
class TAushangdienst;

// The frame of the program: tournament header, the nine competition buttons,
// the tab row and the work area with exactly one view. It owns the state and
// decides which view belongs to the current status.
class TFComp : public QWidget, public TNavigation {
  Q_OBJECT
 public:
  // Without a print or page service the window makes its own.
  TFComp(const std::filesystem::path& programmPfad, TBediener& bediener, TDruckdienst* druckdienst = nullptr,
         TAushangdienst* aushangdienst = nullptr);
  ~TFComp() override;

  void Anfordern(int code, int wettNr = 0) override;
  void SofortAnfordern(int code, int wettNr = 0) override;

  void OpenTurnier(const std::string& name);
  void OpenWettbewerb(int n);
  void TabsBauen();
  // The tab of the current stage says when the competition is finished.
  void AktuellBeschriften();

  TZustand& Zustand() { return zustand_; }
  TFSicht* AktiveSicht() const { return aktiv_; }
  TDruckdienst& Druckdienst() { return *druckdienst_; }
  // The bracket of the open competition, shared by the ranking, DA and final views.
  TDABaum& Baum() { return *DABaum; }

  bool FristMarke(int n) const { return fristMarke_[size_t(n)]; }
  // A deadline counts in ticks of half a second; tests shorten the tick so they need not wait.
  int FristTaktMs = 500;

 protected:
  void showEvent(QShowEvent* ereignis) override;
  void closeEvent(QCloseEvent* ereignis) override;
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  // Controls, named as the operator knows them; tests find them by these object names.
  QLabel* LabN1 = nullptr;
  QLabel* LabN2 = nullptr;
  QLabel* LabOrt = nullptr;
  QLabel* LabWK = nullptr;
  TFInplaceEdit* EdN1 = nullptr;
  TFInplaceEdit* EdN2 = nullptr;
  TFInplaceEdit* EdOrt = nullptr;
  TFInplaceEdit* Name3 = nullptr;
  TFInplaceEdit* Tab = nullptr;
  std::array<QPushButton*, 10> WettButtons{};  // 1..9, "ButtW1".."ButtW9"
  QTabBar* TabControl2 = nullptr;
  // Beside the tabs: the commands of the open competition's backups.
  QPushButton* ButtRueckgaengig = nullptr;
  QPushButton* ButtSicherungen = nullptr;
  QTimer* Timer1 = nullptr;
  QTimer* FristUhr = nullptr;
  QStackedWidget* Arbeitsbereich = nullptr;

  // The seeding dialog serves the participant list and the ranking view.
  TFSetzen* SetzDialog = nullptr;
  TFWAllgemein* SichtAllgemein = nullptr;
  TFSicht* SichtTeilnehmer = nullptr;
  TFSicht* SichtRunden = nullptr;
  TFSicht* SichtAufAb = nullptr;
  TFSicht* SichtDA = nullptr;
  TFSicht* SichtFinale = nullptr;
  TFImport* ImportDialog = nullptr;
  TFSicherungen* SicherungDialog = nullptr;
  std::unique_ptr<TDABaum> DABaum;
  // The live result pages and the server's address under the header.
  TAushangdienst* Aushang = nullptr;
  QLabel* LabAushang = nullptr;
  QLabel* LabAushangStoerung = nullptr;
  QLabel* LabProtokollStoerung = nullptr;

  void KopfAnlegen();
  void ButtonsAnlegen();
  void ReiterAnlegen();
  // "Rückgängig" and "Sicherungen…": what the view has pending is stored
  // first; afterwards the competition is opened again as its files now are.
  void Zuruecknehmen(const std::function<void()>& wiederherstellen);
  void SichtenAnlegen();
  std::array<TFSicht*, 6> AlleSichten() const;
  void NavBearbeiten(int code, int wettNr);
  void NavAktuellAusfuehren();
  void ZeigeSicht(TFSicht* sicht);
  void Verlassen();
  void TabGewaehlt(int index);
  // Ctrl+Tab and its kin: the next (1) or previous (-1) tab, round the row.
  void ReiterWechseln(int schritt);
  void WettButtonKlick(int n);
  void Umbenennen(int n);
  void KopfEditBeginnen(int tag);
  void KopfEditVerlassen(int tag, const QString& text);
  void WettTextVerlassen(const char* key, const QString& text);
  void Blinken();
  // Runs while a deadline counts; the open competition's end is its step, shown by the pool view.
  void FristTakt();
  void FristUhrStarten();
  // A view runs something only it may end: no command of the frame meanwhile.
  void Sperren(bool an);

  TZustand zustand_;
  std::unique_ptr<TQtDrucken> eigenerDruckdienst_;
  TDruckdienst* druckdienst_;
  QButtonGroup* buttonGruppe_ = nullptr;
  QWidget* kopf_ = nullptr;
  QWidget* reihe_ = nullptr;
  QWidget* reiter_ = nullptr;
  TFSicht* aktiv_ = nullptr;
  std::array<bool, 10> fristMarke_{};
  bool beendet_ = false;
};
