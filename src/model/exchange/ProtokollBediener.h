#pragma once

#include <string>
#include <vector>

#include "model/state/Bediener.h"

// The operator of a run without windows: messages are collected for the
// caller to pass on, questions are answered No, inputs cancelled.
class TProtokollBediener : public TBediener {
 public:
  std::vector<std::string> Meldungen;

  void Meldung(const std::string& text) override { Meldungen.push_back(text); }
  Antwort Frage(const std::string& text, Art, Knoepfe knoepfe) override {
    Meldungen.push_back(text);
    return knoepfe == Knoepfe::JaNein ? Antwort::Nein : Antwort::Abbrechen;
  }
  std::optional<std::string> Eingabe(const std::string&, const std::string&, const std::string&) override {
    return std::nullopt;
  }
  void Piep() override {}
};
