#pragma once

#include "state/Bediener.h"

// An operator who reads nothing and agrees to everything, for benchmarks.
class TStillerBediener : public TBediener {
 public:
  void Meldung(const std::string&) override {}
  Antwort Frage(const std::string&, Art, Knoepfe) override { return Antwort::Ok; }
  std::optional<std::string> Eingabe(const std::string&, const std::string&, const std::string&) override {
    return std::nullopt;
  }
  void Piep() override {}
};
