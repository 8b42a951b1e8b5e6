#pragma once

#include "model/state/Bediener.h"

class QWidget;

// Answers the model's questions with the toolkit's message boxes.
class TQtBediener : public TBediener {
 public:
  void Meldung(const std::string& text) override;
  Antwort Frage(const std::string& text, Art art, Knoepfe knoepfe) override;
  std::optional<std::string> Eingabe(const std::string& titel, const std::string& prompt,
                                     const std::string& vorgabe) override;
  void Piep() override;
};
