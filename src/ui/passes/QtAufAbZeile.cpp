#include "ui/passes/QtAufAbZeile.h"

#include <QLocale>
#include <QPainter>

#include "model/state/Texte.h"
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
  TTeiln* t = zustand_.SucheTeiln(index.data().toString().toStdString());
  if (!t || zeileNr >= zustand_.AufAbListe.size()) {
    maler->restore();
    return;
  }
  const TAufAb& zeile = zustand_.AufAbListe[zeileNr];
  const auto& pools = zustand_.TableauListe;
  std::string wert;
  if (size_t(zeile.PoolNr) < pools.size() && size_t(zeile.ZeileNr) < pools[size_t(zeile.PoolNr)].size())
    wert = Feld(pools[size_t(zeile.PoolNr)][size_t(zeile.ZeileNr)], '=', 2);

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
  for (int feld = 2; feld <= 6; ++feld)
    zelle(size_t(feld + 1), QString::number(ZahlOder(TeilFeld(wert, feld), 0)), normal, 1);
  int indexWert = ZahlOder(Feld(TeilFeld(wert, 7), '/', 1), 0);
  zelle(8, QLocale().toString(indexWert * 0.001, 'f', 3), normal, 1);
  maler->restore();
}
