#pragma once

#include "model/state/Bediener.h"

// An operator who reads nothing and confirms everything: for benchmarks and
// fuzz targets, where nobody answers.
struct TStillerBediener : TBediener {
  void Meldung(const std::string&) override {}
  Antwort Frage(const std::string&, Art, Knoepfe knoepfe) override {
    return knoepfe == Knoepfe::JaNein ? Antwort::Ja : Antwort::Ok;
  }
  std::optional<std::string> Eingabe(const std::string&, const std::string&, const std::string&) override {
    return std::nullopt;
  }
  void Piep() override {}
};
