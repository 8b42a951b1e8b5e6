#pragma once

#include <QColor>
#include <string>

class QPainter;
class TBlatt;
class TZustand;

// Draws the pool sheet on the surface the caller hands in: the whole sheet
// on the entry dialog, one row per list line in the pool view. Names and
// numbers take the pen colour the caller has set.
class TBlattZeichner {
 public:
  TBlattZeichner(QPainter& painter, const TBlatt& blatt, const TZustand& zustand);

  void ZeichneKopfzeile(int k);
  void ZeichneNamen(int i, int y);
  void ZeichneZeile(int i, int y);
  // Cell (i, j) of the whole sheet; white draws the current-cell marker.
  void ZeichneZelle(int i, int j, const QColor& farbe);
  void ZeichneZelle(int i, int j, const QColor& farbe, const std::string& text);

 private:
  void ZellText(int j, int y, const std::string& text);

  QPainter& p_;
  const TBlatt& blatt_;
  const TZustand& zustand_;
};
