#pragma once

#include <QWidget>
#include <string>
#include <vector>

class QLabel;
class QListWidget;
class TZustand;

// Sizes of a bout column; the DA view and the final view differ only in these.
struct TSpaltenMasse {
  int Zeile;        // item height of the fencer and result lists: one fencer
  int NummerY;      // top of the bout number within its row
  int ErgebnisY;    // top of a result within its row
  bool Herkunft;    // nation and club under the name
  bool LabelBreit;  // the label spans the column; else it is as wide as its text
};
inline constexpr TSpaltenMasse DASpaltenMasse{17, 8, 2, false, false};
inline constexpr TSpaltenMasse FinalSpaltenMasse{28, 18, 7, true, true};

// A label over three owner-drawn lists side by side: the bout numbers (one
// row per bout), the fencers and their results (two rows per bout, fencer 1
// above fencer 2). Fencer rows hold the participant IDs, result rows the results.
class TFGefechtSpalte : public QWidget {
  Q_OBJECT
 public:
  static constexpr int NummerBreite = 19;
  static constexpr int FechterBreite = 206;
  static constexpr int ErgebnisBreite = 25;
  static constexpr int Breite = NummerBreite + FechterBreite + ErgebnisBreite;
  static constexpr int LabelHoehe = 16;

  TFGefechtSpalte(TZustand& zustand, const TSpaltenMasse& masse, int tag, QWidget* eltern);

  // The lists show bouts erstes .. erstes + anzahl - 1 of DAListe and are as high as they need.
  void Fuellen(int erstes, int anzahl);
  void Leeren();
  void Beschriften(const QString& text);

  int Tag() const { return tag_; }
  const TSpaltenMasse& Masse() const { return masse_; }
  int Gefechte() const { return int(nummern_.size()); }
  int GefechtNummer(int bout) const { return nummern_[size_t(bout)]; }
  // Participant ID of a fencer row, as "DA.txt" holds it.
  const std::string& Fechter(int zeile) const;
  std::vector<std::string> Ergebnisse() const;
  void ErgebnisseZeigen(const std::vector<std::string>& ergebnisse);
  // The selected row of the result list, -1 when none.
  int GewaehltesErgebnis() const;
  void ErgebnisWaehlen(int zeile);
  // Bouts (by position in the column) whose results are drawn red; empty: none.
  void RotMarkieren(std::vector<bool> gefechte);
  bool Rot(int zeile) const;

  QLabel* Lab = nullptr;
  QListWidget* ListG = nullptr;
  QListWidget* List = nullptr;
  QListWidget* ListE = nullptr;

 private:
  QListWidget* Liste(const char* name, int x, int breite, const QColor& hintergrund);

  TZustand& z_;
  const TSpaltenMasse masse_;
  const int tag_;
  std::vector<int> nummern_;
  std::vector<std::string> fechter_;
  std::vector<std::string> ergebnisse_;
  std::vector<bool> rot_;
};
