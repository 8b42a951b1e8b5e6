#include "ui/common/TFSetzen.h"

#include <QComboBox>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "model/passes/SetzOptionen.h"
#include "model/state/Zustand.h"

TFSetzen::TFSetzen(TZustand& zustand, QWidget* eltern) : QDialog(eltern), Z(zustand), modell_(zustand) {
  setObjectName("TFSetzen");
  setWindowTitle("Rundendurchgang setzen");
  setModal(true);
  auto* spalte = new QVBoxLayout(this);
  LabAnzahl = new QLabel(this);
  LabAnzahl->setObjectName("LabAnzahl");
  spalte->addWidget(LabAnzahl);
  ComboBox1 = new QComboBox(this);
  ComboBox1->setObjectName("ComboBox1");
  ComboBox1->setEditable(true);
  ComboBox1->setInsertPolicy(QComboBox::NoInsert);
  // The columns of the option texts line up only in a fixed-pitch font. The
  // system's fixed font may be one fontconfig does not call monospaced, so
  // the one every installation brings is named first.
  QFont festbreit("DejaVu Sans Mono");
  festbreit.setStyleHint(QFont::Monospace);
  festbreit.setFixedPitch(true);
  ComboBox1->setFont(festbreit);
  spalte->addWidget(ComboBox1);
  auto* knoepfe = new QHBoxLayout();
  knoepfe->addStretch(1);
  ButtSetzen = new QPushButton("Setzen", this);
  ButtSetzen->setObjectName("ButtSetzen");
  ButtSetzen->setDefault(true);
  Button1 = new QPushButton("Abbrechen", this);
  Button1->setObjectName("Button1");
  Button1->setAutoDefault(false);
  knoepfe->addWidget(ButtSetzen);
  knoepfe->addWidget(Button1);
  spalte->addLayout(knoepfe);

  connect(ButtSetzen, &QPushButton::clicked, this, &TFSetzen::ButtSetzenClick);
  connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
}

void TFSetzen::showEvent(QShowEvent* ereignis) {
  QDialog::showEvent(ereignis);
  OptionenBauen();
}

void TFSetzen::OptionenBauen() {
  int n = int(Z.SetzListe.size());
  LabAnzahl->setText(QString("%1 Starter").arg(n));
  std::vector<TSetzOption> optionen = SetzOptionen(n);
  ComboBox1->clear();
  for (const TSetzOption& o : optionen) ComboBox1->addItem(QString::fromStdString(o.Text));
  ComboBox1->setCurrentIndex(SetzVorauswahl(optionen));
  // Wide enough for the longest text with the arrow beside it.
  int breite = 0;
  for (int i = 0; i < ComboBox1->count(); ++i)
    breite = std::max(breite, ComboBox1->fontMetrics().horizontalAdvance(ComboBox1->itemText(i)));
  ComboBox1->setMinimumWidth(breite + 48);
  adjustSize();
  ComboBox1->setFocus(Qt::OtherFocusReason);
}

void TFSetzen::ButtSetzenClick() {
  // Typed text that names no option seeds with the first one.
  if (modell_.Setzen(ComboBox1->findText(ComboBox1->currentText()))) accept();
}
