#pragma once

#include "state/Druckdienst.h"

class TZustand;
class QWidget;

// Shows a print preview of the document for a title; from there the operator
// prints on any printer or into a PDF file.
class TQtDrucken : public TDruckdienst {
 public:
  TQtDrucken(TZustand& zustand, QWidget* fenster) : zustand_(zustand), fenster_(fenster) {}
  void Drucken(const std::string& titel) override;

 private:
  TZustand& zustand_;
  QWidget* fenster_;
};
