/*
 * Puts the model's messages, questions and text prompts to the operator through modal dialogs
 * titled "Tirelo" over the active window. Each call blocks until the dialog closes. Frage maps the
 * button clicked back to an Antwort, and Eingabe guards its text field like the program's other
 * fields.
 */
#include "ui/common/QtBediener.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "ui/common/QtAnsiEingabe.h"

namespace {

// Returns null when no window of the program is active; the dialog then has no parent.
QWidget* Eltern() { return QApplication::activeWindow(); }

}  // namespace

void TQtBediener::Meldung(const std::string& text) {
  QMessageBox box(QMessageBox::NoIcon, "Tirelo", QString::fromStdString(text), QMessageBox::Ok, Eltern());
  // The button's text is set to "OK" explicitly instead of the style's or translation's text.
  box.button(QMessageBox::Ok)->setText("OK");
  box.exec();
}

TBediener::Antwort TQtBediener::Frage(const std::string& text, Art art, Knoepfe knoepfe) {
  // Warning and delete questions get the warning icon, confirmations the question icon, and all
  // others the information icon.
  QMessageBox::Icon symbol = art == Art::Warnung || art == Art::Loeschen ? QMessageBox::Warning
                             : art == Art::Bestaetigung                  ? QMessageBox::Question
                                                                         : QMessageBox::Information;
  QMessageBox box(symbol, "Tirelo", QString::fromStdString(text), QMessageBox::NoButton, Eltern());
  QPushButton* ja = nullptr;
  QPushButton* nein = nullptr;
  QPushButton* abbrechen = nullptr;
  switch (knoepfe) {
    case Knoepfe::JaNein:
      ja = box.addButton("Ja", QMessageBox::YesRole);
      nein = box.addButton("Nein", QMessageBox::NoRole);
      break;
    case Knoepfe::JaNeinAbbrechen:
      ja = box.addButton("Ja", QMessageBox::YesRole);
      nein = box.addButton("Nein", QMessageBox::NoRole);
      abbrechen = box.addButton("Abbrechen", QMessageBox::RejectRole);
      break;
    case Knoepfe::OkAbbrechen:
      ja = box.addButton("OK", QMessageBox::AcceptRole);
      nein = box.addButton("Abbrechen", QMessageBox::RejectRole);
      break;
    case Knoepfe::OkAbbruch:
      ja = box.addButton("OK", QMessageBox::AcceptRole);
      nein = box.addButton("Abbruch", QMessageBox::RejectRole);
      break;
  }
  // For warnings and deletions the negative button is the default, so Enter does not confirm.
  box.setDefaultButton(art == Art::Warnung || art == Art::Loeschen ? nein : ja);
  // Escape means Abbrechen where it exists, else the negative button.
  box.setEscapeButton(abbrechen ? abbrechen : nein);
  box.exec();
  // Closing with Escape counts as the escape button, never as ja; with JaNein this gives Nein.
  bool bejaht = box.clickedButton() == ja;
  switch (knoepfe) {
    case Knoepfe::JaNein:
      return bejaht ? Antwort::Ja : Antwort::Nein;
    case Knoepfe::JaNeinAbbrechen:
      return bejaht ? Antwort::Ja : box.clickedButton() == nein ? Antwort::Nein : Antwort::Abbrechen;
    case Knoepfe::OkAbbrechen:
      return bejaht ? Antwort::Ok : Antwort::Abbrechen;
    case Knoepfe::OkAbbruch:
      return bejaht ? Antwort::Ok : Antwort::Abbruch;
  }
  // Reached only when knoepfe holds none of the listed values.
  return Antwort::Abbrechen;
}

std::optional<std::string> TQtBediener::Eingabe(const std::string& titel, const std::string& prompt,
                                                const std::string& vorgabe) {
  QInputDialog dialog(Eltern());
  dialog.setWindowTitle(QString::fromStdString(titel));
  dialog.setLabelText(QString::fromStdString(prompt));
  dialog.setTextValue(QString::fromStdString(vorgabe));
  // The prompt's line edit gets the same one-line and character guard, beeping through this
  // object.
  if (auto* zeile = dialog.findChild<QLineEdit*>()) AnsiEingabeSichern(zeile, *this);
  dialog.setOkButtonText("OK");
  dialog.setCancelButtonText("Abbrechen");
  // Cancel gives nullopt; accepting an empty field gives an empty string.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.textValue().toStdString();
}

void TQtBediener::Piep() { QApplication::beep(); }
