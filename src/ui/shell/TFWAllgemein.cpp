/*
 * Builds and drives the settings view of the open competition: a centred column of setting groups,
 * and a side panel with print, export, journal and delete buttons. Each user edit writes into
 * modell_ and calls Uebernehmen, which stores the settings through EinstellungenAendern, reads the
 * model back from the state and redraws everything with Anzeigen. Anzeigen sets anzeigen_ and
 * blocks the value, toggle and tab signals while it fills the widgets, so filling never loops back
 * into storing. What EinstellSperre reports as fixed by the competition's stage is disabled, and
 * its reasons are listed under the settings.
 */
#include "ui/shell/TFWAllgemein.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabBar>
#include <QVBoxLayout>

#include "model/ablauf/Einstellen.h"
#include "model/ablauf/Verwerfen.h"
#include "model/state/Bediener.h"
#include "model/state/DAForm.h"
#include "model/state/Druckdienst.h"
#include "model/state/Navigation.h"
#include "model/state/Zustand.h"
#include "ui/aushang/TFAushangEinstellung.h"
#include "ui/common/QtFarben.h"
#include "ui/common/QtText.h"
#include "ui/common/TFZahlFeld.h"
#include "ui/exchange/TFExport.h"
#include "ui/shell/TFProtokoll.h"

namespace {

// Lays the buttons out row by row in `spalten` columns, e.g. 3 captions in 1 column give three
// rows, 5 in 5 give one row. Each button's id is its position (0, 1, …) and its object name is the
// prefix plus that position. The group and the grid belong to the box.
QButtonGroup* Radiogruppe(QGroupBox* box, const QStringList& texte, int spalten, const char* namensAnfang) {
  auto* gruppe = new QButtonGroup(box);
  auto* raster = new QGridLayout(box);
  for (int i = 0; i < texte.size(); ++i) {
    auto* knopf = new QRadioButton(texte[i], box);
    knopf->setObjectName(QString("%1%2").arg(namensAnfang).arg(i));
    gruppe->addButton(knopf, i);
    raster->addWidget(knopf, i / spalten, i % spalten);
  }
  return gruppe;
}

// Checks the button with the given id and clears all the others; an id that matches no button
// leaves the group with nothing checked.
void Waehlen(QButtonGroup* gruppe, int id) {
  // An exclusive group cannot show "nothing chosen" unless exclusivity is lifted for a moment.
  gruppe->setExclusive(false);
  for (QAbstractButton* b : gruppe->buttons()) b->setChecked(gruppe->id(b) == id);
  gruppe->setExclusive(true);
}

}  // namespace

TFWAllgemein::TFWAllgemein(TZustand& zustand, TNavigation& navigation, TDruckdienst& druck, QWidget* eltern)
    : TFSicht(zustand, navigation, eltern), druck_(druck) {
  setObjectName("TFWAllgemein");

  auto* links = new QVBoxLayout();
  auto* kopf = new QWidget(this);
  kopf->setObjectName("PanKopf");
  auto* kopfLayout = new QHBoxLayout(kopf);
  LabTitel = new QLabel("Allgemeine Wettbewerbsangaben", kopf);
  LabTitel->setObjectName("LabTitel");
  LabTitel->setStyleSheet("color: white; font-weight: bold; font-size: 14pt;");
  kopfLayout->addWidget(LabTitel, 0, Qt::AlignHCenter);
  links->addWidget(kopf);

  auto* panel = new QWidget(this);
  panel->setObjectName("PanEinstellungen");
  // Wide enough for the five sizes of the direct elimination beside its other settings.
  panel->setFixedWidth(600);
  panel->setStyleSheet(
      "QGroupBox { color: white; font-weight: bold; border: 1px solid rgb(86,172,46); margin-top: 12px; padding: 6px; }"
      "QGroupBox::title { subcontrol-origin: margin; left: 8px; }"
      "QRadioButton, QCheckBox, QLabel { color: white; }"
      "QRadioButton:disabled, QCheckBox:disabled { color: rgb(170,170,170); }"
      // White captions would also whiten the marks; give the indicators their own look.
      "QRadioButton::indicator { width: 12px; height: 12px; border-radius: 7px; border: 1px solid white;"
      "  background: white; }"
      "QRadioButton::indicator:checked { background: qradialgradient(cx:0.5, cy:0.5, radius:0.5, fx:0.5, fy:0.5,"
      "  stop:0 black, stop:0.5 black, stop:0.6 white, stop:1 white); }"
      "QCheckBox::indicator { width: 12px; height: 12px; border: 1px solid white; background: white; }"
      "QCheckBox::indicator:checked { background: black; border: 3px solid white; width: 8px; height: 8px; }"
      "QCheckBox::indicator:disabled { background: rgb(170,170,170); }");
  auto* spalte = new QVBoxLayout(panel);
  // Five boxes under each other: close spacing keeps them on a screen of 768 lines.
  spalte->setSpacing(2);

  auto* waffeBox = new QGroupBox("Waffe:", panel);
  // Ids 0 to 2 follow the captions' order and go unchanged into Waffe through speichernBei.
  RadioWaffe = Radiogruppe(waffeBox, {"Degen", "Florett", "Säbel"}, 3, "RadioWaffe");
  spalte->addWidget(waffeBox);

  RadioWettBox = new QGroupBox("Der Wettbewerb findet statt als ", panel);
  // One column, so the two systems lie under each other; their ids 0 and 1 are passed to
  // SystemWaehlen.
  RadioWett = Radiogruppe(RadioWettBox, {"System mit Direktausscheid", "Rundensystem bis zum Ende"}, 1, "RadioWett");
  spalte->addWidget(RadioWettBox);

  PanAR = new QGroupBox("Angaben zu den Runden", panel);
  PanAR->setObjectName("PanAR");
  auto* ar = new QGridLayout(PanAR);
  ar->addWidget(new QLabel("Treffer:", PanAR), 0, 0);
  SpinAR = new TFZahlFeld(4, 5, PanAR);
  SpinAR->setObjectName("SpinAR");
  ar->addWidget(SpinAR, 0, 1, Qt::AlignLeft);
  TabAR = new QTabBar(PanAR);
  TabAR->setObjectName("TabAR");
  TabAR->setExpanding(false);
  // The tab bar spans all four columns of the round settings.
  ar->addWidget(TabAR, 1, 0, 1, 4);
  ar->addWidget(new QLabel("Teilnehmer:", PanAR), 2, 0);
  LabTeiln = new QLabel(PanAR);
  LabTeiln->setObjectName("LabTeiln");
  LabTeiln->setStyleSheet("font-weight: bold;");
  ar->addWidget(LabTeiln, 2, 1);
  ar->addWidget(new QLabel("Aufsteiger:", PanAR), 3, 0);
  SpinAuf = new TFZahlFeld(0, 999, PanAR);
  SpinAuf->setObjectName("SpinAuf");
  ar->addWidget(SpinAuf, 3, 1, Qt::AlignLeft);
  LabAuf = new QLabel(PanAR);
  LabAuf->setObjectName("LabAuf");
  ar->addWidget(LabAuf, 3, 2);
  ar->setColumnStretch(3, 1);
  spalte->addWidget(PanAR);

  PanDA = new QGroupBox("Angaben zum Direktausscheid", panel);
  PanDA->setObjectName("PanDA");
  auto* da = new QGridLayout(PanDA);
  AnzDaBox = new QGroupBox("Teilnehmer", PanDA);
  AnzDaBox->setObjectName("AnzDaBox");
  // The ids 0 to 4 follow the captions' order; the model keeps this id as DAGroesse and the code
  // adds 1 before passing it to DAGroesseVon or HoffnungslaufMoeglich.
  AnzDa = Radiogruppe(AnzDaBox, {"16", "32", "64", "128", "256"}, 5, "AnzDa");
  da->addWidget(AnzDaBox, 0, 0, 2, 1);
  da->addWidget(new QLabel("Treffer:", PanDA), 0, 1);
  SpinDA = new TFZahlFeld(10, 15, PanDA);
  SpinDA->setObjectName("SpinDA");
  da->addWidget(SpinDA, 0, 2, Qt::AlignLeft);
  Check1 = new QCheckBox("Setzrunde(n)", PanDA);
  Check1->setObjectName("Check1");
  // Never enabled: it only shows the model's SetzRunden and has no handler.
  Check1->setEnabled(false);
  Check2 = new QCheckBox("mit Hoffnungslauf", PanDA);
  Check2->setObjectName("Check2");
  Check3 = new QCheckBox("Gefecht um Platz 3", PanDA);
  Check3->setObjectName("Check3");
  HLaufBox = new QWidget(PanDA);
  HLaufBox->setObjectName("HLaufBox");
  // One line for both forms: the settings must fit a screen of 768 lines.
  auto* hLauf = new QHBoxLayout(HLaufBox);
  hLauf->setContentsMargins(0, 0, 0, 0);
  HLaufArt = new QButtonGroup(HLaufBox);
  // The ids 1 and 2 are the ones the HLaufArt handler and Anzeigen map to HoffnungslaufBis32 false
  // and true.
  for (const auto& [id, text, erklaerung] :
       {std::tuple{1, "Hoffnungslauf bis zu den letzten 8",
                   "Wer verliert, ficht im Hoffnungslauf weiter, bis acht Fechter übrig sind."},
        std::tuple{2, "Hoffnungslauf bis 32",
                   "Jeder hat zwei Leben, bis 32 Fechter übrig sind; danach scheidet aus, wer verliert."}}) {
    auto* knopf = new QRadioButton(text, HLaufBox);
    knopf->setObjectName(QString("HLauf%1").arg(id));
    knopf->setToolTip(erklaerung);
    HLaufArt->addButton(knopf, id);
    hLauf->addWidget(knopf);
  }
  hLauf->addStretch(1);
  // All beside the sizes, so that the forms of 64 take no more height than the settings had before.
  da->addWidget(Check3, 0, 3);
  da->addWidget(Check2, 1, 1, 1, 2);
  da->addWidget(Check1, 1, 3);
  da->addWidget(HLaufBox, 2, 0, 1, 4);
  spalte->addWidget(PanDA);
  LabSperre = new QLabel(panel);
  LabSperre->setObjectName("LabSperre");
  LabSperre->setWordWrap(true);
  LabSperre->setStyleSheet("color: rgb(255,230,140);");
  spalte->addWidget(LabSperre);
  PanAushang = new TFAushangEinstellung(zustand, panel);
  spalte->addWidget(PanAushang);

  spalte->addStretch(1);

  auto* mitte = new QHBoxLayout();
  mitte->addStretch(1);
  mitte->addWidget(panel);
  mitte->addStretch(1);
  links->addLayout(mitte, 1);

  // The side panel's widgets go into the layout that RahmenBauen returns, stretched so that the
  // delete button sits at the bottom.
  auto* seitenLayout = RahmenBauen(links);
  QWidget* seite = Seitenleiste();
  auto* label4 = new QLabel("- SERVICES -", seite);
  label4->setObjectName("Label4");
  label4->setStyleSheet("color: white; font-weight: bold;");
  label4->setAlignment(Qt::AlignCenter);
  seitenLayout->addWidget(label4);
  ButtUrk = new QPushButton("Urkundendruck", seite);
  ButtUrk->setObjectName("ButtUrk");
  ButtErg = new QPushButton("Ergebnisliste", seite);
  ButtErg->setObjectName("ButtErg");
  seitenLayout->addWidget(ButtUrk);
  seitenLayout->addWidget(ButtErg);
  ButtExport = new QPushButton("Ergebnisse exportieren…", seite);
  ButtExport->setObjectName("ButtExport");
  seitenLayout->addWidget(ButtExport);
  // Both dialogs are made once, owned by the view, and reused on every click.
  Export = new TFExport(Z, this);
  ButtProtokoll = new QPushButton("Protokoll…", seite);
  ButtProtokoll->setObjectName("ButtProtokoll");
  seitenLayout->addWidget(ButtProtokoll);
  Protokoll = new TFProtokoll(Z, druck_, this);
  seitenLayout->addStretch(1);
  // At the foot of the panel, apart from the rest, as "DA verwerfen" is.
  Butt = new QPushButton("Wettbewerb löschen", seite);
  Butt->setObjectName("Butt");
  Butt->setStyleSheet("color: red; font-weight: bold;");
  seitenLayout->addWidget(Butt);

  // Each of these edits is stored at once.
  auto speichernBei = [this](auto* sender, auto signal, auto TEinstellungen::*feld) {
    connect(sender, signal, this, [this, feld](auto wert) {
      modell_.*feld = wert;
      Uebernehmen();
    });
  };
  speichernBei(RadioWaffe, &QButtonGroup::idClicked, &TEinstellungen::Waffe);
  connect(AnzDa, &QButtonGroup::idClicked, this, [this](int groesse) {
    modell_.DAGroesse = groesse;
    // The short repechage exists with 64 alone; another size keeps the usual one.
    if (DAGroesseVon(groesse + 1) != 64) modell_.HoffnungslaufBis32 = false;
    Uebernehmen();
  });
  connect(HLaufArt, &QButtonGroup::idClicked, this, [this](int hLauf) {
    // Id 2 is the form that runs until 32 remain; id 1 clears the flag.
    modell_.HoffnungslaufBis32 = hLauf == 2;
    Uebernehmen();
  });
  speichernBei(SpinAR, &QSpinBox::valueChanged, &TEinstellungen::TrefferRunden);
  speichernBei(SpinDA, &QSpinBox::valueChanged, &TEinstellungen::TrefferDA);
  speichernBei(Check2, &QCheckBox::toggled, &TEinstellungen::Hoffnungslauf);
  speichernBei(Check3, &QCheckBox::toggled, &TEinstellungen::Platz3);
  connect(RadioWett, &QButtonGroup::idClicked, this, [this](int id) {
    // SystemWaehlen gets the id of the clicked system, 0 for direct elimination and 1 for rounds
    // to the end.
    modell_.SystemWaehlen(id);
    Uebernehmen();
  });
  // The number is stored when typing ends, not at every digit.
  connect(SpinAuf, &QSpinBox::valueChanged, this, [this](int v) {
    // SpinAuf is not among the blocked widgets in Anzeigen, so this guard keeps its setValue there
    // from being taken as an edit.
    if (anzeigen_) return;
    modell_.AufsteigerSetzen(v);
    // Each digit changes only the model and the percentage label; nothing is stored until
    // AufsteigerFertig.
    LabAuf->setText(AusUtf8(modell_.AufsteigerProzent()));
  });
  connect(SpinAuf, &QSpinBox::editingFinished, this, &TFWAllgemein::AufsteigerFertig);
  // Rebuilding the tabs emits currentChanged, which Anzeigen blocks, so only the user's tab
  // choices arrive here.
  connect(TabAR, &QTabBar::currentChanged, this, &TFWAllgemein::TabWechsel);
  connect(Butt, &QPushButton::clicked, this, &TFWAllgemein::Loeschen);
  connect(ButtErg, &QPushButton::clicked, this,
          [this] { druck_.Drucken("Ergebnisliste", {TDokument::Ergebnisliste}); });
  connect(ButtUrk, &QPushButton::clicked, this, [this] { druck_.Drucken("x", {TDokument::Urkunden}); });
  // Zeigen rereads the journal each time, so the dialog shows what has been logged since it was
  // last shown.
  connect(ButtProtokoll, &QPushButton::clicked, this, [this] { Protokoll->Zeigen(); });
  connect(ButtExport, &QPushButton::clicked, this, [this] { Export->Ausfuehren(); });
}

void TFWAllgemein::AnzeigenBauen() {
  modell_.Lesen(Z);
  Anzeigen();
}

void TFWAllgemein::Uebernehmen() {
  // Nothing is stored while the widgets are being filled or when no competition is open (WettNr
  // 0).
  if (anzeigen_ || Z.WettNr == 0) return;
  // Lesen below rebuilds the model from the state, so the chosen tab is set aside and restored
  // only if it is still a pass tab. For example, with three pass tabs a chosen tab 2 stays; if
  // only two remain, the choice Lesen made stands.
  const int gewaehlt = modell_.Gewaehlt;
  // A refused change is only reported; reading back below then shows the settings as they are
  // stored.
  if (TSchritt schritt = EinstellungenAendern(Z, modell_); schritt.Ausgang == TAusgang::Gescheitert)
    Z.Bediener.Meldung(schritt.Meldung);
  modell_.Lesen(Z);
  if (gewaehlt >= 0 && gewaehlt < modell_.PassTabs) modell_.Gewaehlt = gewaehlt;
  Anzeigen();
}

// editingFinished comes on Enter and on leaving the field; only then is the typed number of
// advancers passed on and stored.
void TFWAllgemein::AufsteigerFertig() {
  if (anzeigen_) return;
  modell_.AufsteigerUebernehmen();
  Uebernehmen();
}

void TFWAllgemein::Anzeigen() {
  anzeigen_ = true;
  // The button groups need no blocker: setChecked in Waehlen emits no idClicked.
  const QSignalBlocker sperren[] = {QSignalBlocker(SpinAR), QSignalBlocker(SpinDA), QSignalBlocker(TabAR),
                                    QSignalBlocker(Check2), QSignalBlocker(Check3)};
  Waehlen(RadioWaffe, modell_.Waffe);
  Waehlen(RadioWett, modell_.System);
  // One lock decides what can be edited: system, hits in the rounds, direct elimination, the
  // "mehr.." tab and which passes have fixed advancers.
  const TEinstellSperre sperre = EinstellSperre(Z);
  RadioWettBox->setEnabled(!sperre.DA);
  SpinAR->setEnabled(!sperre.TrefferRunden);
  PanAR->setVisible(modell_.HatRunden);
  PanDA->setVisible(modell_.HatDA);
  SpinAR->setValue(modell_.TrefferRunden);
  SpinDA->setValue(modell_.TrefferDA);
  Waehlen(AnzDa, modell_.DAGroesse);
  // All settings of the direct elimination are locked together under sperre.DA.
  for (QWidget* einstellung : std::initializer_list<QWidget*>{AnzDaBox, SpinDA, Check3})
    einstellung->setEnabled(!sperre.DA);
  Check1->setChecked(modell_.SetzRunden);
  // The second argument, 1 or 2, matches the HLaufArt ids: the checkbox needs form 1 to be
  // possible, and the choice of form is shown only where form 2 is.
  const bool hLaufMoeglich = HoffnungslaufMoeglich(modell_.DAGroesse + 1, 1);
  Check2->setEnabled(!sperre.DA && hLaufMoeglich);
  Check2->setChecked(modell_.HoffnungslaufArt() != 0);
  Check2->setToolTip(hLaufMoeglich ? QString()
                                   : QString("Einen Hoffnungslauf gibt es nur im Direktausscheid mit 16, 32 oder 64 "
                                             "Teilnehmern."));
  HLaufBox->setVisible(HoffnungslaufMoeglich(modell_.DAGroesse + 1, 2));
  // Choosing the form only makes sense while a repechage is set.
  HLaufBox->setEnabled(!sperre.DA && modell_.HoffnungslaufArt() != 0);
  Waehlen(HLaufArt, modell_.HoffnungslaufBis32 ? 2 : 1);
  Check3->setChecked(modell_.Platz3);
  while (TabAR->count() > 0) TabAR->removeTab(0);
  // Tabs are numbered from 1, with "mehr.." last at index PassTabs. With PassTabs 2 the bar reads
  // "1", "2", "mehr..", and setTabEnabled below acts on index 2.
  for (int k = 1; k <= modell_.PassTabs; ++k) TabAR->addTab(QString::number(k));
  TabAR->addTab("mehr..");
  TabAR->setTabEnabled(modell_.PassTabs, !sperre.PassZahl);
  TabAR->setCurrentIndex(modell_.Gewaehlt);
  // Participants and advancers are filled in only when a pass is chosen.
  if (modell_.PassGewaehlt()) {
    LabTeiln->setText(QString::number(modell_.GewaehlterPass().Starter));
    SpinAuf->setValue(modell_.GewaehlterPass().Auf);
  }
  LabAuf->setText(AusUtf8(modell_.AufsteigerProzent()));
  // Advancers can be edited only for passes from FestePaesse on; with FestePaesse 1, tab 0 is
  // locked and tab 1 is free.
  SpinAuf->setEnabled(modell_.Gewaehlt >= sperre.FestePaesse);
  QStringList gruende;
  for (const std::string& grund : sperre.Gruende) gruende << AusUtf8(grund);
  // One reason per line; the label is hidden when there is none.
  LabSperre->setText(gruende.join("\n"));
  LabSperre->setVisible(!gruende.isEmpty());
  anzeigen_ = false;
}

void TFWAllgemein::TabWechsel(int index) {
  // A click on the tab already chosen, and changes made while filling, do nothing.
  if (anzeigen_ || index == modell_.Gewaehlt) return;
  // The pass count is noted first, because taking over the advancer field can change it.
  const int vorher = modell_.PassTabs;
  modell_.AufsteigerUebernehmen();
  // A clicked tab whose pass the field just removed is not chosen, nor taken for "mehr..".
  if (modell_.PassTabs == vorher || index < modell_.PassTabs) modell_.PassWaehlen(index);
  Uebernehmen();
}

// Asks for a yes or no first; a failed delete is reported and the view stays as it is.
void TFWAllgemein::Loeschen() {
  if (!Z.Bediener.Bejaht("Sollen ALLE Daten dieses Wettbewerbs gelöscht werden?", TBediener::Art::Loeschen,
                         TBediener::Knoepfe::JaNein))
    return;
  if (TSchritt schritt = WettbewerbLoeschen(Z); !schritt) {
    Z.Bediener.Meldung(schritt.Meldung);
    return;
  }
  // After a delete the view requests a reload through navigation.
  Nav.Anfordern(NavNeuLaden);
}
