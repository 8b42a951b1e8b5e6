#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "model/state/Bediener.h"

// Answers the model's questions from a script and records everything it was
// shown, so no test ever blocks on a modal box. An unscripted question is a
// test failure.
class TBedienerSkript : public TBediener {
 public:
  std::vector<std::string> Meldungen;
  std::vector<std::string> Fragen;
  std::deque<Antwort> Antworten;
  std::deque<std::optional<std::string>> Eingaben;
  int Pieps = 0;
  // Declines every question and input that has no scripted answer, instead
  // of failing: the operator who says no to whatever he is asked.
  bool AllesAblehnen = false;
  // Runs while a message is shown, as the operator would look at the screen then.
  std::function<void(const std::string&)> BeiMeldung;

  void Meldung(const std::string& text) override;
  Antwort Frage(const std::string& text, Art art, Knoepfe knoepfe) override;
  std::optional<std::string> Eingabe(const std::string& titel, const std::string& prompt,
                                     const std::string& vorgabe) override;
  void Piep() override { ++Pieps; }

  std::vector<std::string> EingabePrompts;
};
