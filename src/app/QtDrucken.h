#pragma once

#include "state/Druckdienst.h"

class TFComp;

// Shows a print preview of the document a print command asks for; from
// there the operator prints on any printer or into a PDF file.
class TQtDrucken : public TDruckdienst {
 public:
  explicit TQtDrucken(TFComp& fenster) : fenster_(fenster) {}
  void Drucken(const std::string& titel, const TDruckAuftrag& auftrag) override;

 private:
  // A print order that names no document: the title tells, and "x" goes
  // with the view on show.
  TDruckAuftrag Vervollstaendigen(const std::string& titel, TDruckAuftrag auftrag) const;

  TFComp& fenster_;
};
