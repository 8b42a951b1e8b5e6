#include "ui/elimination/TFBaumSicht.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/ablauf/Direktausscheid.h"
#include "model/state/Bediener.h"
#include "model/state/Zustand.h"
#include "ui/common/QtFarben.h"
#include "ui/common/QtSchritte.h"
#include "ui/common/QtText.h"
#include "ui/elimination/TFEingabeFeld.h"
#include "ui/elimination/TFGefechtSpalte.h"

TFBaumSicht::TFBaumSicht(TZustand& zustand, TNavigation& navigation, TDruckdienst& druck, TDABaum& baum,
                         const QString& titel, TDASicht art, QWidget* eltern)
    : TFSicht(zustand, navigation, eltern), druck_(druck), baum_(baum), art_(art), simulation_(new TQtSchritte(this)) {
  setObjectName(titel);
  setWindowTitle(titel);
  FlaecheFaerben(this, Farben::Navy);
  auto* aussen = new QVBoxLayout(this);
  aussen->setContentsMargins(0, 0, 0, 0);
  aussen->setSpacing(0);

  PanKopf = new QWidget(this);
  PanKopf->setObjectName("PanKopf");
  PanKopf->setFixedHeight(36);
  auto* kopf = new QHBoxLayout(PanKopf);
  kopf->setContentsMargins(12, 0, 0, 0);
  kopf->setSpacing(24);
  Label1 = new QLabel(titel, PanKopf);
  Label1->setObjectName("Label1");
  Label1->setStyleSheet("color: white; font-weight: bold; font-size: 14pt;");
  LabTreffer = new QLabel(PanKopf);
  LabTreffer->setObjectName("LabTreffer");
  LabTreffer->setStyleSheet("color: white;");
  PanCap = new QLabel(PanKopf);
  PanCap->setObjectName("PanCap");
  PanCap->setFixedWidth(SeitenBreite);
  PanCap->setAlignment(Qt::AlignCenter);
  QFont klein = PanCap->font();
  klein.setPixelSize(11);
  PanCap->setFont(klein);
  FlaecheFaerben(PanCap, Farben::Gruen);
  kopf->addWidget(Label1);
  kopf->addWidget(LabTreffer);
  kopf->addStretch(1);
  kopf->addWidget(PanCap);
  aussen->addWidget(PanKopf);

  // The columns stand freely left of the side panel (Anordnen).
  auto* unten = new QHBoxLayout();
  unten->addStretch(1);
  PanButt = new QWidget(this);
  PanButt->setObjectName("PanButt");
  PanButt->setFixedWidth(SeitenBreite);
  FlaecheFaerben(PanButt, Farben::Gruen);
  unten->addWidget(PanButt);
  aussen->addLayout(unten, 1);

  PanEing = new TFEingabeFeld(this);
  PanEing->hide();
  PanEing->setEnabled(false);
  connect(PanEing, &TFEingabeFeld::Buchstabe, this, &TFBaumSicht::SpeedDClick);
  connect(PanEing, &TFEingabeFeld::Treffer, this, &TFBaumSicht::SpeedButton16Click);
  connect(PanEing->ButtSimul, &QPushButton::clicked, this, &TFBaumSicht::ButtSimulClick);
  connect(PanEing->ButtEsc, &QPushButton::clicked, this, &TFBaumSicht::ButtEscClick);
  connect(PanEing->ButtOk, &QPushButton::clicked, this, &TFBaumSicht::ButtOkClick);
}

TFGefechtSpalte* TFBaumSicht::SpalteAnlegen(const TSpaltenMasse& masse, int tag) {
  auto* spalte = new TFGefechtSpalte(Z, masse, tag, this);
  spalte->hide();
  // The view alone moves the selection of a result list: clicks and keys go through it.
  spalte->ListE->viewport()->installEventFilter(this);
  spalte->ListE->installEventFilter(this);
  spalten_.push_back(spalte);
  return spalte;
}

void TFBaumSicht::KopfZeigen() {
  LabTreffer->setText(AusUtf8(Z.GefechteText()));
  PanEing->TrefferBegrenzen(Z.DurchPara.Treffer);
}

void TFBaumSicht::SeitenTitelZeigen(const QString& text) {
  PanCap->setText(text);
  // Never narrower than the side panels of the other views.
  const int rand = 2 * PanCap->fontMetrics().averageCharWidth();
  const int breite = std::max(int(SeitenBreite), PanCap->fontMetrics().horizontalAdvance(text) + rand);
  PanCap->setFixedWidth(breite);
  PanButt->setFixedWidth(breite);
  Anordnen();
}

void TFBaumSicht::BaumVerwerfen() {
  baum_.Verwerfen();
  geaendert_ = false;
}

void TFBaumSicht::Aktiviert() {
  ButtEscClick();
  geaendert_ = false;
}

void TFBaumSicht::Deaktiviert() {
  ButtEscClick();
  SaveDA();
}

bool TFBaumSicht::SaveDA() {
  if (!geaendert_ || !baum_.DASpeichern()) return false;
  geaendert_ = false;
  return true;
}

void TFBaumSicht::ErgebnisKlick(TFGefechtSpalte* spalte, TKlick klick) {
  // A single click on the final's lists or on the DA's second column only moves
  // the highlight; the keypad keeps writing to the current item.
  if (klick == TKlick::Einfach && (art_ == TDASicht::Finale || spalte != spalten_.front())) return;
  if (eingabe_.Laeuft() && spalte != aktiveSpalte_) {
    spalte->ErgebnisWaehlen(-1);
    aktiveSpalte_->ListE->setFocus();
    return;
  }
  const int zeile = spalte->GewaehltesErgebnis();
  if (zeile < 0) return;
  if (eingabe_.Laeuft()) {
    if (!eingabe_.Wechselbar(zeile)) {
      UngueltigesMelden();
      spalte->ErgebnisWaehlen(eingabe_.Aktuell());
      return;
    }
  } else if (!EingabeBeginnen(spalte)) {
    return;
  }
  eingabe_.Waehlen(zeile);
  Abgleichen();
}

bool TFBaumSicht::EingabeBeginnen(TFGefechtSpalte* spalte) {
  if (baum_.Tableau(TableauVon(*spalte)).Verwendet &&
      !Z.Bediener.Bejaht("Eingabe setzt abhängige Tableaus neu!", TBediener::Art::Warnung,
                         TBediener::Knoepfe::OkAbbruch)) {
    spalte->ErgebnisWaehlen(-1);
    return false;
  }
  eingabe_.Treffer = Z.DurchPara.Treffer;
  std::vector<std::string> fechter;
  for (int zeile = 0; zeile < spalte->List->count(); ++zeile) fechter.push_back(spalte->Fechter(zeile));
  eingabe_.Beginnen(spalte->Tag(), spalte->Ergebnisse(), std::move(fechter));
  aktiveSpalte_ = spalte;
  EingabeFeldPlatzieren();
  PanEing->raise();
  PanEing->show();
  PanEing->setEnabled(true);
  PanEing->ButtOk->setEnabled(false);
  spalte->ListE->setFocus();
  return true;
}

void TFBaumSicht::Abgleichen() {
  if (!eingabe_.Laeuft() || !aktiveSpalte_) return;
  aktiveSpalte_->ErgebnisseZeigen(eingabe_.Ergebnisse());
  aktiveSpalte_->ErgebnisWaehlen(eingabe_.Aktuell());
  PanEing->BuchstabeZeigen(eingabe_.Buchstabe());
  PanEing->ButtOk->setEnabled(eingabe_.OkErlaubt());
}

void TFBaumSicht::UngueltigesMelden() {
  if ((art_ == TDASicht::Finale && eingabe_.ZuVieleTreffer()) || eingabe_.KampflosSiegt()) Z.Bediener.Piep();
}

void TFBaumSicht::SpeedDClick(char buchstabe) {
  eingabe_.BuchstabeWaehlen(buchstabe);
  Abgleichen();
}

void TFBaumSicht::SpeedButton16Click(int wert) {
  if (eingabe_.TrefferWaehlen(wert) && !eingabe_.OkErlaubt()) UngueltigesMelden();
  Abgleichen();
}

void TFBaumSicht::ButtEscClick() {
  PanEing->BuchstabeZeigen(0);
  PanEing->hide();
  PanEing->setEnabled(false);
  if (eingabe_.Laeuft()) {
    const std::vector<std::string> sicherung = eingabe_.Abbrechen();
    if (aktiveSpalte_) aktiveSpalte_->ErgebnisseZeigen(sicherung);
  }
  aktiveSpalte_ = nullptr;
  for (TFGefechtSpalte* spalte : spalten_) spalte->ErgebnisWaehlen(-1);
}

void TFBaumSicht::ButtOkClick() {
  if (!eingabe_.Laeuft() || !eingabe_.OkErlaubt() || !aktiveSpalte_) return;
  TFGefechtSpalte* spalte = aktiveSpalte_;
  const int tableau = TableauVon(*spalte);
  const std::vector<std::string> ergebnisse = eingabe_.Beenden();
  spalte->ErgebnisseZeigen(ergebnisse);
  std::vector<TDABestaetigung> gefechte;
  for (int i = 0; i < spalte->Gefechte(); ++i)
    gefechte.push_back({spalte->GefechtNummer(i), spalte->Fechter(2 * i), spalte->Fechter(2 * i + 1),
                        ergebnisse[size_t(2 * i)], ergebnisse[size_t(2 * i + 1)]});
  ButtEscClick();
  // Confirmed results are on disk at once, not only when the view is left.
  TSchritt schritt = DATableauBestaetigen(Z, baum_, tableau, art_, gefechte);
  geaendert_ = !schritt;
  if (!schritt) Z.Bediener.Meldung(schritt.Meldung);
  Neuzeigen();
}

void TFBaumSicht::ButtSimulClick() {
  if (!eingabe_.Laeuft() || !aktiveSpalte_) return;
  if (!Z.Bediener.Bejaht("Alle Ergebnisse werden zufällig gesetzt.", TBediener::Art::Warnung,
                         TBediener::Knoepfe::OkAbbruch))
    return;
  TFGefechtSpalte* spalte = aktiveSpalte_;
  simZufall_ = Zufall ? Zufall : UhrZufall();
  eingabe_.SimulationBeginnen();
  // The operator's commands wait for the full list; the program closing ends
  // the entry and with it the filling.
  simulation_->Starten(
      SimulationsPause,
      [this, spalte] {
        if (!eingabe_.SimulationsSchritt(simZufall_)) return false;
        spalte->ErgebnisseZeigen(eingabe_.Ergebnisse());
        return true;
      },
      [this] { Abgleichen(); });
}

bool TFBaumSicht::Simuliert() const { return simulation_->Laeuft(); }

TFGefechtSpalte* TFBaumSicht::SpalteVonListe(QObject* objekt) const {
  for (TFGefechtSpalte* spalte : spalten_)
    if (objekt == spalte->ListE || objekt == spalte->ListE->viewport()) return spalte;
  return nullptr;
}

bool TFBaumSicht::TasteBearbeiten(int taste) {
  if (taste == Qt::Key_Escape && PanEing->isVisible()) {
    ButtEscClick();
    return true;
  }
  if ((taste == Qt::Key_Return || taste == Qt::Key_Enter) && PanEing->isVisible()) {
    if (PanEing->ButtOk->isEnabled()) ButtOkClick();
    return true;
  }
  return false;
}

void TFBaumSicht::keyPressEvent(QKeyEvent* ereignis) {
  if (!TasteBearbeiten(ereignis->key())) TFSicht::keyPressEvent(ereignis);
}

bool TFBaumSicht::eventFilter(QObject* objekt, QEvent* ereignis) {
  TFGefechtSpalte* spalte = SpalteVonListe(objekt);
  if (!spalte) return TFSicht::eventFilter(objekt, ereignis);
  switch (ereignis->type()) {
    case QEvent::KeyPress:
      // Keys never move the selection; Enter and Escape confirm and cancel.
      TasteBearbeiten(static_cast<QKeyEvent*>(ereignis)->key());
      return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
      return objekt == spalte->ListE->viewport();
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
      if (objekt != spalte->ListE->viewport()) return false;
      auto* maus = static_cast<QMouseEvent*>(ereignis);
      const bool doppelt = ereignis->type() == QEvent::MouseButtonDblClick;
      if (maus->button() != Qt::LeftButton && (doppelt || maus->button() != Qt::RightButton)) return true;
      // The row under the pointer is chosen; without one the selected row stays,
      // and without a selected row nothing starts.
      const int zeile = spalte->ListE->indexAt(maus->position().toPoint()).row();
      if (zeile >= 0) spalte->ErgebnisWaehlen(zeile);
      if (spalte->GewaehltesErgebnis() < 0) return true;
      ErgebnisKlick(spalte, doppelt                             ? TKlick::Doppelt
                            : maus->button() == Qt::RightButton ? TKlick::Rechts
                                                                : TKlick::Einfach);
      return true;
    }
    default:
      return false;
  }
}

void TFBaumSicht::resizeEvent(QResizeEvent* ereignis) {
  TFSicht::resizeEvent(ereignis);
  Anordnen();
  EingabeFeldPlatzieren();
}

void TFBaumSicht::EingabeFeldPlatzieren() {
  // Directly below the lists of the column being edited.
  if (aktiveSpalte_) PanEing->move(aktiveSpalte_->x(), aktiveSpalte_->y() + aktiveSpalte_->height());
}
