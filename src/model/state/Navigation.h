#pragma once

// Requests a view sends to the main window. The values are fixed.
enum TNavCode : int {
  NavAllgemein = 1025,
  NavNeu = 1026,
  NavAktuell = 1027,
  NavFristGestartet = 1028,
  NavFristAbgelaufen = 1029,
  NavFristQuittiert = 1030,
  NavNeuLaden = 1031,
};

class TNavigation {
 public:
  virtual ~TNavigation() = default;
  // Handled after the running handler has returned, in arrival order.
  virtual void Anfordern(int code, int wettNr = 0) = 0;
  // Handled before the call returns.
  virtual void SofortAnfordern(int code, int wettNr = 0) = 0;
};
