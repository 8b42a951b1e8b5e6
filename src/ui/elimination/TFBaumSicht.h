#pragma once

#include <vector>

#include "model/elimination/DABaum.h"
#include "model/elimination/DAEingabe.h"
#include "ui/common/TFSicht.h"

class QLabel;
class QPushButton;
class TDruckdienst;
class TFEingabeFeld;
class TFGefechtSpalte;
class TQtSchritte;
struct TSpaltenMasse;

// What the DA view and the final view share: the header, the green side
// panel, the bout columns and the result entry with its keypad. An entry runs
// from the first click on a result list until OK or cancel; meanwhile only
// that list can be edited.
class TFBaumSicht : public TFSicht {
  Q_OBJECT
 public:
  enum class TKlick { Einfach, Doppelt, Rechts };

  void Aktiviert() override;
  void Deaktiviert() override;

  // A click on a result list whose selected row is the clicked one.
  void ErgebnisKlick(TFGefechtSpalte* spalte, TKlick klick);
  void SpeedDClick(char buchstabe);
  void SpeedButton16Click(int wert);
  void ButtEscClick();
  void ButtOkClick();
  void ButtSimulClick();
  // Stores "DA.txt" when results were written since the last store.
  bool SaveDA();

  bool Geaendert() const { return geaendert_; }
  const TDAEingabe& Eingabe() const { return eingabe_; }
  TFGefechtSpalte* AktiveSpalte() const { return aktiveSpalte_; }
  // A simulation is filling the entry.
  bool Simuliert() const;
  const std::vector<TFGefechtSpalte*>& Spalten() const { return spalten_; }

  int SimulationsPause = 100;  // ms per bout, so that the list fills visibly
  TZufall Zufall;              // empty: a generator seeded from the clock

  QWidget* PanKopf = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* LabTreffer = nullptr;
  QLabel* PanCap = nullptr;
  QWidget* PanButt = nullptr;
  TFEingabeFeld* PanEing = nullptr;

 protected:
  TFBaumSicht(TZustand& zustand, TNavigation& navigation, TDruckdienst& druck, TDABaum& baum, const QString& titel,
              TDASicht art, QWidget* eltern);

  TFGefechtSpalte* SpalteAnlegen(const TSpaltenMasse& masse, int tag);
  // Position of the tableau whose bouts the column shows.
  virtual int TableauVon(const TFGefechtSpalte& spalte) const = 0;
  // The bracket changed after a confirmed entry.
  virtual void Neuzeigen() = 0;
  // Places the columns; the work area ends at the side panel.
  virtual void Anordnen() = 0;
  int SeitenLinks() const { return width() - PanButt->minimumWidth(); }
  // The caption above the side panel; the panel grows to it.
  void SeitenTitelZeigen(const QString& text);
  // Header texts and keypad limits of the opened stage.
  void KopfZeigen();
  // Drops the bracket in memory and what was not stored of it: nothing writes "DA.txt" again.
  void BaumVerwerfen();

  void resizeEvent(QResizeEvent* ereignis) override;
  void keyPressEvent(QKeyEvent* ereignis) override;
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

  TDruckdienst& druck_;
  TDABaum& baum_;

 private:
  bool EingabeBeginnen(TFGefechtSpalte* spalte);
  void EingabeFeldPlatzieren();
  void Abgleichen();
  // Beeps at a bye beating a fencer, and in the final view at touches beyond
  // those the bouts go to.
  void UngueltigesMelden();
  bool TasteBearbeiten(int taste);
  TFGefechtSpalte* SpalteVonListe(QObject* objekt) const;

  const TDASicht art_;
  TDAEingabe eingabe_;
  TQtSchritte* simulation_;
  TZufall simZufall_;
  std::vector<TFGefechtSpalte*> spalten_;
  TFGefechtSpalte* aktiveSpalte_ = nullptr;
  bool geaendert_ = false;
};
