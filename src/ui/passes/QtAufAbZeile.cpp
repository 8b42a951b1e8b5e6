#include "ui/passes/QtAufAbZeile.h"

#include <QLocale>
#include <QPainter>

#include "model/state/Zustand.h"
#include "ui/common/QtFarben.h"
#include "ui/common/QtText.h"
#include "ui/passes/TFAufAb.h"

QSize TQtAufAbZeile::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const { return {0, Hoehe}; }

void TQtAufAbZeile::paint(QPainter* maler, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const QRect r = option.rect;
  const bool gewaehlt = option.state & QStyle::State_Selected;
  maler->save();
  maler->fillRect(r, gewaehlt ? option.palette.highlight() : option.palette.base());
  maler->setPen(Farben::Silber);
  maler->drawLine(r.left(), r.bottom(), r.right(), r.bottom());

  size_t zeileNr = size_t(index.row());
  if (zeileNr >= zustand_.AufAbListe.size()) {
    maler->restore();
    return;
  }
  const TAufAb& zeile = zustand_.AufAbListe[zeileNr];
  const TTeiln* t = zustand_.FindeTeiln(zeile.ID);
  if (!t) {
    maler->restore();
    return;
  }

  QColor farbe = zeile.Platz <= zustand_.DurchPara.AnzAuf ? QColor(Qt::blue) : QColor(Qt::black);
  if (gewaehlt) farbe = QColor(farbe.rgb() ^ 0xFFFFFF);
  const auto& spalten = sicht_.Spalten();
  QFont normal = option.font;
  QFont fett = option.font;
  fett.setBold(true);
  auto zelle = [&](size_t spalte, const QString& text, const QFont& schrift, int versatz) {
    int x = r.left() + spalten[spalte].X + 2;
    maler->setFont(schrift);
    maler->setPen(farbe);
    maler->drawText(QRect(x, r.top() + 2 + versatz, spalten[spalte].Breite, Hoehe), Qt::AlignLeft | Qt::AlignTop,
                    " " + text);
    maler->setPen(Farben::Silber);
    int linie = x + spalten[spalte].Breite - 1;
    maler->drawLine(linie, r.top(), linie, r.top() + Hoehe - 1);
  };
  zelle(0, QString::number(zeile.Platz), fett, 4);
  zelle(1, t->SNR ? QString::number(t->SNR) : QString(), normal, 4);
  zelle(2, AusAnsi(t->Name + ", " + t->Vorname), fett, 0);
  zelle(2, AusAnsi(zustand_.VereinText(t->Verein)), normal, 12);
  const int32_t zahlen[] = {zeile.G, zeile.V, zeile.TG, zeile.TE, zeile.Diff};
  for (size_t i = 0; i < std::size(zahlen); ++i) zelle(i + 3, QString::number(zahlen[i]), normal, 1);
  zelle(8, QLocale().toString(zeile.Index * 0.001, 'f', 3), normal, 1);
  maler->restore();
}
