/*
 * Builds and runs the journal dialog: a source chooser (competition or tournament), a filter
 * field, the list of lines, a line count, and print and close buttons. Zeigen names the open
 * competition in the chooser, loads and runs the dialog modally. Laden reads the chosen source's
 * journal into zeilen_ and hands over to Filtern, which rebuilds the list from the held lines.
 * Switching the source reads the journal again, while each change of the filter text only filters
 * the lines already held. Printing passes the chosen document together with the filter text.
 */
#include "ui/shell/TFProtokoll.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/state/Druckdienst.h"
#include "model/state/Zustand.h"
#include "ui/common/QtText.h"

TFProtokoll::TFProtokoll(TZustand& zustand, TDruckdienst& druck, QWidget* eltern)
    : QDialog(eltern), z_(zustand), druck_(druck) {
  setObjectName("TFProtokoll");
  setWindowTitle("Protokoll");
  // Wide enough for a pool's changes, small enough for a 1024×768 screen.
  resize(900, 600);
  auto* layout = new QVBoxLayout(this);
  auto* oben = new QHBoxLayout;
  ComboQuelle = new QComboBox(this);
  ComboQuelle->setObjectName("ComboQuelle");
  ComboQuelle->addItems({"Wettbewerb", "Turnier"});
  EditFilter = new QLineEdit(this);
  EditFilter->setObjectName("EditFilter");
  EditFilter->setPlaceholderText("Filter");
  EditFilter->setClearButtonEnabled(true);
  oben->addWidget(ComboQuelle);
  oben->addWidget(EditFilter, 1);
  layout->addLayout(oben);
  ListeZeilen = new QListWidget(this);
  ListeZeilen->setObjectName("ListeZeilen");
  ListeZeilen->setUniformItemSizes(true);
  ListeZeilen->setWordWrap(false);
  layout->addWidget(ListeZeilen, 1);
  auto* unten = new QHBoxLayout;
  LabAnzahl = new QLabel(this);
  LabAnzahl->setObjectName("LabAnzahl");
  ButtDruck = new QPushButton("Drucken…", this);
  ButtDruck->setObjectName("ButtDruck");
  ButtDruck->setAutoDefault(false);
  ButtSchliessen = new QPushButton("Schließen", this);
  ButtSchliessen->setObjectName("ButtSchliessen");
  ButtSchliessen->setAutoDefault(false);
  unten->addWidget(LabAnzahl, 1);
  unten->addWidget(ButtDruck);
  unten->addWidget(ButtSchliessen);
  layout->addLayout(unten);

  // Only a change of source rereads the file; setItemText in Zeigen leaves the index as it is, so
  // it triggers no reload.
  connect(ComboQuelle, &QComboBox::currentIndexChanged, this, &TFProtokoll::Laden);
  connect(EditFilter, &QLineEdit::textChanged, this, &TFProtokoll::Filtern);
  connect(ButtSchliessen, &QPushButton::clicked, this, &QDialog::accept);
  // value_or yields an empty filter when the text cannot be converted, though Filtern has then
  // emptied the list and disabled this button.
  connect(ButtDruck, &QPushButton::clicked, this, [this] {
    TDruckAuftrag auftrag{Turnier() ? TDokument::Turnierprotokoll : TDokument::Protokoll, 0,
                          NachAnsi(EditFilter->text()).value_or(std::string())};
    druck_.Drucken(Turnier() ? "Turnierprotokoll" : "Protokoll", auftrag);
  });
}

// With no competition open (WettNr 0) the tournament journal is used, whatever entry the box
// shows.
bool TFProtokoll::Turnier() const { return ComboQuelle->currentIndex() == 1 || z_.WettNr == 0; }

void TFProtokoll::Zeigen() {
  // Entry 0 keeps its bare caption with no competition open; otherwise it carries the name read
  // from the competition list.
  ComboQuelle->setItemText(0, z_.WettNr == 0 ? "Wettbewerb" : "Wettbewerb: " + AusAnsi(z_.WettListe.Lesen("Tab")));
  Laden();
  // Focus starts in the filter, so typing narrows the list at once.
  EditFilter->setFocus(Qt::OtherFocusReason);
  exec();
}

void TFProtokoll::Laden() {
  zeilen_ = ProtokollLesen(Turnier() ? z_.TurnierPfad() : z_.WettbewerbPfad());
  Filtern();
}

void TFProtokoll::Filtern() {
  // A character the journal cannot hold is in none of its lines.
  std::optional<std::string> filter = NachAnsi(EditFilter->text());
  std::vector<TProtokollZeile> auswahl;
  if (filter) auswahl = ProtokollAuswahl(zeilen_, *filter);
  // Updates are paused while the list is cleared and refilled, so it is repainted once rather than
  // once per line.
  ListeZeilen->setUpdatesEnabled(false);
  ListeZeilen->clear();
  for (const TProtokollZeile& zeile : auswahl) ListeZeilen->addItem(AusAnsi(zeile.Zeit + "   " + zeile.Text));
  ListeZeilen->setUpdatesEnabled(true);
  // The count sets shown lines against all lines held, e.g. "3 von 120 Zeilen" when three of 120
  // lines match.
  LabAnzahl->setText(QString("%1 von %2 Zeilen").arg(auswahl.size()).arg(zeilen_.size()));
  // With nothing shown there is nothing to print.
  ButtDruck->setEnabled(!auswahl.empty());
}
