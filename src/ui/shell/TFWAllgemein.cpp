#include "ui/shell/TFWAllgemein.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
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

#include "model/ablauf/Verwerfen.h"
#include "model/state/Bediener.h"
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
  panel->setFixedWidth(560);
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
  RadioWaffe = Radiogruppe(waffeBox, {"Degen", "Florett", "Säbel"}, 3, "RadioWaffe");
  spalte->addWidget(waffeBox);

  RadioWettBox = new QGroupBox("Der Wettbewerb findet statt als ", panel);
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
  ar->addWidget(TabAR, 1, 0, 1, 4);
  ar->addWidget(new QLabel("Teilnehmer:", PanAR), 2, 0);
  LabTeiln = new QLabel(PanAR);
  LabTeiln->setObjectName("LabTeiln");
  LabTeiln->setStyleSheet("font-weight: bold;");
  ar->addWidget(LabTeiln, 2, 1);
  ar->addWidget(new QLabel("Aufsteiger:", PanAR), 3, 0);
  SpinAuf = new TFZahlFeld(0, 999, PanAR);
  SpinAuf->setObjectName("SpinAuf");
  SpinAuf->installEventFilter(this);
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
  AnzDa = Radiogruppe(AnzDaBox, {"16", "32"}, 2, "AnzDa");
  da->addWidget(AnzDaBox, 0, 0, 2, 1);
  da->addWidget(new QLabel("Treffer:", PanDA), 0, 1);
  SpinDA = new TFZahlFeld(10, 15, PanDA);
  SpinDA->setObjectName("SpinDA");
  da->addWidget(SpinDA, 0, 2, Qt::AlignLeft);
  Check1 = new QCheckBox("Setzrunde(n)", PanDA);
  Check1->setObjectName("Check1");
  Check1->setEnabled(false);
  Check2 = new QCheckBox("mit Hoffnungslauf", PanDA);
  Check2->setObjectName("Check2");
  Check3 = new QCheckBox("Gefecht um Platz 3", PanDA);
  Check3->setObjectName("Check3");
  da->addWidget(Check1, 2, 0);
  da->addWidget(Check2, 2, 1, 1, 2);
  da->addWidget(Check3, 3, 1, 1, 2);
  spalte->addWidget(PanDA);
  PanAushang = new TFAushangEinstellung(zustand, panel);
  spalte->addWidget(PanAushang);

  spalte->addStretch(1);

  auto* mitte = new QHBoxLayout();
  mitte->addStretch(1);
  mitte->addWidget(panel);
  mitte->addStretch(1);
  links->addLayout(mitte, 1);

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

  connect(RadioWaffe, &QButtonGroup::idClicked, this, [this](int id) { modell_.Waffe = id; });
  connect(RadioWett, &QButtonGroup::idClicked, this, [this](int id) {
    modell_.SystemWaehlen(id);
    Anzeigen();
  });
  connect(AnzDa, &QButtonGroup::idClicked, this, [this](int id) { modell_.DAGroesse = id; });
  connect(SpinAR, &QSpinBox::valueChanged, this, [this](int v) { modell_.TrefferRunden = v; });
  connect(SpinDA, &QSpinBox::valueChanged, this, [this](int v) { modell_.TrefferDA = v; });
  connect(Check2, &QCheckBox::toggled, this, [this](bool an) { modell_.Hoffnungslauf = an; });
  connect(Check3, &QCheckBox::toggled, this, [this](bool an) { modell_.Platz3 = an; });
  connect(SpinAuf, &QSpinBox::valueChanged, this, [this](int v) {
    if (anzeigen_) return;
    modell_.AufsteigerSetzen(v);
    LabAuf->setText(AusUtf8(modell_.AufsteigerProzent()));
  });
  connect(TabAR, &QTabBar::currentChanged, this, &TFWAllgemein::TabWechsel);
  connect(Butt, &QPushButton::clicked, this, &TFWAllgemein::Loeschen);
  connect(ButtErg, &QPushButton::clicked, this,
          [this] { druck_.Drucken("Ergebnisliste", {TDokument::Ergebnisliste}); });
  connect(ButtUrk, &QPushButton::clicked, this, [this] { druck_.Drucken("x", {TDokument::Urkunden}); });
  connect(ButtProtokoll, &QPushButton::clicked, this, [this] {
    // Settings are journaled when they are stored.
    EingabenZwischenspeichern();
    Protokoll->Zeigen();
  });
  connect(ButtExport, &QPushButton::clicked, this, [this] {
    // The export reads the files.
    EingabenZwischenspeichern();
    Export->Ausfuehren();
  });
}

void TFWAllgemein::EingabenZwischenspeichern() {
  if (!modell_.EingabenOffen) return;
  SaveEingaben();
  modell_.EingabenOffen = true;
}

void TFWAllgemein::Aktiviert() { modell_.EingabenOffen = false; }

void TFWAllgemein::Deaktiviert() {
  if (Z.WettNr == 0) return;
  if (modell_.EingabenOffen) SaveEingaben();
  Z.WettbewerbOeffnen(Z.WettNr);
}

void TFWAllgemein::AnzeigenBauen() {
  modell_.AnzeigenBauen(Z);
  Anzeigen();
}

void TFWAllgemein::SaveEingaben() {
  modell_.AufsteigerUebernehmen();
  modell_.SaveEingaben(Z);
}

void TFWAllgemein::Anzeigen() {
  anzeigen_ = true;
  const QSignalBlocker sperren[] = {QSignalBlocker(SpinAR), QSignalBlocker(SpinDA), QSignalBlocker(TabAR),
                                    QSignalBlocker(Check2), QSignalBlocker(Check3)};
  Waehlen(RadioWaffe, modell_.Waffe);
  Waehlen(RadioWett, modell_.System);
  RadioWettBox->setEnabled(modell_.SystemAenderbar());
  PanAR->setVisible(modell_.HatRunden);
  PanDA->setVisible(modell_.HatDA);
  SpinAR->setValue(modell_.TrefferRunden);
  SpinDA->setValue(modell_.TrefferDA);
  Waehlen(AnzDa, modell_.DAGroesse);
  for (QWidget* einstellung : std::initializer_list<QWidget*>{AnzDaBox, SpinDA, Check2, Check3})
    einstellung->setEnabled(!modell_.DABesteht());
  Check1->setChecked(modell_.SetzRunden);
  Check2->setChecked(modell_.Hoffnungslauf);
  Check3->setChecked(modell_.Platz3);
  while (TabAR->count() > 0) TabAR->removeTab(0);
  for (int k = 1; k <= modell_.PassTabs; ++k) TabAR->addTab(QString::number(k));
  TabAR->addTab("mehr..");
  TabAR->setCurrentIndex(modell_.Gewaehlt);
  if (modell_.PassGewaehlt()) {
    LabTeiln->setText(QString::number(modell_.GewaehlterPass().Starter));
    SpinAuf->setValue(modell_.GewaehlterPass().Auf);
  }
  LabAuf->setText(AusUtf8(modell_.AufsteigerProzent()));
  SpinAuf->setEnabled(modell_.AufsteigerAenderbar());
  anzeigen_ = false;
}

void TFWAllgemein::TabWechsel(int index) {
  if (anzeigen_ || index == modell_.Gewaehlt) return;
  const int vorher = modell_.PassTabs;
  modell_.AufsteigerUebernehmen();
  // A clicked tab whose pass the field just removed is not chosen, nor taken for "mehr..".
  if (modell_.PassTabs == vorher || index < modell_.PassTabs) modell_.PassWaehlen(index);
  Anzeigen();
}

bool TFWAllgemein::eventFilter(QObject* objekt, QEvent* ereignis) {
  if (objekt == SpinAuf && ereignis->type() == QEvent::FocusOut && !anzeigen_) {
    int vorher = modell_.PassTabs;
    modell_.AufsteigerUebernehmen();
    if (modell_.PassTabs != vorher) Anzeigen();
  }
  return TFSicht::eventFilter(objekt, ereignis);
}

void TFWAllgemein::Loeschen() {
  if (!Z.Bediener.Bejaht("Sollen ALLE Daten dieses Wettbewerbs gelöscht werden?", TBediener::Art::Loeschen,
                         TBediener::Knoepfe::JaNein))
    return;
  if (TSchritt schritt = WettbewerbLoeschen(Z); !schritt) {
    Z.Bediener.Meldung(schritt.Meldung);
    return;
  }
  modell_.EingabenOffen = false;
  Nav.Anfordern(NavNeuLaden);
}
