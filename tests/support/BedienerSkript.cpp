/*
 * Answers the model's operator calls from the scripted queues, front first, and records each
 * message, question and input prompt.
 */
#include "support/BedienerSkript.h"

#include <gtest/gtest.h>

void TBedienerSkript::Meldung(const std::string& text) {
  Meldungen.push_back(text);
  if (BeiMeldung) BeiMeldung(text);
}

TBediener::Antwort TBedienerSkript::Frage(const std::string& text, Art, Knoepfe knoepfe) {
  Fragen.push_back(text);
  // With nothing scripted and AllesAblehnen set, a yes/no question gets Nein and any other gets
  // Abbrechen; without AllesAblehnen the question is a test failure answered with Abbrechen.
  if (Antworten.empty() && AllesAblehnen) return knoepfe == Knoepfe::JaNein ? Antwort::Nein : Antwort::Abbrechen;
  if (Antworten.empty()) {
    ADD_FAILURE() << "unerwartete Frage: " << text;
    return Antwort::Abbrechen;
  }
  Antwort a = Antworten.front();
  Antworten.pop_front();
  return a;
}

std::optional<std::string> TBedienerSkript::Eingabe(const std::string& titel, const std::string& prompt,
                                                    const std::string&) {
  EingabePrompts.push_back(titel + ": " + prompt);
  if (Eingaben.empty() && AllesAblehnen) return std::nullopt;
  if (Eingaben.empty()) {
    ADD_FAILURE() << "unerwartete Eingabe: " << prompt;
    return std::nullopt;
  }
  auto e = Eingaben.front();
  Eingaben.pop_front();
  return e;
}
