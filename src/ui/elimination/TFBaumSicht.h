#pragma once

#include <functional>
#include <vector>

#include "model/elimination/DABaum.h"
#include "model/elimination/DAEingabe.h"
#include "ui/common/TFSicht.h"

class QKeyEvent;
class QLabel;
class QPushButton;
class TDruckdienst;
class TFEingabeFeld;
class TFGefechtSpalte;
class TQtSchritte;
struct TSpaltenMasse;

// What the DA view and the final view share: the header, the green side
// panel, the bout columns and the result entry with its keypad and keys. An
// entry runs from the first click on a result list until OK or cancel; it
// covers that list, and turning to another list, tableau or view asks first
// what becomes of the bouts typed.
class TFBaumSicht : public TFSicht {
  Q_OBJECT
 public:
  void Aktiviert() override;
  void Deaktiviert() override;
  bool VerlassenErlaubt() override { return EingabeVerlassen(); }

  // A click on a row of a result list: that result becomes the one typed.
  void ErgebnisKlick(TFGefechtSpalte* spalte, int zeile);
  // Before the entry is left: with bouts typed, "Eingaben übernehmen?" -
  // Ja confirms them, Nein drops them, Abbrechen (false) stays in the entry.
  bool EingabeVerlassen();
  void SpeedDClick(char buchstabe);
  void SpeedButton16Click(int wert);
  void ButtEscClick();
  void ButtOkClick();
  void ButtSimulClick();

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
  // Below the keypad: why the typed bouts cannot be confirmed.
  QLabel* LabFehler = nullptr;
  // Along the foot of the work area while an entry is open: the keys it takes.
  QLabel* LabHinweis = nullptr;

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
  // Where the work area ends above the hint line.
  int ArbeitUnten() const;
  // The caption above the side panel; the panel grows to it.
  void SeitenTitelZeigen(const QString& text);
  // Header texts and keypad limits of the opened stage.
  void KopfZeigen();
  // The hint line names the entry's keys and then the view's own.
  void HinweisErgaenzen(const QString& zusatz);
  // Drops the bracket in memory and what was not stored of it: nothing writes "DA.txt" again.
  void BaumVerwerfen();

  void resizeEvent(QResizeEvent* ereignis) override;
  void keyPressEvent(QKeyEvent* ereignis) override;
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

  TDruckdienst& druck_;
  TDABaum& baum_;

 private:
  void EingabeBeginnen(TFGefechtSpalte* spalte);
  // The keypad and the reason below it beside the column being edited, never over a bout column.
  void EingabeFeldPlatzieren();
  void Abgleichen();
  // Red pairs and the reason of the first bout that blocks OK.
  void FehlerZeigen(bool auchUnvollstaendige);
  // A letter or touches; beeps when it makes the bout's pair impossible.
  void Tippen(const std::function<bool()>& aktion);
  // Enter and "Ja": OK when the typed bouts allow it, else their reason.
  bool Bestaetigen();
  bool TasteBearbeiten(const QKeyEvent& taste);
  TFGefechtSpalte* SpalteVonListe(QObject* objekt) const;

  const TDASicht art_;
  const QString hinweis_;
  TDAEingabe eingabe_;
  TQtSchritte* simulation_;
  TZufall simZufall_;
  std::vector<TFGefechtSpalte*> spalten_;
  TFGefechtSpalte* aktiveSpalte_ = nullptr;
};
