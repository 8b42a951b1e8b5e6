/*
 * Builds the main window and runs its navigation. The header holds the tournament's three lines,
 * the notice column and the competition title; below it come nine competition buttons, a tab row
 * with undo and backup commands, and a stacked work area with six views. Views ask for changes
 * through Anfordern, which queues them, or SofortAnfordern, which runs them at once; both end in
 * NavBearbeiten. aktiv_ is the one view shown: a switch asks it VerlassenErlaubt first and calls
 * Deaktiviert on it before the next one gets Aktiviert. FristUhr counts deadlines, and Timer1
 * flashes the buttons whose fristMarke_ (slots 1..9) is set. The tournament is first opened in
 * showEvent, not in the constructor.
 */
#include "ui/shell/TFComp.h"

#include <algorithm>

#include <QButtonGroup>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QSvgWidget>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

#include "model/ablauf/Bezeichnungen.h"
#include "model/ablauf/Beendet.h"
#include "model/ablauf/Frist.h"
#include "model/ablauf/Oeffnen.h"
#include "model/ablauf/Rueckgaengig.h"
#include "model/aushang/AushangNetz.h"
#include "model/elimination/DABaum.h"
#include "model/pools/Frist.h"
#include "model/pools/TableauPruefung.h"
#include "model/state/Bediener.h"
#include "ui/aushang/QtAushang.h"
#include "ui/aushang/TFAushangEinstellung.h"
#include "ui/common/QtAnsiEingabe.h"
#include "ui/common/QtFarben.h"
#include "ui/common/QtFokusRahmen.h"
#include "ui/common/QtText.h"
#include "ui/common/TFKurzKnopf.h"
#include "ui/common/TFKurzLabel.h"
#include "ui/common/TFSetzen.h"
#include "ui/elimination/TFDA.h"
#include "ui/elimination/TFFin.h"
#include "ui/exchange/TFImport.h"
#include "ui/participants/TFTeiln.h"
#include "ui/passes/TFAufAb.h"
#include "ui/pools/TFRunden.h"
#include "ui/shell/TFInplaceEdit.h"
#include "ui/shell/TFSicherungen.h"
#include "ui/shell/TFWAllgemein.h"

namespace {

// An empty text hides the notice, and because KopfAnlegen turns off size retention for notices,
// its slot in the column collapses too.
void HinweisZeigen(QLabel* hinweis, const QString& text) {
  hinweis->setText(text);
  hinweis->setVisible(!text.isEmpty());
}

}  // namespace

TFComp::TFComp(const std::filesystem::path& programmPfad, TBediener& bediener, TDruckdienst* druckdienst,
               TAushangdienst* aushangdienst)
    : Aushang(aushangdienst), zustand_(programmPfad, bediener), druckdienst_(druckdienst) {
  // The tree must exist before an own print service is made, since TQtDrucken is built on it;
  // eigenerDruckdienst_ then owns that service and druckdienst_ points at whichever one is in use.
  DABaum = std::make_unique<TDABaum>(zustand_);
  if (!druckdienst_) {
    eigenerDruckdienst_ = std::make_unique<TQtDrucken>(zustand_, *DABaum, this);
    druckdienst_ = eigenerDruckdienst_.get();
  }
  setWindowTitle("Tirelo");
  setObjectName("TFComp");
  TQtFokusRahmen::Einrichten();
  FlaecheFaerben(this, Farben::Gruen);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // The three builders add their rows through layout(), so this layout must be installed first;
  // their call order is the top-to-bottom order of the rows.
  KopfAnlegen();
  ButtonsAnlegen();
  ReiterAnlegen();
  Arbeitsbereich = new QStackedWidget(this);
  Arbeitsbereich->setObjectName("Arbeitsbereich");
  // Stretch 1 gives all spare height to the work area; the rows above keep their natural height.
  layout->addWidget(Arbeitsbereich, 1);

  Timer1 = new QTimer(this);
  Timer1->setObjectName("Timer1");
  // Flash period; the timer is started only for NavFristAbgelaufen and stops itself in Blinken
  // once no mark is left.
  Timer1->setInterval(500);
  connect(Timer1, &QTimer::timeout, this, &TFComp::Blinken);
  // The protest deadlines of all nine competitions count down together, whatever view is shown.
  FristUhr = new QTimer(this);
  FristUhr->setObjectName("FristUhr");
  // No interval is set here: FristUhrStarten passes FristTaktMs on each start.
  connect(FristUhr, &QTimer::timeout, this, &TFComp::FristTakt);

  // FormCreate: the state's lists exist from here on; the catalogues are read once.
  zustand_.ProgrammStart = true;
  zustand_.NationenLaden();
  zustand_.VereineLaden();
  // The views are built after the catalogues are read, and before the connection to
  // SichtAllgemein->PanAushang below, which needs that view to exist.
  SichtenAnlegen();
  // Only when no service was handed in is one made here, owned by this window as its Qt parent.
  if (!Aushang) Aushang = new TQtAushang(programmPfad, this);
  Aushang->AdresseMelden = [this](const std::string& adresse) { HinweisZeigen(LabAushang, AusUtf8(adresse)); };
  Aushang->StoerungMelden = [this](const std::string& stoerung) {
    HinweisZeigen(LabAushangStoerung, AusUtf8(stoerung));
  };
  connect(SichtAllgemein->PanAushang, &TFAushangEinstellung::Geaendert, this,
          [this](bool an, int port) { Aushang->NetzEinstellen(an, port); });
  // A journal line that could not be written stops nothing; the header says so until one is written again.
  zustand_.ProtokollGestoert = [this](const std::string& stoerung) {
    HinweisZeigen(LabProtokollStoerung, AusUtf8(stoerung));
  };
}

TFComp::~TFComp() {
  // A field still being typed in is finished while the state it stores into lives.
  hide();
  // These callbacks capture this; clearing them keeps a later report from the state or the service
  // from reaching the labels of a destroyed window.
  zustand_.ProtokollGestoert = nullptr;
  // A service handed in outlives the window.
  Aushang->AdresseMelden = nullptr;
  Aushang->StoerungMelden = nullptr;
}

void TFComp::KopfAnlegen() {
  auto* kopf = new QWidget(this);
  kopf_ = kopf;
  kopf->setObjectName("Kopf");
  auto* kopfLayout = new QHBoxLayout(kopf);
  kopfLayout->setContentsMargins(12, 6, 12, 6);
  auto* zeilen = new QVBoxLayout();
  zeilen->setSpacing(2);
  // Every header line gets the window as event filter, so double click, right-button release and
  // F2 reach eventFilter; the tag property tells it which line was hit.
  auto label = [&](const char* name, int tag, int punkte, bool fett) {
    auto* l = new TFKurzLabel(kopf);
    l->setObjectName(name);
    l->setProperty("tag", tag);
    QFont f = l->font();
    f.setPointSize(punkte);
    f.setBold(fett);
    l->setFont(f);
    l->setStyleSheet("color: white;");
    l->installEventFilter(this);
    // Reached with Tab, edited with F2 as with a double click.
    l->setFocusPolicy(Qt::StrongFocus);
    // Hidden while its line is edited, it keeps its place: the lines below stay where they are.
    QSizePolicy platz = l->sizePolicy();
    platz.setRetainSizeWhenHidden(true);
    l->setSizePolicy(platz);
    zeilen->addWidget(l, 0, Qt::AlignLeft);
    return l;
  };
  // Tags 1, 2 and 3 choose Name1, Name2 and Ort in KopfEditBeginnen and KopfEditVerlassen.
  LabN1 = label("LabN1", 1, 16, true);
  LabN2 = label("LabN2", 2, 11, false);
  LabOrt = label("LabOrt", 3, 11, false);
  // The notice lines stand beside the header lines, within the header's
  // height, so that showing them never makes the window taller than a small
  // screen; a long one is shortened, its tooltip holds it whole.
  auto* hinweise = new QVBoxLayout();
  hinweise->setSpacing(2);
  // A notice is made like a header line and then moved into the notice column; its tag 0 matches
  // no case in eventFilter, so it cannot be edited.
  auto hinweis = [&](const char* name, bool stoerung) {
    TFKurzLabel* l = label(name, 0, 10, stoerung);
    zeilen->removeWidget(l);
    hinweise->addWidget(l);
    l->setFocusPolicy(Qt::NoFocus);
    if (stoerung) l->setStyleSheet("color: #ffb0b0;");
    QSizePolicy nurMitText = l->sizePolicy();
    nurMitText.setRetainSizeWhenHidden(false);
    l->setSizePolicy(nurMitText);
    l->hide();
    return l;
  };
  LabAushang = hinweis("LabAushang", false);
  LabAushangStoerung = hinweis("LabAushangStoerung", true);
  LabProtokollStoerung = hinweis("LabProtokollStoerung", true);
  // Tag 4 marks the competition title; it is built apart from the lambda for its framed style and
  // minimum width.
  LabWK = new TFKurzLabel(kopf);
  LabWK->setObjectName("LabWK");
  LabWK->setProperty("tag", 4);
  LabWK->setCursor(Qt::PointingHandCursor);
  LabWK->setMinimumWidth(420);
  LabWK->setStyleSheet(
      "QLabel { color: white; font-weight: bold; font-size: 13pt; border: 1px solid white; padding: 3px; }");
  LabWK->installEventFilter(this);
  LabWK->setFocusPolicy(Qt::StrongFocus);
  zeilen->addSpacing(4);
  zeilen->addWidget(LabWK, 0, Qt::AlignLeft);
  kopfLayout->addLayout(zeilen, 1);
  // The stretch keeps the notices at the top of their column.
  hinweise->addStretch(1);
  kopfLayout->addLayout(hinweise, 1);
  auto* logo = new QSvgWidget(":/logo.svg", kopf);
  logo->setFixedSize(96, 96);
  kopfLayout->addWidget(logo, 0, Qt::AlignRight | Qt::AlignVCenter);
  layout()->addWidget(kopf);

  // Each edit starts hidden (see TFInplaceEdit's constructor) and is placed over its label only
  // when editing begins.
  auto edit = [&](const char* name, QWidget* eltern, int tag) {
    auto* e = new TFInplaceEdit(eltern);
    e->setObjectName(name);
    e->setProperty("tag", tag);
    AnsiEingabeSichern(e, zustand_.Bediener);
    return e;
  };
  EdN1 = edit("EdN1", kopf, 1);
  EdN2 = edit("EdN2", kopf, 2);
  EdOrt = edit("EdOrt", kopf, 3);
  for (TFInplaceEdit* e : {EdN1, EdN2, EdOrt}) {
    // The tag is read back so that each connection captures its own line number.
    int tag = e->property("tag").toInt();
    connect(e, &TFInplaceEdit::Verlassen, this, [this, tag](const QString& text) { KopfEditVerlassen(tag, text); });
  }
  // Name3 is a child of LabWK, so the geometry set in eventFilter is relative to the title's
  // frame.
  Name3 = edit("Name3", LabWK, 4);
  connect(Name3, &TFInplaceEdit::Verlassen, this, [this](const QString& text) { WettTextVerlassen("Name3", text); });
}

void TFComp::ButtonsAnlegen() {
  auto* reihe = new QWidget(this);
  reihe_ = reihe;
  reihe->setObjectName("WettbewerbsReihe");
  auto* reiheLayout = new QHBoxLayout(reihe);
  reiheLayout->setContentsMargins(8, 2, 8, 4);
  reiheLayout->setSpacing(4);
  // An exclusive group lets only one button be checked, so setChecked in OpenWettbewerb alone
  // marks the open competition.
  buttonGruppe_ = new QButtonGroup(this);
  buttonGruppe_->setExclusive(true);
  // Competitions are numbered 1..9; slot 0 of WettButtons stays null.
  for (int k = 1; k <= 9; ++k) {
    // Nine buttons fit a screen 1024 pixels wide.
    auto* b = new TFKurzKnopf(106, reihe);
    b->setObjectName(QString("ButtW%1").arg(k));
    b->setProperty("tag", k);
    b->setCheckable(true);
    b->setFlat(true);
    // Blinken toggles flat: a flashing button swaps between its normal look and the red, raised
    // one.
    b->setStyleSheet(
        "QPushButton { color: white; font-weight: bold; padding: 4px 4px; border: 1px solid transparent; }"
        "QPushButton:flat:checked { background: rgb(40, 110, 20); border: 1px solid white; }"
        "QPushButton:!flat { background: rgb(220, 40, 40); border: 2px outset white; }");
    b->installEventFilter(this);
    buttonGruppe_->addButton(b, k);
    // A click goes through WettButtonKlick, which may refuse and check the previous button again.
    connect(b, &QPushButton::clicked, this, [this, k] { WettButtonKlick(k); });
    WettButtons[size_t(k)] = b;
    reiheLayout->addWidget(b);
  }
  reiheLayout->addStretch(1);
  // One rename field serves all nine buttons; Umbenennen places it over the button being renamed.
  Tab = new TFInplaceEdit(reihe);
  Tab->setObjectName("Tab");
  AnsiEingabeSichern(Tab, zustand_.Bediener);
  connect(Tab, &TFInplaceEdit::Verlassen, this, [this](const QString& text) { WettTextVerlassen("Tab", text); });
  layout()->addWidget(reihe);
}

void TFComp::ReiterAnlegen() {
  reiter_ = new QWidget(this);
  reiter_->setObjectName("ReiterReihe");
  auto* reihe = new QHBoxLayout(reiter_);
  reihe->setContentsMargins(0, 0, 8, 0);
  reihe->setSpacing(4);
  TabControl2 = new QTabBar(reiter_);
  TabControl2->setObjectName("TabControl2");
  TabControl2->setStyleSheet("QTabBar::tab { width: 100px; font-weight: bold; }");
  TabControl2->setFocusPolicy(Qt::StrongFocus);
  TabControl2->setExpanding(false);
  // A change of tab, by mouse or keys; the tab already shown is not opened again.
  connect(TabControl2, &QTabBar::currentChanged, this, &TFComp::TabGewaehlt);
  reihe->addWidget(TabControl2, 0, Qt::AlignBottom);
  reihe->addStretch(1);
  // The tabs from anywhere in the window, as in other programs; the letters
  // underlined in their captions go with Alt.
  const std::pair<QKeySequence, int> tasten[] = {{QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
                                                 {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1},
                                                 {QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
                                                 {QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1}};
  // Each shortcut captures its step (1 or -1) for ReiterWechseln.
  for (const auto& [taste, schritt] : tasten)
    connect(new QShortcut(taste, this), &QShortcut::activated, this, [this, s = schritt] { ReiterWechseln(s); });
  ButtRueckgaengig = new QPushButton("Rückgängig", reiter_);
  ButtRueckgaengig->setObjectName("ButtRueckgaengig");
  ButtRueckgaengig->setToolTip(
      "Nimmt den letzten Schritt des Wettbewerbs zurück (Setzen, Aufsteigen, Verwerfen, "
      "Löschen, Import)");
  ButtSicherungen = new QPushButton("Sicherungen…", reiter_);
  ButtSicherungen->setObjectName("ButtSicherungen");
  ButtSicherungen->setToolTip("Alle Sicherungen des Wettbewerbs; jede kann wiederhergestellt werden");
  for (QPushButton* b : {ButtRueckgaengig, ButtSicherungen}) {
    b->setFocusPolicy(Qt::TabFocus);
    reihe->addWidget(b);
  }
  // Undo runs inside Zuruecknehmen; a non-empty message of the step is shown to the operator.
  connect(ButtRueckgaengig, &QPushButton::clicked, this, [this] {
    Zuruecknehmen([this] {
      TSchritt schritt = Rueckgaengig(zustand_);
      if (!schritt.Meldung.empty()) zustand_.Bediener.Meldung(schritt.Meldung);
    });
  });
  connect(ButtSicherungen, &QPushButton::clicked, this,
          [this] { Zuruecknehmen([this] { SicherungDialog->Ausfuehren(); }); });
  layout()->addWidget(reiter_);
}

void TFComp::Zuruecknehmen(const std::function<void()>& wiederherstellen) {
  // WettNr 0 means no competition is open, as set in showEvent before the tournament is read.
  if (zustand_.WettNr < 1) return;
  if (aktiv_) aktiv_->Deaktiviert();
  // With aktiv_ cleared, the reopened competition's view is activated afresh, even when it is the
  // same view as before.
  aktiv_ = nullptr;
  wiederherstellen();
  OpenWettbewerb(zustand_.WettNr);
}

void TFComp::SichtenAnlegen() {
  SetzDialog = new TFSetzen(zustand_, this);
  SichtAufAb = new TFAufAb(zustand_, *this, *druckdienst_, *SetzDialog, *DABaum, Arbeitsbereich);
  SichtRunden = new TFRunden(zustand_, *this, *druckdienst_, Arbeitsbereich);
  SichtDA = new TFDA(zustand_, *this, *druckdienst_, *DABaum, Arbeitsbereich);
  SichtFinale = new TFFin(zustand_, *this, *druckdienst_, *DABaum, Arbeitsbereich);
  SichtTeilnehmer = new TFTeiln(zustand_, *this, *druckdienst_, *SetzDialog, Arbeitsbereich);
  SichtAllgemein = new TFWAllgemein(zustand_, *this, *druckdienst_, Arbeitsbereich);
  ImportDialog = new TFImport(zustand_, this);
  SicherungDialog = new TFSicherungen(zustand_, this);
  // SichtFinale is held as TFSicht*, but the signal is TFFin's, hence the cast.
  connect(static_cast<TFFin*>(SichtFinale), &TFFin::EndstandGezeigt, this, &TFComp::AktuellBeschriften);
  connect(static_cast<TFTeiln*>(SichtTeilnehmer), &TFTeiln::ImportGewuenscht, this, [this] {
    // The participant list is shown again only when the import dialog reports success.
    if (ImportDialog->Ausfuehren()) SichtTeilnehmer->Aufruf();
  });
  for (TFSicht* s : AlleSichten()) {
    Arbeitsbereich->addWidget(s);
    // Any view's Gesperrt signal disables the header, button and tab rows through Sperren.
    connect(s, &TFSicht::Gesperrt, this, &TFComp::Sperren);
  }
}

std::array<TFSicht*, 6> TFComp::AlleSichten() const {
  return {SichtAllgemein, SichtTeilnehmer, SichtRunden, SichtAufAb, SichtDA, SichtFinale};
}

void TFComp::showEvent(QShowEvent* ereignis) {
  QWidget::showEvent(ereignis);
  // ProgrammStart, set in the constructor, lets only the first show open the tournament.
  if (!zustand_.ProgrammStart) return;
  zustand_.ProgrammStart = false;
  zustand_.WettNr = 0;
  OpenTurnier("Turnier");
}

void TFComp::closeEvent(QCloseEvent* ereignis) {
  // After Verlassen has run, beendet_ lets any further close pass without asking the view again.
  if (!beendet_ && aktiv_ && !aktiv_->BeendenErlaubt()) {
    ereignis->ignore();
    return;
  }
  Verlassen();
  QWidget::closeEvent(ereignis);
}

void TFComp::Verlassen() {
  // Before the first show no view was opened, so nothing is closed.
  if (beendet_ || zustand_.ProgrammStart) return;
  beendet_ = true;
  if (aktiv_) aktiv_->Deaktiviert();
  // A running deadline keeps its stored end: the next start counts on to it
  // or lets it expire, as after a crash.
  for (TFSicht* s : AlleSichten()) s->Schliessen();
}

void TFComp::Sperren(bool an) {
  // The work area stays enabled; since ReiterWechseln checks reiter_, the tab shortcuts stop as
  // well.
  for (QWidget* w : {kopf_, reihe_, reiter_}) w->setEnabled(!an);
}

void TFComp::OpenTurnier(const std::string& name) {
  zustand_.TurnierOeffnen(name);
  LabN1->setText(AusAnsi(zustand_.TurnPara.Name1));
  LabN2->setText(AusAnsi(zustand_.TurnPara.Name2));
  LabOrt->setText(AusAnsi(zustand_.TurnPara.Ort));
  std::vector<std::string> abgelaufen;
  // Each of the nine competitions is opened in turn to read its button caption and to resume its
  // deadline from the given time.
  for (int k = 1; k <= 9; ++k) {
    zustand_.WettbewerbOeffnen(k);
    WettButtons[size_t(k)]->setText(AusAnsi(zustand_.WettListe.Lesen("Tab")));
    TFristNachStart frist = FristWiederaufnehmen(zustand_, k, std::chrono::system_clock::now());
    if (!frist.Meldung.empty()) abgelaufen.push_back(frist.Meldung);
  }
  // The clock starts only after all nine deadlines are resumed, so FristUhrStarten sees them all.
  FristUhrStarten();
  TAushangNetz netz = AushangNetzLesen(zustand_.TurnierListe);
  Aushang->NetzEinstellen(netz.An, netz.Port);
  // The settings may have been shown before the tournament was read.
  SichtAllgemein->PanAushang->Anzeigen();
  // Competition 1 is opened after the loop has opened each of the nine; expiry messages are shown
  // only after that.
  OpenWettbewerb(1);
  for (const auto& meldung : abgelaufen) zustand_.Bediener.Meldung(meldung);
}

void TFComp::OpenWettbewerb(int n) {
  TabControl2->setFocus(Qt::OtherFocusReason);
  // The competition's flash mark is handed in; a failed step is reported, but the window is still
  // brought up to date.
  if (TSchritt schritt = WettbewerbAufnehmen(zustand_, n, fristMarke_[size_t(n)]); !schritt)
    zustand_.Bediener.Meldung(schritt.Meldung);
  WettButtons[size_t(n)]->setChecked(true);
  LabWK->setText(AusAnsi(zustand_.WettListe.Lesen("Name3")));
  WettButtons[size_t(n)]->setText(AusAnsi(zustand_.WettListe.Lesen("Tab")));
  // Queued, so the view is chosen only after the current event has finished.
  Anfordern(NavAktuell);
}

void TFComp::TabsBauen() {
  // Without blocking, removing and adding tabs would fire TabGewaehlt and open views in passing.
  QSignalBlocker sperre(TabControl2);
  while (TabControl2->count() > 0) TabControl2->removeTab(0);
  TabControl2->addTab("A&llgemein");
  TabControl2->addTab("&Meldungen");
  // Status 0 gives two tabs, "Allgemein" and "Meldungen"; otherwise the second becomes
  // "Teilnehmer" and a third, "Aktuell", is added; the letter after "&" goes with Alt.
  if (zustand_.WettPara.Status > 0) {
    TabControl2->setTabText(1, "Te&ilnehmer");
    TabControl2->addTab("Akt&uell");
  }
}

void TFComp::AktuellBeschriften() {
  // Only when a third tab exists, that is, when the status is above 0.
  if (TabControl2->count() > 2) TabControl2->setTabText(2, WettbewerbBeendet(zustand_) ? "&Beendet" : "Akt&uell");
}

void TFComp::Anfordern(int code, int wettNr) {
  // The request runs from the event loop after the caller returns, so a view can ask for
  // navigation from within its own handler.
  QMetaObject::invokeMethod(
      this, [this, code, wettNr] { NavBearbeiten(code, wettNr); }, Qt::QueuedConnection);
}

void TFComp::SofortAnfordern(int code, int wettNr) { NavBearbeiten(code, wettNr); }

void TFComp::NavBearbeiten(int code, int wettNr) {
  // Requests still queued when the program is being closed are dropped.
  if (beendet_) return;
  switch (code) {
    case NavAllgemein:
      ZeigeSicht(SichtAllgemein);
      SichtAllgemein->AnzeigenBauen();
      break;
    // The tabs are rebuilt and the first selected silently; the general view follows as a queued
    // request.
    case NavNeu: {
      TabsBauen();
      QSignalBlocker sperre(TabControl2);
      TabControl2->setCurrentIndex(0);
      Anfordern(NavAllgemein);
      break;
    }
    case NavAktuell:
      NavAktuellAusfuehren();
      break;
    case NavFristAbgelaufen:
      // Numbers outside 1..9 are ignored.
      if (wettNr < 1 || wettNr > 9) break;
      // The open competition's ranking shows the expired deadline at once; nothing is left to flash for.
      if (wettNr == zustand_.WettNr && aktiv_ == SichtAufAb) {
        SichtAufAb->Aufruf();
        break;
      }
      // The mark is set and flashing starts; Blinken ends it once all marks are cleared.
      fristMarke_[size_t(wettNr)] = true;
      Timer1->start();
      break;
    case NavFristGestartet:
      FristUhrStarten();
      break;
    case NavFristQuittiert:
      if (wettNr >= 1 && wettNr <= 9) {
        fristMarke_[size_t(wettNr)] = false;
        // Setting flat leaves the button in its normal look, whichever phase of flashing it
        // stopped in.
        WettButtons[size_t(wettNr)]->setFlat(true);
      }
      break;
    case NavNeuLaden:
      OpenWettbewerb(zustand_.WettNr);
      break;
    default:
      break;  // the deadline-started notice and unknown codes change nothing
  }
}

void TFComp::NavAktuellAusfuehren() {
  TabsBauen();
  // With status 0 only the general view applies, on the first of two tabs.
  if (zustand_.WettPara.Status == 0) {
    QSignalBlocker sperre(TabControl2);
    TabControl2->setCurrentIndex(0);
    ZeigeSicht(SichtAllgemein);
    SichtAllgemein->AnzeigenBauen();
    return;
  }
  {
    QSignalBlocker sperre(TabControl2);
    // The block ends here so the view choice below runs with signals live again.
    TabControl2->setCurrentIndex(2);
  }
  zustand_.DurchgangBestimmen();
  zustand_.TableausLaden(zustand_.Stufe);
  // A damaged tableau is reported with the stage's rounds file, and the view is still shown.
  if (auto fehler = TableauFehler(zustand_)) zustand_.BeschaedigtMelden(zustand_.RundenDatei(zustand_.Stufe), *fehler);
  TFSicht* sicht;
  // Worked example with ARunden 3: stage 5 shows the final, stage 4 the DA view, any other stage
  // the pool view, unless the phase is AufAb, which always wins.
  if (zustand_.Phase == TPhase::AufAb)
    sicht = SichtAufAb;
  else if (zustand_.Stufe == zustand_.WettPara.ARunden + 2)
    sicht = SichtFinale;
  else if (zustand_.Stufe == zustand_.WettPara.ARunden + 1)
    sicht = SichtDA;
  else
    sicht = SichtRunden;
  ZeigeSicht(sicht);
  sicht->Aufruf();
  // Opening a view may finish the competition: the last ranking without DA becomes final there.
  AktuellBeschriften();
}

void TFComp::ZeigeSicht(TFSicht* sicht) {
  // Showing the view already shown changes nothing; callers call Aufruf themselves to refresh its
  // content.
  if (aktiv_ != sicht) {
    if (aktiv_) aktiv_->Deaktiviert();
    aktiv_ = sicht;
    Arbeitsbereich->setCurrentWidget(sicht);
    sicht->Aktiviert();
  }
}

void TFComp::TabGewaehlt(int index) {
  if (aktiv_ && !aktiv_->VerlassenErlaubt()) {
    QSignalBlocker sperre(TabControl2);
    // On refusal the tab of the active view is selected again: general 0, participants 1, every
    // other view 2.
    TabControl2->setCurrentIndex(aktiv_ == SichtAllgemein ? 0 : aktiv_ == SichtTeilnehmer ? 1 : 2);
    return;
  }
  switch (index) {
    case 0:
      Anfordern(NavAllgemein);
      break;
    case 1:
      // The participant view is opened at once; tabs 0 and 2 go through queued requests.
      ZeigeSicht(SichtTeilnehmer);
      SichtTeilnehmer->Aufruf();
      break;
    case 2:
      Anfordern(NavAktuell);
      break;
    default:
      break;
  }
}

void TFComp::ReiterWechseln(int schritt) {
  const int anzahl = TabControl2->count();
  if (anzahl < 2 || !reiter_->isEnabled()) return;
  // Adding anzahl keeps the sum positive before the modulo: with three tabs on the first, step -1
  // gives (0 - 1 + 3) % 3 = 2, the last tab.
  TabControl2->setCurrentIndex((TabControl2->currentIndex() + schritt + anzahl) % anzahl);
  // The keyboard stays where the change shows: on the tabs.
  TabControl2->setFocus(Qt::ShortcutFocusReason);
}

void TFComp::WettButtonKlick(int n) {
  // The group would leave it checked anyway; checking it again just keeps the open competition
  // marked without reopening it.
  if (n == zustand_.WettNr) {
    WettButtons[size_t(n)]->setChecked(true);
    return;
  }
  if (aktiv_ && !aktiv_->VerlassenErlaubt()) {
    // Refusal restores the check on the open competition's button, undoing the group's switch.
    WettButtons[size_t(zustand_.WettNr)]->setChecked(true);
    return;
  }
  // The view being left stores what is pending for the competition being left.
  if (aktiv_) aktiv_->Deaktiviert();
  aktiv_ = nullptr;
  OpenWettbewerb(n);
}

void TFComp::Umbenennen(int n) {
  if (n != zustand_.WettNr) {
    // Checking first matches what a click does, then the switch is tried; if it was refused,
    // WettNr is unchanged and no rename begins.
    WettButtons[size_t(n)]->setChecked(true);
    WettButtonKlick(n);
    if (n != zustand_.WettNr) return;
  }
  QPushButton* b = WettButtons[size_t(n)];
  // The field is laid over the button, 2 pixels in from its left edge; focus returns to the button
  // when editing ends.
  Tab->setGeometry(b->x() + 2, b->y(), b->width() - 2, b->height());
  Tab->Beginnen(b->text(), b);
}

void TFComp::KopfEditBeginnen(int tag) {
  // Any tag other than 1 or 2 is treated as Ort.
  QLabel* label = tag == 1 ? LabN1 : tag == 2 ? LabN2 : LabOrt;
  TFInplaceEdit* edit = tag == 1 ? EdN1 : tag == 2 ? EdN2 : EdOrt;
  const std::string& wert = tag == 1   ? zustand_.TurnPara.Name1
                            : tag == 2 ? zustand_.TurnPara.Name2
                                       : zustand_.TurnPara.Ort;
  // At least 400 pixels wide, so a short line still leaves room to type; the hidden label keeps
  // its place.
  edit->setGeometry(label->x(), label->y(), std::max(label->width(), 400), label->height());
  label->hide();
  edit->Beginnen(AusAnsi(wert), label);
}

void TFComp::KopfEditVerlassen(int tag, const QString& text) {
  QLabel* label = tag == 1 ? LabN1 : tag == 2 ? LabN2 : LabOrt;
  // wert refers into TurnPara, so after the set below it holds the value now stored.
  const std::string& wert = tag == 1 ? zustand_.TurnPara.Name1 : tag == 2 ? zustand_.TurnPara.Name2 : zustand_.TurnPara.Ort;
  // NachAnsi yields no value for text that cannot be converted; then the old value is passed and
  // nothing changes; only a failed outcome is reported.
  if (TSchritt schritt =
          TurnierKopfSetzen(zustand_, tag == 1 ? "Name1" : tag == 2 ? "Name2" : "Ort", NachAnsi(text).value_or(wert));
      schritt.Ausgang == TAusgang::Gescheitert)
    zustand_.Bediener.Meldung(schritt.Meldung);
  label->setText(AusAnsi(wert));
  label->show();
}

void TFComp::WettTextVerlassen(const char* key, const QString& text) {
  // The same fallback as in KopfEditVerlassen: unconvertible text keeps the stored value of the
  // key.
  if (TSchritt schritt = WettTextSetzen(zustand_, key, NachAnsi(text).value_or(zustand_.WettListe.Lesen(key)));
      schritt.Ausgang == TAusgang::Gescheitert)
    zustand_.Bediener.Meldung(schritt.Meldung);
  // Read again after the set, so the caption shows what was stored, not what was typed.
  const std::string wert = zustand_.WettListe.Lesen(key);
  if (std::string(key) == "Name3")
    LabWK->setText(AusAnsi(wert));
  else
    WettButtons[size_t(zustand_.WettNr)]->setText(AusAnsi(wert));
}

void TFComp::FristUhrStarten() {
  // Started when any of the nine has a non-zero deadline; each start reads FristTaktMs again, so a
  // shortened tick takes effect at the next start.
  for (int c = 1; c <= 9; ++c)
    if (zustand_.TurnPara.Frist[size_t(c)] != 0) FristUhr->start(FristTaktMs);
}

void TFComp::FristTakt() {
  const int offen = zustand_.WettNr;
  // All nine deadlines are counted each tick; every one that expired becomes a queued
  // NavFristAbgelaufen request.
  const TFristTakt takt = FristenZaehlen(zustand_.TurnPara.Frist);
  const bool eigeneAbgelaufen = std::find(takt.Abgelaufen.begin(), takt.Abgelaufen.end(), offen) != takt.Abgelaufen.end();
  for (int c : takt.Abgelaufen) Anfordern(NavFristAbgelaufen, c);
  // The open competition's own expiry is also ended here: its status is read again first, then
  // FristEndet runs.
  if (eigeneAbgelaufen) {
    zustand_.StatusLesen();
    if (TSchritt schritt = FristEndet(zustand_); !schritt) zustand_.Bediener.Meldung(schritt.Meldung);
  }
  // The pool view is told on every tick whether the open competition's deadline expired.
  static_cast<TFRunden*>(SichtRunden)->FristZeigen(eigeneAbgelaufen);
  // With no deadline left running, the clock stops until FristUhrStarten is called again.
  if (!takt.Laeuft) FristUhr->stop();
}

void TFComp::Blinken() {
  bool markiert = false;
  for (int k = 1; k <= 9; ++k) {
    if (!fristMarke_[size_t(k)]) continue;
    markiert = true;
    // Each tick swaps the button between flat and raised, so a marked button flashes at the
    // timer's period.
    WettButtons[size_t(k)]->setFlat(!WettButtons[size_t(k)]->isFlat());
  }
  if (!markiert) Timer1->stop();
}

bool TFComp::eventFilter(QObject* objekt, QEvent* ereignis) {
  bool doppelklick = ereignis->type() == QEvent::MouseButtonDblClick;
  bool rechtsLos = ereignis->type() == QEvent::MouseButtonRelease &&
                   static_cast<QMouseEvent*>(ereignis)->button() == Qt::RightButton;
  bool f2 = ereignis->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(ereignis)->key() == Qt::Key_F2 &&
            static_cast<QKeyEvent*>(ereignis)->modifiers() == Qt::NoModifier;
  if (!doppelklick && !rechtsLos && !f2) return QWidget::eventFilter(objekt, ereignis);
  // Header lines carry 1..3, the title 4, buttons 1..9; the button check below compares the object
  // too, since a header line shares its tag with a button.
  int tag = objekt->property("tag").toInt();
  if (objekt == LabN1 || objekt == LabN2 || objekt == LabOrt) {
    KopfEditBeginnen(tag);
    return true;
  }
  if (objekt == LabWK) {
    // Inset by 3 pixels inside the title's frame; returning true consumes the event.
    Name3->setGeometry(3, 3, LabWK->width() - 6, LabWK->height() - 6);
    Name3->Beginnen(LabWK->text(), LabWK);
    return true;
  }
  if (tag >= 1 && tag <= 9 && objekt == WettButtons[size_t(tag)]) {
    Umbenennen(tag);
    return true;
  }
  return QWidget::eventFilter(objekt, ereignis);
}
