#pragma once

#include <string>

// The print service every print command calls with its document title.
// Printing never changes the competition state.
class TDruckdienst {
 public:
  virtual ~TDruckdienst() = default;
  virtual void Drucken(const std::string& titel) = 0;
};
