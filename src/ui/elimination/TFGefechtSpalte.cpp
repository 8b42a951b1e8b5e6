/*
 * Builds one bout column: a green heading over three side-by-side lists for numbers, fencers and
 * results, each painted by a TQtGefechtZeichner that is handed this column. Fuellen copies bouts
 * from DAListe into the parallel vectors nummern_, fechter_ and ergebnisse_ and into the lists,
 * then sizes the widget to fit; rows 2k and 2k + 1 of the fencer and result lists belong to bout
 * k. Later changes to results and red marks touch only what differs, and only the result list
 * takes a selection.
 */
#include "ui/elimination/TFGefechtSpalte.h"

#include <QLabel>
#include <QListWidget>

#include "model/state/DAGefecht.h"
#include "model/state/Zustand.h"
#include "ui/common/QtFarben.h"
#include "ui/common/QtText.h"
#include "ui/elimination/QtGefechtZeichner.h"

TFGefechtSpalte::TFGefechtSpalte(TZustand& zustand, const TSpaltenMasse& masse, int tag, QWidget* eltern)
    : QWidget(eltern), z_(zustand), masse_(masse), tag_(tag) {
  Lab = new QLabel(this);
  Lab->setObjectName(QString("Lab%1").arg(tag));
  FlaecheFaerben(Lab, Farben::Gruen);
  QFont fett = Lab->font();
  fett.setBold(true);
  Lab->setFont(fett);
  Lab->setFixedHeight(LabelHoehe);
  // A wide label is fixed to the column width here; otherwise Beschriften fits it to its text.
  if (masse_.LabelBreit) {
    Lab->setFixedWidth(Breite);
    Lab->setAlignment(Qt::AlignCenter);
  }

  ListG = Liste("ListG", 0, NummerBreite, Qt::white);
  List = Liste("List", NummerBreite, FechterBreite, Qt::white);
  ListE = Liste("ListE", NummerBreite + FechterBreite, ErgebnisBreite, Farben::Silber);
  ListG->setItemDelegate(new TQtGefechtZeichner(z_, *this, TQtGefechtZeichner::Art::Nummer, ListG));
  List->setItemDelegate(new TQtGefechtZeichner(z_, *this, TQtGefechtZeichner::Art::Fechter, List));
  ListE->setItemDelegate(new TQtGefechtZeichner(z_, *this, TQtGefechtZeichner::Art::Ergebnis, ListE));
  // Only the results can be chosen; numbers and fencers are for reading.
  ListG->setEnabled(false);
  List->setEnabled(false);
  ListE->setSelectionMode(QAbstractItemView::SingleSelection);
  ListE->setFocusPolicy(Qt::StrongFocus);
  // Starts empty, so the widget is only as tall as its label until the first Fuellen.
  Fuellen(0, 0);
}

QListWidget* TFGefechtSpalte::Liste(const char* name, int x, int breite, const QColor& hintergrund) {
  auto* liste = new QListWidget(this);
  // The tag goes into each name, e.g. "ListE3" for tag 3, so the columns of one view have distinct
  // names.
  liste->setObjectName(QString("%1%2").arg(name).arg(tag_));
  liste->setFrameShape(QFrame::NoFrame);
  liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  liste->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  liste->setUniformItemSizes(true);
  liste->setSpacing(0);
  QPalette palette = liste->palette();
  palette.setColor(QPalette::Base, hintergrund);
  liste->setPalette(palette);
  // The three lists sit below the label at x 0, 19 and 225.
  liste->move(x, LabelHoehe);
  liste->setFixedWidth(breite);
  return liste;
}

void TFGefechtSpalte::Beschriften(const QString& text) {
  Lab->setText(text);
  if (!masse_.LabelBreit) Lab->setFixedWidth(Lab->sizeHint().width());
}

void TFGefechtSpalte::Leeren() { Fuellen(0, 0); }

void TFGefechtSpalte::Fuellen(int erstes, int anzahl) {
  ListG->clear();
  List->clear();
  ListE->clear();
  nummern_.clear();
  fechter_.clear();
  ergebnisse_.clear();
  rot_.clear();
  // Zero or negative anzahl adds no rows; each bout adds one number row and two rows to each of
  // the other lists.
  for (int n = erstes; n < erstes + anzahl; ++n) {
    const TDAGefecht& g = z_.DAListe.Gefecht(n);
    nummern_.push_back(n);
    fechter_.push_back(g.Fechter1);
    fechter_.push_back(g.Fechter2);
    // The results in the keypad's text form, as the entry edits them.
    ergebnisse_.push_back(DAErgebnisText(g.Ergebnis1));
    ergebnisse_.push_back(DAErgebnisText(g.Ergebnis2));
    ListG->addItem(QString::number(n));
    List->addItem(AusAnsi(g.Fechter1));
    List->addItem(AusAnsi(g.Fechter2));
    // The two results just appended, fencer 1 above fencer 2.
    ListE->addItem(AusAnsi(ergebnisse_[ergebnisse_.size() - 2]));
    ListE->addItem(AusAnsi(ergebnisse_.back()));
  }
  // Example: 4 bouts with DA sizes give 4 × 2 × 17 = 136, so the widget is 16 + 136 = 152 tall; a
  // negative anzahl gives 0.
  const int hoehe = std::max(anzahl, 0) * 2 * masse_.Zeile;
  for (QListWidget* liste : {ListG, List, ListE}) {
    liste->setFixedHeight(hoehe);
    // Laid out now rather than on the next pass of the event loop, so a picture taken at once shows the rows.
    liste->doItemsLayout();
  }
  setFixedSize(Breite, LabelHoehe + hoehe);
}

const std::string& TFGefechtSpalte::Fechter(int zeile) const {
  // Rows out of range get a reference to a static empty string, so the returned reference stays
  // valid.
  static const std::string keiner;
  return zeile >= 0 && size_t(zeile) < fechter_.size() ? fechter_[size_t(zeile)] : keiner;
}

// Returns a copy, which a caller can change and hand back through ErgebnisseZeigen.
std::vector<std::string> TFGefechtSpalte::Ergebnisse() const { return ergebnisse_; }

void TFGefechtSpalte::ErgebnisseZeigen(const std::vector<std::string>& ergebnisse) {
  // Stops at the shorter of the two vectors; rows whose text is unchanged are not touched.
  for (size_t i = 0; i < ergebnisse.size() && i < ergebnisse_.size(); ++i) {
    if (ergebnisse_[i] == ergebnisse[i]) continue;
    ergebnisse_[i] = ergebnisse[i];
    ListE->item(int(i))->setText(AusAnsi(ergebnisse[i]));
  }
}

int TFGefechtSpalte::GewaehltesErgebnis() const {
  const QListWidgetItem* item = ListE->currentItem();
  // A current item can remain after the selection is cleared, so only a selected current row
  // counts.
  return item && item->isSelected() ? ListE->currentRow() : -1;
}

void TFGefechtSpalte::ErgebnisWaehlen(int zeile) {
  // A negative row clears both selection and current row, so GewaehltesErgebnis then reports -1.
  if (zeile < 0) {
    ListE->clearSelection();
    ListE->setCurrentRow(-1);
  } else {
    ListE->setCurrentRow(zeile);
  }
}

void TFGefechtSpalte::RotMarkieren(std::vector<bool> gefechte) {
  // An unchanged mark skips the repaint.
  if (gefechte == rot_) return;
  rot_ = std::move(gefechte);
  ListE->viewport()->update();
}

bool TFGefechtSpalte::Rot(int zeile) const {
  // Two rows per bout: rows 4 and 5 read entry 2; rows past the end of rot_ are not red.
  return zeile >= 0 && size_t(zeile / 2) < rot_.size() && rot_[size_t(zeile / 2)];
}
