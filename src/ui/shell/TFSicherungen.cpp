/*
 * Shows the open competition's backups in a four-column table and restores the chosen one.
 * Ausfuehren reads the backups, reverses their order, fills one row per backup, preselects the
 * first row, runs the dialog modally and returns whether a restore took place. Wiederherstellen,
 * reached by the button or by a double click, restores the backup in the current row through
 * SicherungWiederherstellen and then closes with accept, or leaves the dialog open when the user
 * declined.
 */
#include "ui/shell/TFSicherungen.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "model/ablauf/Rueckgaengig.h"
#include "model/state/Bediener.h"
#include "model/state/Zustand.h"
#include "ui/common/QtText.h"

TFSicherungen::TFSicherungen(TZustand& zustand, QWidget* eltern) : QDialog(eltern), z_(zustand) {
  setObjectName("TFSicherungen");
  setWindowTitle("Sicherungen");
  resize(720, 440);
  auto* layout = new QVBoxLayout(this);
  Liste = new QTableWidget(0, 4, this);
  Liste->setObjectName("Liste");
  Liste->setHorizontalHeaderLabels({"Nr.", "Zeit", "Gesichert", "Stand"});
  Liste->setSelectionBehavior(QAbstractItemView::SelectRows);
  Liste->setSelectionMode(QAbstractItemView::SingleSelection);
  Liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Liste->verticalHeader()->hide();
  Liste->horizontalHeader()->setStretchLastSection(true);
  ButtWiederherstellen = new QPushButton("&Wiederherstellen…", this);
  ButtWiederherstellen->setObjectName("ButtWiederherstellen");
  ButtSchliessen = new QPushButton("&Schließen", this);
  ButtSchliessen->setObjectName("ButtSchliessen");
  auto* knoepfe = new QHBoxLayout;
  knoepfe->addStretch(1);
  knoepfe->addWidget(ButtWiederherstellen);
  knoepfe->addWidget(ButtSchliessen);
  layout->addWidget(Liste, 1);
  layout->addLayout(knoepfe);
  connect(ButtWiederherstellen, &QPushButton::clicked, this, &TFSicherungen::Wiederherstellen);
  connect(Liste, &QTableWidget::cellDoubleClicked, this, &TFSicherungen::Wiederherstellen);
  // Closing rejects; the caller's answer comes from wiederhergestellt_, not from the dialog's
  // result.
  connect(ButtSchliessen, &QPushButton::clicked, this, &QDialog::reject);
}

bool TFSicherungen::Ausfuehren() {
  sicherungen_ = SicherungenLesen(z_.WettbewerbPfad());
  // After reversing, row n of the table is element n of sicherungen_, and Wiederherstellen relies
  // on that when it indexes by the current row.
  std::reverse(sicherungen_.begin(), sicherungen_.end());
  Liste->setRowCount(int(sicherungen_.size()));
  for (int zeile = 0; zeile < int(sicherungen_.size()); ++zeile) {
    const TSicherung& s = sicherungen_[size_t(zeile)];
    const QString texte[] = {QString::number(s.Nummer), AusAnsi(s.Zeit), AusUtf8(s.Schritt),
                             AusUtf8(SicherungStand(s))};
    // setRowCount above has made room; the table owns the items it is given.
    for (int spalte = 0; spalte < 4; ++spalte) Liste->setItem(zeile, spalte, new QTableWidgetItem(texte[spalte]));
  }
  Liste->resizeColumnsToContents();
  // The newest backup is preselected, so the button works without a click first.
  if (!sicherungen_.empty()) Liste->selectRow(0);
  ButtWiederherstellen->setEnabled(!sicherungen_.empty());
  // Reset on every run, because the same dialog can be shown again after an earlier restore.
  wiederhergestellt_ = false;
  exec();
  return wiederhergestellt_;
}

void TFSicherungen::Wiederherstellen() {
  const int zeile = Liste->currentRow();
  // currentRow is -1 when no row is current, as with an empty list.
  if (zeile < 0 || size_t(zeile) >= sicherungen_.size()) return;
  TSchritt schritt = SicherungWiederherstellen(z_, sicherungen_[size_t(zeile)]);
  // Declined: the list stays for another choice.
  if (!schritt && schritt.Meldung.empty()) return;
  // A failed step that carries a message still counts as restored: the message is shown, the flag
  // is set and the dialog closes, so the caller opens the competition again.
  if (!schritt) z_.Bediener.Meldung(schritt.Meldung);
  wiederhergestellt_ = true;
  accept();
}
