#pragma once

class QDateTime;
class QPagedPaintDevice;
class QPrinter;
struct TDruckDokument;

// Sets a document on the pages of a printer or PDF writer: the frame on
// every page, the body laid out block by block so that no block is cut.
// Returns the number of pages, 0 when the device could not be painted on.
int DokumentSetzen(const TDruckDokument& dokument, QPagedPaintDevice& geraet, const QDateTime& zeitpunkt);

// A4 portrait with the margins every document is set in.
void DruckerEinrichten(QPrinter& drucker);
