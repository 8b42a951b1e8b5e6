/*
 * Shows the records of TeilnListe in a QListWidget whose items carry only the participant ID,
 * while TQtTeilnZeile draws each row's cells from the record. Every change runs as a model step,
 * and Gemacht checks the outcome: on failure it shows the message and rebuilds the list from the
 * state. Aufruf sets the title and the controls by competition status on each call, then rebuilds.
 * Column widths live in Header1, and CreateLB hands them to the delegate and sizes the list,
 * header row and panel to match. Input arrives through buttons, a context menu, header clicks,
 * sort shortcuts and keys caught in eventFilter.
 */
#include "ui/participants/TFTeiln.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <algorithm>

#include "model/ablauf/Anmelden.h"
#include "model/ablauf/ErsterDurchgang.h"
#include "model/lesen/Lesemodell.h"
#include "model/state/Ansi.h"
#include "model/state/AnzeigeName.h"
#include "model/state/Bediener.h"
#include "model/state/Druckdienst.h"
#include "model/state/Zustand.h"
#include "ui/common/QtFarben.h"
#include "ui/common/QtListKlick.h"
#include "ui/common/QtText.h"
#include "ui/common/TFSetzen.h"
#include "ui/participants/QtTeilnZeile.h"
#include "ui/participants/TFAnmelde.h"

namespace {

QPushButton* Knopf(const char* name, const char* text, QWidget* eltern) {
  auto* knopf = new QPushButton(text, eltern);
  knopf->setObjectName(name);
  knopf->setMinimumHeight(30);
  return knopf;
}

}  // namespace

TFTeiln::TFTeiln(TZustand& zustand, TNavigation& navigation, TDruckdienst& druck, TFSetzen& setzDialog, QWidget* eltern)
    : TFSicht(zustand, navigation, eltern), druck_(druck), setzDialog_(setzDialog) {
  setObjectName("TFTeiln");
  setWindowTitle("Teilnehmerangaben");

  panListe_ = new QWidget(this);
  panListe_->setObjectName("PanListe");
  auto* listenSpalte = new QVBoxLayout(panListe_);
  listenSpalte->setContentsMargins(0, 10, 0, 10);
  listenSpalte->setSpacing(0);
  LabTitel = new QLabel(panListe_);
  LabTitel->setObjectName("LabTitel");
  LabTitel->setAlignment(Qt::AlignCenter);
  LabTitel->setStyleSheet("color: white; font-weight: bold; font-size: 14pt; padding-bottom: 8px;");
  listenSpalte->addWidget(LabTitel);

  // The header row runs over the scroll bar too; there it shows a plain face.
  kopfZeile_ = new QWidget(panListe_);
  kopfZeile_->setObjectName("PanKopf");
  FlaecheFaerben(kopfZeile_, kopfZeile_->palette().color(QPalette::Button), Qt::black);
  auto* kopfLayout = new QHBoxLayout(kopfZeile_);
  kopfLayout->setContentsMargins(0, 0, 0, 0);
  Header1 = SpaltenKopfAnlegen(
      kopfZeile_,
      {{"Pos", 49, Qt::AlignCenter}, {"SNR", 39}, {"Name", 179}, {"Land", 46}, {"Verein", 109}, {"RL", 32}});
  Header1->setObjectName("Header1");
  Header1->setContextMenuPolicy(Qt::NoContextMenu);
  // The header viewport is filtered so a right click there can show the sorting tip.
  Header1->viewport()->installEventFilter(this);
  kopfLayout->addWidget(Header1);
  kopfLayout->addStretch(1);
  listenSpalte->addWidget(kopfZeile_);

  ListBoxTeiln = new QListWidget(panListe_);
  ListBoxTeiln->setObjectName("ListBoxTeiln");
  zeile_ = new TQtTeilnZeile(Z, ListBoxTeiln);
  ListBoxTeiln->setItemDelegate(zeile_);
  // All rows share the delegate's fixed height, so uniform sizes spare the view per-row size
  // queries.
  ListBoxTeiln->setUniformItemSizes(true);
  ListBoxTeiln->setSelectionMode(QAbstractItemView::SingleSelection);
  ListBoxTeiln->setFrameShape(QFrame::NoFrame);
  // The scroll bar is always shown, so the width CreateLB adds for it always matches.
  ListBoxTeiln->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  ListBoxTeiln->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Nothing is edited in place; the check box is flipped by the delegate's editorEvent.
  ListBoxTeiln->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ListBoxTeiln->setContextMenuPolicy(Qt::NoContextMenu);
  // The list itself is filtered for keys, and its viewport for right clicks that open PopupMenu.
  ListBoxTeiln->installEventFilter(this);
  ListBoxTeiln->viewport()->installEventFilter(this);
  listenSpalte->addWidget(ListBoxTeiln, 1);

  PopupMenu = new QMenu(this);
  PopupMenu->setObjectName("PopupMenu");
  MenuBea = PopupMenu->addAction("Bearbeiten");
  MenuLoe = PopupMenu->addAction("Löschen");
  MenuNeu = PopupMenu->addAction("Neuanmeldung");

  auto* mitte = new QHBoxLayout();
  mitte->addStretch(1);
  mitte->addWidget(panListe_);
  mitte->addStretch(1);

  auto* knoepfe = RahmenBauen(mitte);
  QWidget* seite = Seitenleiste();
  knoepfe->setContentsMargins(10, 12, 10, 12);
  knoepfe->setSpacing(8);
  ButtNeu = Knopf("ButtNeu", "&Neuanmeldung", seite);
  ButtSNR = Knopf("ButtSNR", "&Startnummern", seite);
  ButtDruck = Knopf("ButtDruck", "&Drucken", seite);
  ButtSetzen1 = Knopf("ButtSetzen1", "&1.Durchgang setzen", seite);
  ButtImport = Knopf("ButtImport", "Importieren…", seite);
  knoepfe->addWidget(ButtNeu);
  knoepfe->addWidget(ButtImport);
  knoepfe->addWidget(ButtSNR);
  knoepfe->addWidget(ButtDruck);
  knoepfe->addSpacing(30);
  knoepfe->addWidget(ButtSetzen1);
  knoepfe->addStretch(1);

  // One registration dialog is created here and reused for every exec.
  Anmelde = new TFAnmelde(Z, this);

  connect(ButtNeu, &QPushButton::clicked, this, &TFTeiln::ButtNeuClick);
  connect(MenuNeu, &QAction::triggered, this, &TFTeiln::ButtNeuClick);
  connect(MenuBea, &QAction::triggered, this, &TFTeiln::ListBoxTeilnDblClick);
  connect(ListBoxTeiln, &QListWidget::itemDoubleClicked, this, &TFTeiln::ListBoxTeilnDblClick);
  connect(MenuLoe, &QAction::triggered, this, &TFTeiln::MenuLoeClick);
  connect(ListBoxTeiln, &QListWidget::itemChanged, this, &TFTeiln::ListBoxTeilnClickCheck);
  connect(ButtSNR, &QPushButton::clicked, this, &TFTeiln::ButtSNRClick);
  // The print job takes the current title, which Aufruf sets.
  connect(ButtDruck, &QPushButton::clicked, this, [this] { druck_.Drucken(titel_, {TDokument::Teilnehmerliste}); });
  connect(ButtSetzen1, &QPushButton::clicked, this, &TFTeiln::ButtSetzen1Click);
  connect(ButtImport, &QPushButton::clicked, this, &TFTeiln::ImportGewuenscht);
  connect(Header1, &QHeaderView::sectionClicked, this, &TFTeiln::Header1SectionClick);
  SortierTastenAnlegen(Header1, this, [this](int spalte) { Header1SectionClick(spalte); });
  // This gives the list its geometry before the first Aufruf.
  CreateLB();
}

void TFTeiln::Aufruf() {
  // While ProgrammStart is set, the view is left untouched.
  if (Z.ProgrammStart) return;
  // Status 0 shows the registration list with entry, start numbers, import, pass-1 setup and
  // deletion; any other status hides or disables these.
  bool anmeldung = Z.WettPara.Status == 0;
  titel_ = anmeldung ? "Meldeliste" : "Teilnehmerliste";
  LabTitel->setText(AusUtf8(titel_));
  ButtNeu->setVisible(anmeldung);
  ButtSNR->setVisible(anmeldung);
  ButtImport->setVisible(anmeldung);
  ButtSetzen1->setVisible(anmeldung);
  MenuLoe->setEnabled(anmeldung);
  ShowTeilnehmerliste();
}

bool TFTeiln::Gemacht(const TSchritt& schritt) {
  // The failure message is shown only when there is one.
  if (schritt.Ausgang == TAusgang::Gescheitert) {
    if (!schritt.Meldung.empty()) Z.Bediener.Meldung(schritt.Meldung);
    // The list is as it was: so is what it shows.
    ShowTeilnehmerliste();
  }
  // The caller gets the step's own truth value.
  return bool(schritt);
}

void TFTeiln::CreateLB() {
  zeile_->SpaltenSetzen(Spaltentabelle(Header1, TQtTeilnZeile::KastenBreite));
  int kopfBreite = KopfBreite(Header1);
  // The list is as wide as its header plus the scroll bar; the layout centres it.
  int breite = kopfBreite + ListBoxTeiln->verticalScrollBar()->sizeHint().width();
  kopfZeile_->setFixedSize(breite, Header1->height());
  ListBoxTeiln->setFixedWidth(breite);
  panListe_->setFixedWidth(breite);
}

void TFTeiln::ShowTeilnehmerliste() {
  // Updates are off and signals blocked during the rebuild. Otherwise, clearing and refilling
  // would emit itemChanged and call AnwesenheitSetzen for rows nobody touched.
  ListBoxTeiln->setUpdatesEnabled(false);
  {
    QSignalBlocker sperre(ListBoxTeiln);
    ListBoxTeiln->clear();
    // CreateLB runs on every rebuild, so the row cells follow the header's current widths.
    CreateLB();
    for (const auto& t : Z.TeilnListe) ItemAnhaengen(*t);
  }
  ListBoxTeiln->setUpdatesEnabled(true);
}

void TFTeiln::ItemAnhaengen(const TTeiln& t) {
  auto* item = new QListWidgetItem(AusAnsi(t.ID));
  item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
  // Anwesend 1 is checked; any other value is unchecked.
  item->setCheckState(t.Anwesend == 1 ? Qt::Checked : Qt::Unchecked);
  // Signals are also blocked here because this runs alone after a new registration, outside the
  // rebuild's blocker.
  QSignalBlocker sperre(ListBoxTeiln);
  ListBoxTeiln->addItem(item);
}

QListWidgetItem* TFTeiln::Gewaehlt() const {
  QListWidgetItem* item = ListBoxTeiln->currentItem();
  // The current item may be unselected, and then nothing counts as chosen.
  return item && item->isSelected() ? item : nullptr;
}

void TFTeiln::LoescheEinzeln(int index) {
  QListWidgetItem* item = ListBoxTeiln->item(index);
  if (!item) return;
  // On failure, Gemacht has already rebuilt the list, which frees this item, so it is deleted only
  // on success.
  if (Gemacht(Abmelden(Z, NachAnsi(item->text()).value_or(std::string())))) delete item;
}

void TFTeiln::ButtNeuClick() {
  // An empty buffer makes the dialog open blank.
  Z.TeilnPuffer = TTeiln{};
  // The dialog reopens after each successful registration until it is cancelled, closed unchanged,
  // or a step fails.
  while (Anmelde->exec() == QDialog::Accepted) {
    // The batch ends with an error.
    if (!Gemacht(Anmelden(Z, Anmelde->Lizenz))) break;
    // The last record of TeilnListe is taken as the one just registered.
    ItemAnhaengen(*Z.TeilnListe.back());
    ListBoxTeiln->scrollToBottom();
    Z.TeilnPuffer = TTeiln{};
  }
  ListBoxTeiln->setFocus(Qt::OtherFocusReason);
}

void TFTeiln::ListBoxTeilnDblClick() {
  QListWidgetItem* item = Gewaehlt();
  if (!item) return;
  TTeiln* t = Z.SucheTeiln(NachAnsi(item->text()).value_or(std::string()));
  // IDs missing from the state do nothing.
  if (!t) return;
  Z.TeilnPuffer = *t;
  if (Anmelde->exec() != QDialog::Accepted) return;
  // The list may have changed during the dialog: the record is looked up afresh.
  (void)Gemacht(AnmeldungAendern(Z, Anmelde->Lizenz));
  // Only a repaint is needed, since the item keeps its ID and the delegate reads the record each
  // time.
  ListBoxTeiln->viewport()->update();
  ListBoxTeiln->setFocus(Qt::OtherFocusReason);
}

void TFTeiln::MenuLoeClick() {
  // Deletion is refused outright unless Stufe is 0, whichever way it was triggered.
  if (Z.Stufe != 0) return;
  QListWidgetItem* item = Gewaehlt();
  if (!item) return;
  const TTeiln* t = Z.SucheTeiln(NachAnsi(item->text()).value_or(std::string()));
  // With a record found, its name appears in German quotes in the question; otherwise the question
  // names no one.
  const std::string wer = t ? " „" + AnsiNachUtf8(AnzeigeName(*t)) + "“" : "";
  if (!Z.Bediener.Bejaht("Soll der Teilnehmer" + wer + " gelöscht werden?", TBediener::Art::Loeschen,
                         TBediener::Knoepfe::JaNein))
    return;
  // The row is taken after the confirmation, from the item itself.
  LoescheEinzeln(ListBoxTeiln->row(item));
}

// This fires on itemChanged, which the rebuild's blocked signals keep quiet, so only user toggles
// reach AnwesenheitSetzen.
void TFTeiln::ListBoxTeilnClickCheck(QListWidgetItem* item) {
  (void)Gemacht(AnwesenheitSetzen(Z, NachAnsi(item->text()).value_or(std::string()), item->checkState() == Qt::Checked));
}

void TFTeiln::ButtSNRClick() {
  // With an empty list or a cancelled input, nothing happens; the input suggests 1.
  if (Z.TeilnListe.empty()) return;
  auto erste = Z.Bediener.Eingabe("Startnummern vergeben", "beginnen mit", "1");
  if (!erste) return;
  (void)Gemacht(StartnummernSetzen(Z, *erste));
  // Start numbers are drawn from the records, so a repaint is enough.
  ListBoxTeiln->viewport()->update();
}

void TFTeiln::ButtSetzen1Click() {
  // The callback prepares the setting dialog from the participants and reports whether it was
  // accepted.
  TStartErgebnis ergebnis = ErsterDurchgang(Z, Nav, [this] {
    setzDialog_.AusTeilnehmern();
    return setzDialog_.exec() == QDialog::Accepted;
  });
  // The list is rebuilt only when absent participants were removed.
  if (ergebnis == TStartErgebnis::AbwesendeEntfernt) ShowTeilnehmerliste();
}

void TFTeiln::Header1SectionClick(int spalte) {
  // The state's list is sorted by the clicked column's comparison, then shown again.
  Z.SortiereTeilnehmer(SpaltenVergleich(Z, spalte));
  ShowTeilnehmerliste();
}

bool TFTeiln::eventFilter(QObject* objekt, QEvent* ereignis) {
  bool rechtsLos = ereignis->type() == QEvent::MouseButtonRelease &&
                   static_cast<QMouseEvent*>(ereignis)->button() == Qt::RightButton;
  if (objekt == Header1->viewport() && rechtsLos) {
    Z.Bediener.Meldung("Tipp: Linksklick auf eine Kopfspalte oder Strg+1 … Strg+6 sortiert die Liste.");
    return true;
  }
  if (objekt == ListBoxTeiln->viewport() && rechtsLos) {
    QPoint p = static_cast<QMouseEvent*>(ereignis)->position().toPoint();
    // The menu pops up at the point ListKlick gives for the clicked position.
    PopupMenu->popup(ListKlick(ListBoxTeiln, p.x(), p.y()));
    return true;
  }
  if (objekt == ListBoxTeiln && ereignis->type() == QEvent::KeyPress) {
    switch (static_cast<QKeyEvent*>(ereignis)->key()) {
      // Insert registers, Delete deletes and Return or Enter edits; these keys are consumed.
      case Qt::Key_Insert:
        ButtNeuClick();
        return true;
      case Qt::Key_Delete:
        MenuLoeClick();
        return true;
      case Qt::Key_Return:
      case Qt::Key_Enter:
        ListBoxTeilnDblClick();
        return true;
      default:
        break;
    }
  }
  // Everything else goes to the base view's filter.
  return TFSicht::eventFilter(objekt, ereignis);
}
