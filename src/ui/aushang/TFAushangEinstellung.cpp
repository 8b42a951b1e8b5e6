/*
 * Lets the operator switch network serving of the result pages on or off and choose its port. Each
 * toggle or finished port edit writes both values through AushangNetzAendern and, on success,
 * emits Geaendert. Anzeigen reloads the controls from the tournament list every time the box is
 * shown.
 */
#include "ui/aushang/TFAushangEinstellung.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>

#include "model/aushang/AushangNetz.h"
#include "model/state/Bediener.h"
#include "model/state/Zustand.h"

TFAushangEinstellung::TFAushangEinstellung(TZustand& zustand, QWidget* eltern)
    : QGroupBox("Live-Ergebnisse (alle Wettbewerbe)", eltern), z_(zustand) {
  setObjectName("PanAushang");
  auto* reihe = new QHBoxLayout(this);
  CheckNetz = new QCheckBox("Aushang im Netz", this);
  CheckNetz->setObjectName("CheckNetz");
  reihe->addWidget(CheckNetz);
  reihe->addWidget(new QLabel("Port:", this));
  SpinPort = new QSpinBox(this);
  SpinPort->setObjectName("SpinPort");
  // Ports below 1024 cannot be chosen.
  SpinPort->setRange(1024, 65535);
  reihe->addWidget(SpinPort);
  reihe->addStretch(1);
  connect(CheckNetz, &QCheckBox::toggled, this, &TFAushangEinstellung::Speichern);
  connect(SpinPort, &QSpinBox::editingFinished, this, &TFAushangEinstellung::Speichern);
}

void TFAushangEinstellung::Anzeigen() {
  TAushangNetz netz = AushangNetzLesen(z_.TurnierListe);
  // Without the blockers, setChecked would emit toggled and call Speichern, writing back the
  // values just read.
  QSignalBlocker a(CheckNetz), b(SpinPort);
  CheckNetz->setChecked(netz.An);
  SpinPort->setValue(netz.Port);
}

void TFAushangEinstellung::showEvent(QShowEvent* ereignis) {
  Anzeigen();
  QGroupBox::showEvent(ereignis);
}

void TFAushangEinstellung::Speichern() {
  const TAushangNetz netz{CheckNetz->isChecked(), SpinPort->value()};
  const TSchritt schritt = AushangNetzAendern(z_, netz);
  // Geaendert is emitted only for a step that tests true.
  if (schritt) {
    emit Geaendert(netz.An, netz.Port);
    return;
  }
  // Only a failure shows a message and restores the stored values; any other unsuccessful outcome
  // leaves the controls as they are.
  if (schritt.Ausgang == TAusgang::Gescheitert) {
    z_.Bediener.Meldung(schritt.Meldung);
    Anzeigen();
  }
}
