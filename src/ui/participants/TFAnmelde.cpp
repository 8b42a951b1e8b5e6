/*
 * Builds a frameless modal dialog for one participant's registration data and runs its OK step.
 * Each time the dialog is shown, showEvent fills the nation and club boxes from their catalogues
 * and the fields from AnmeldeFelder, then clears the change flag. Typing or choosing sets
 * geaendert_, which ButtOKClick passes with the read fields to AnmeldungOK. Depending on the
 * result, the dialog accepts, rejects, or stays open with focus on the refused field. New nations
 * or clubs that the step reports go into the boxes in sorted order.
 */
#include "ui/participants/TFAnmelde.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/participants/Anmeldung.h"
#include "model/participants/Katalog.h"
#include "model/state/Texte.h"
#include "model/state/Zustand.h"
#include "ui/common/QtAnsiEingabe.h"
#include "ui/common/QtFarben.h"
#include "ui/common/QtText.h"

namespace {

// The boxes keep their entries in German order as every list, whatever the system's locale.
void SortiertEinfuegen(QComboBox* box, const std::string& ansi) {
  const QString text = AusAnsi(ansi);
  // Empty texts and exact, case-sensitive duplicates are skipped.
  if (text.isEmpty() || box->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive) >= 0) return;
  int pos = 0;
  // The scan passes every entry that compares less than or equal, so with [A, C] the new B lands
  // at position 1, after any equal entries. Entries that cannot be converted compare as empty
  // strings.
  while (pos < box->count() && VergleicheDeutsch(NachAnsi(box->itemText(pos)).value_or(std::string()), ansi) <= 0)
    ++pos;
  box->insertItem(pos, text);
}

void KatalogEinfuellen(QComboBox* box, const TKeyValueListe& katalog) {
  // A box that already has entries, including ones added after an OK, is left alone on later
  // opens.
  if (box->count() > 0) return;
  for (const std::string& text : KatalogTexte(katalog)) SortiertEinfuegen(box, text);
}

void EditText(QComboBox* box, const std::string& ansi) {
  // Clearing the index first unties the shown text from any list entry, so a value missing from
  // the catalogue still shows.
  box->setCurrentIndex(-1);
  box->setEditText(AusAnsi(ansi));
}

// Text that cannot be converted to ANSI becomes an empty string.
std::string Ansi(const QString& text) { return NachAnsi(text).value_or(std::string()); }

}  // namespace

TFAnmelde::TFAnmelde(TZustand& zustand, QWidget* eltern)
    : QDialog(eltern, Qt::Dialog | Qt::FramelessWindowHint), Z(zustand) {
  setObjectName("TFAnmelde");
  setModal(true);
  auto* aussen = new QVBoxLayout(this);
  aussen->setContentsMargins(0, 0, 0, 0);
  auto* rahmen = new QFrame(this);
  rahmen->setObjectName("Rahmen");
  rahmen->setStyleSheet("#Rahmen { border: 2px solid rgb(86,172,46); }");
  aussen->addWidget(rahmen);
  auto* spalte = new QVBoxLayout(rahmen);
  spalte->setContentsMargins(2, 2, 2, 10);

  // Without a title bar the heading names the dialog.
  LabKopf = new QLabel("Teilnehmerangaben", rahmen);
  LabKopf->setObjectName("LabKopf");
  LabKopf->setAlignment(Qt::AlignCenter);
  LabKopf->setMinimumHeight(28);
  FlaecheFaerben(LabKopf, Farben::Gruen);
  QFont kopfSchrift = LabKopf->font();
  kopfSchrift.setBold(true);
  kopfSchrift.setPointSize(kopfSchrift.pointSize() + 2);
  LabKopf->setFont(kopfSchrift);
  spalte->addWidget(LabKopf);

  auto* raster = new QGridLayout();
  raster->setContentsMargins(12, 8, 12, 4);
  raster->setHorizontalSpacing(10);
  auto edit = [&](const char* name, int grenze) {
    auto* e = new QLineEdit(rahmen);
    e->setObjectName(name);
    e->setMaxLength(grenze);
    AnsiEingabeSichern(e, Z.Bediener);
    // Typing counts even when a refused character later puts the text back,
    // which clears the edit's own modified state.
    connect(e, &QLineEdit::textEdited, this, [this] { geaendert_ = true; });
    return e;
  };
  auto zeile = [&](int r, const char* text, QWidget* feld, int spalten = 3) {
    auto* label = new QLabel(text, rahmen);
    label->setBuddy(feld);
    raster->addWidget(label, r, 0);
    raster->addWidget(feld, r, 1, 1, spalten);
  };
  EditName = edit("EditName", 22);
  EditVor = edit("EditVor", 22);
  ComboNat = KatalogBox("ComboNat");
  ComboVer = KatalogBox("ComboVer");
  EditRL = edit("EditRL", 4);
  EditSNR = edit("EditSNR", 4);
  EditLizenz = edit("EditLizenz", 20);  // before E-Mail, as it is shown, for the tab order
  EditEMail = edit("EditEMail", 30);
  // The four-character ranking place and start number fields get a fixed narrow width.
  for (QLineEdit* kurz : {EditRL, EditSNR}) kurz->setFixedWidth(60);
  zeile(0, "Name", EditName);
  zeile(1, "Vorname", EditVor);
  zeile(2, "Nation", ComboNat);
  zeile(3, "Verein", ComboVer);
  // The ranking place spans only column 1, so the start number label and edit can share row 4 in
  // columns 2 and 3.
  zeile(4, "RL-Platz", EditRL, 1);
  auto* labSNR = new QLabel("SNR", rahmen);
  labSNR->setBuddy(EditSNR);
  raster->addWidget(labSNR, 4, 2, Qt::AlignRight);
  raster->addWidget(EditSNR, 4, 3, Qt::AlignLeft);
  zeile(5, "Lizenz", EditLizenz);
  zeile(6, "E-Mail", EditEMail);
  raster->setColumnMinimumWidth(1, 70);
  // Column 3 takes the spare width, so fields spanning to it fill the dialog.
  raster->setColumnStretch(3, 1);
  spalte->addLayout(raster);

  auto* knoepfe = new QHBoxLayout();
  knoepfe->setContentsMargins(12, 6, 12, 0);
  knoepfe->addStretch(1);
  ButtCancel = new QPushButton("Abbruch", rahmen);
  ButtCancel->setObjectName("ButtCancel");
  // Cancel must not become the default when focused, so Enter keeps triggering OK.
  ButtCancel->setAutoDefault(false);
  ButtOK = new QPushButton("OK", rahmen);
  ButtOK->setObjectName("ButtOK");
  ButtOK->setDefault(true);
  knoepfe->addWidget(ButtCancel);
  knoepfe->addWidget(ButtOK);
  spalte->addLayout(knoepfe);
  setFixedWidth(380);

  connect(ButtCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(ButtOK, &QPushButton::clicked, this, &TFAnmelde::ButtOKClick);
}

QComboBox* TFAnmelde::KatalogBox(const char* name) {
  auto* box = new QComboBox(this);
  box->setObjectName(name);
  box->setEditable(true);
  // Enter does not add typed text to the list; new entries arrive only through SortiertEinfuegen
  // after the OK step.
  box->setInsertPolicy(QComboBox::NoInsert);
  box->setMaxVisibleItems(20);
  AnsiEingabeSichern(box, Z.Bediener);
  connect(box, &QComboBox::editTextChanged, this, [this] { geaendert_ = true; });
  connect(box, &QComboBox::currentIndexChanged, this, [this] { geaendert_ = true; });
  // The boxes carry the club short-name entry in place of the edit menu.
  auto* menu = new QMenu(box);
  menu->addAction("Vereinskurznamen bearbeiten");
  // Both the box and its line edit need the custom policy, because a right click on the text part
  // reaches the line edit. The menu is placed from the coordinates of whichever widget got the
  // click.
  for (QWidget* w : {static_cast<QWidget*>(box), static_cast<QWidget*>(box->lineEdit())}) {
    w->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(w, &QWidget::customContextMenuRequested, menu,
            [menu, w](const QPoint& p) { menu->popup(w->mapToGlobal(p)); });
  }
  return box;
}

void TFAnmelde::showEvent(QShowEvent* ereignis) {
  // The fields are refilled from the buffer on every show, so each exec starts from the current
  // TeilnPuffer.
  QDialog::showEvent(ereignis);
  Oeffnen();
}

void TFAnmelde::Oeffnen() {
  KatalogEinfuellen(ComboNat, Z.NationKatalog);
  KatalogEinfuellen(ComboVer, Z.VereinKatalog);
  TAnmeldeFelder f = AnmeldeFelder(Z);
  EditName->setText(AusAnsi(f.Name));
  EditVor->setText(AusAnsi(f.Vorname));
  EditEMail->setText(AusAnsi(f.EMail));
  EditRL->setText(AusAnsi(f.RL));
  EditSNR->setText(AusAnsi(f.SNR));
  EditLizenz->setText(AusAnsi(f.Lizenz));
  EditText(ComboNat, f.Nation);
  EditText(ComboVer, f.Verein);
  // EditText emits editTextChanged and currentIndexChanged, which set the flag, so the flag is
  // cleared only after filling.
  geaendert_ = false;
  EditName->setFocus(Qt::OtherFocusReason);
}

TAnmeldeFelder TFAnmelde::FelderLesen() const {
  // The order follows TAnmeldeFelder: name, first name, nation, club, ranking place, start number,
  // e-mail, licence.
  return {Ansi(EditName->text()), Ansi(EditVor->text()), Ansi(ComboNat->currentText()), Ansi(ComboVer->currentText()),
          Ansi(EditRL->text()),   Ansi(EditSNR->text()), Ansi(EditEMail->text()),      Ansi(EditLizenz->text())};
}

void TFAnmelde::ButtOKClick() {
  TAnmeldeFelder felder = FelderLesen();
  TAnmeldeErgebnis ergebnis = AnmeldungOK(Z, felder, geaendert_);
  // Unchanged input closes the dialog as rejected, so callers see no Accepted.
  if (ergebnis.Art == TAnmeldeErgebnis::Unveraendert) {
    reject();
    return;
  }
  // Inserting items can change what an editable box shows, so the read nation and club are written
  // back afterwards. This happens before any outcome, and the typed values stay when the dialog
  // remains open.
  SortiertEinfuegen(ComboNat, ergebnis.NeueNation);
  SortiertEinfuegen(ComboVer, ergebnis.NeuerVerein);
  EditText(ComboNat, felder.Nation);
  EditText(ComboVer, felder.Verein);
  EditLizenz->setText(AusAnsi(felder.Lizenz));
  switch (ergebnis.Art) {
    case TAnmeldeErgebnis::Ok:
      // Lizenz is updated only on an accepted result.
      Lizenz = felder.Lizenz;
      accept();
      break;
    case TAnmeldeErgebnis::LizenzDoppelt:
      EditLizenz->setFocus(Qt::OtherFocusReason);
      // Selecting the refused text lets the next typing replace it.
      EditLizenz->selectAll();
      break;
    case TAnmeldeErgebnis::NationAbgelehnt:
      ComboNat->setFocus(Qt::OtherFocusReason);
      break;
    case TAnmeldeErgebnis::VereinAbgelehnt:
      ComboVer->setFocus(Qt::OtherFocusReason);
      break;
    case TAnmeldeErgebnis::NameFehlt:
      EditName->setFocus(Qt::OtherFocusReason);
      break;
    case TAnmeldeErgebnis::RLUngueltig:
      EditRL->setFocus(Qt::OtherFocusReason);
      EditRL->selectAll();
      break;
    case TAnmeldeErgebnis::SNRUngueltig:
      EditSNR->setFocus(Qt::OtherFocusReason);
      EditSNR->selectAll();
      break;
    case TAnmeldeErgebnis::Unveraendert:
      break;
  }
}
