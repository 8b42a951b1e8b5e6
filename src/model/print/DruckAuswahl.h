#pragma once

#include <string>
#include <string_view>

#include "model/print/DruckDokument.h"
#include "model/state/Druckdienst.h"

class TDABaum;
class TZustand;

// The document a title names; NachTitel for "x", which three views pass and
// whose document therefore follows from the view that prints.
TDokument DokumentZumTitel(std::string_view titel);
// The document of a print order whose kind is known. Without a bracket the
// DA documents only say why there is nothing to print.
TDruckDokument DokumentErstellen(const TZustand& z, const TDABaum* baum, const std::string& titel,
                                 const TDruckAuftrag& auftrag);
