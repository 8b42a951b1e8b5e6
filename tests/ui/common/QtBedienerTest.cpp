/*
 * Checks which button TQtBediener::Frage makes the default for each kind of question and button
 * set, and that each of three buttons yields its own answer. Both tests answer the modal message
 * box from a zero-delay timer. The timer fires inside the box's event loop and finds the box as
 * the active modal widget.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "ui/common/QtBediener.h"

namespace {

using Art = TBediener::Art;
using Knoepfe = TBediener::Knoepfe;

// The default button of the question box, answered by pressing it.
QString VorgabeKnopf(Art art, Knoepfe knoepfe, TBediener::Antwort& antwort) {
  // Captured by reference; it stays empty when no message box is active.
  QString vorgabe;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    vorgabe = box->defaultButton()->text();
    box->defaultButton()->click();
  });
  TQtBediener bediener;
  // Frage returns only after the timer's click on the default button has closed the box.
  antwort = bediener.Frage("Frage?", art, knoepfe);
  return vorgabe;
}

TEST(QtBediener, AQuestionThatDeletesOrWarnsOffersNoFirst) {
  struct TFall {
    Art art;
    Knoepfe knoepfe;
    const char* vorgabe;
    TBediener::Antwort antwort;
  };
  // Deleting and warning questions default to the cautious button (Nein or Abbrechen);
  // confirmations and information default to Ja or OK.
  const TFall faelle[] = {
      {Art::Bestaetigung, Knoepfe::JaNein, "Ja", TBediener::Antwort::Ja},
      {Art::Loeschen, Knoepfe::JaNein, "Nein", TBediener::Antwort::Nein},
      {Art::Warnung, Knoepfe::OkAbbrechen, "Abbrechen", TBediener::Antwort::Abbrechen},
      {Art::Information, Knoepfe::OkAbbruch, "OK", TBediener::Antwort::Ok},
      {Art::Bestaetigung, Knoepfe::JaNeinAbbrechen, "Ja", TBediener::Antwort::Ja},
      {Art::Warnung, Knoepfe::JaNeinAbbrechen, "Nein", TBediener::Antwort::Nein},
  };
  for (const TFall& f : faelle) {
    TBediener::Antwort antwort{};
    EXPECT_EQ(VorgabeKnopf(f.art, f.knoepfe, antwort).toStdString(), f.vorgabe);
    EXPECT_EQ(antwort, f.antwort);
  }
}

TEST(QtBediener, ThreeButtonsGiveThreeAnswers) {
  const std::pair<const char*, TBediener::Antwort> faelle[] = {
      {"Ja", TBediener::Antwort::Ja}, {"Nein", TBediener::Antwort::Nein}, {"Abbrechen", TBediener::Antwort::Abbrechen}};
  for (const auto& fall : faelle) {
    const char* text = fall.first;
    // The button text is captured by value, so each pass's timer looks for that pass's button.
    QTimer::singleShot(0, [text] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      for (QAbstractButton* knopf : box->buttons())
        if (knopf->text() == text) knopf->click();
    });
    TQtBediener bediener;
    EXPECT_EQ(bediener.Frage("Eingaben übernehmen?", Art::Bestaetigung, Knoepfe::JaNeinAbbrechen), fall.second) << text;
  }
}

}  // namespace
