#pragma once

#include "model/state/Druckdienst.h"

class QWidget;
class TDABaum;
class TZustand;

// Shows a print preview of the document a print command asks for; from
// there the operator prints on any printer or into a PDF file.
class TQtDrucken : public TDruckdienst {
 public:
  TQtDrucken(const TZustand& zustand, const TDABaum& baum, QWidget* eltern)
      : zustand_(zustand), baum_(baum), eltern_(eltern) {}
  void Drucken(const std::string& titel, const TDruckAuftrag& auftrag) override;

 private:
  const TZustand& zustand_;
  const TDABaum& baum_;
  QWidget* eltern_;
  bool keinDruckerGemeldet_ = false;  // said once per program run
};
