/*
 * Draws one row of the pass ranking list. The row number indexes zustand_.AufAbListe, whose entry
 * gives place, counts and index. Its ID is looked up in the read model for start number, name and
 * club. Cell geometry comes from the TFAufAb view's columns. Name and club share the third column
 * as two lines, and helpEvent tests the same two rectangles with the fonts paint uses.
 */
#include "ui/passes/QtAufAbZeile.h"

#include <QHelpEvent>
#include <QLocale>
#include <QPainter>
#include <QToolTip>

#include "model/lesen/Lesemodell.h"
#include "model/state/Zustand.h"
#include "ui/common/QtFarben.h"
#include "ui/common/QtKurzText.h"
#include "ui/common/QtText.h"
#include "ui/passes/TFAufAb.h"

// Width 0 leaves the width to the view; only the fixed height matters.
QSize TQtAufAbZeile::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const { return {0, Hoehe}; }

QRect TQtAufAbZeile::Platz(const QRect& zeile, size_t spalte, int versatz) const {
  // Unlike the participant list, there is no check box room; versatz moves the text down inside an
  // otherwise equal rectangle.
  const TSpalte& s = sicht_.Spalten()[spalte];
  // The cell's line stands right of it.
  return QRect(zeile.left() + s.X + 2, zeile.top() + 2 + versatz, s.Breite - 1, Hoehe);
}

QString TQtAufAbZeile::Name(const TLeseZeile& t) { return " " + AusAnsi(t.Name()); }

QString TQtAufAbZeile::Verein(const TLeseZeile& t) { return " " + AusAnsi(t.Verein); }

// The rows stay AufAbListe's: a lot draw reorders them before they are stored.
const TLeseZeile* TQtAufAbZeile::Teilnehmer(const QModelIndex& index) const {
  const size_t zeileNr = size_t(index.row());
  // Rows past the end of AufAbListe yield no record, so nothing is drawn or hinted for them.
  return zeileNr < zustand_.AufAbListe.size() ? Lesemodell(zustand_).Suche(zustand_.AufAbListe[zeileNr].ID) : nullptr;
}

bool TQtAufAbZeile::helpEvent(QHelpEvent* ereignis, QAbstractItemView* sicht, const QStyleOptionViewItem& option,
                              const QModelIndex& index) {
  const TLeseZeile* t = Teilnehmer(index);
  if (!ereignis || !sicht || ereignis->type() != QEvent::ToolTip || !t)
    return QStyledItemDelegate::helpEvent(ereignis, sicht, option, index);
  QRect name = Platz(option.rect, 2, 0);
  // The name area ends just past VereinVersatz, and the club area starts right below it, so each
  // line gets its own tooltip test.
  name.setBottom(option.rect.top() + VereinVersatz + 1);
  QRect verein = Platz(option.rect, 2, VereinVersatz);
  verein.setTop(name.bottom() + 1);
  QFont fett = option.font;
  fett.setBold(true);
  if (KurzTipp(*ereignis, *sicht, name, fett, Name(*t)) || KurzTipp(*ereignis, *sicht, verein, option.font, Verein(*t)))
    return true;
  QToolTip::hideText();
  return true;
}

void TQtAufAbZeile::paint(QPainter* maler, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const QRect r = option.rect;
  const bool gewaehlt = option.state & QStyle::State_Selected;
  maler->save();
  maler->fillRect(r, gewaehlt ? option.palette.highlight() : option.palette.base());
  maler->setPen(Farben::Silber);
  maler->drawLine(r.left(), r.bottom(), r.right(), r.bottom());

  const TLeseZeile* t = Teilnehmer(index);
  if (!t) {
    maler->restore();
    return;
  }
  const TAufAb& zeile = zustand_.AufAbListe[size_t(index.row())];

  // Places up to AnzAuf are blue: with AnzAuf 8, place 8 is blue and place 9 black.
  QColor farbe = zeile.Platz <= zustand_.DurchPara.AnzAuf ? QColor(Qt::blue) : QColor(Qt::black);
  // Inverting the RGB bits keeps the text readable on the highlight, turning blue into yellow.
  if (gewaehlt) farbe = QColor(farbe.rgb() ^ 0xFFFFFF);
  QFont normal = option.font;
  QFont fett = option.font;
  fett.setBold(true);
  auto zelle = [&](size_t spalte, const QString& text, const QFont& schrift, int versatz) {
    const QRect platz = Platz(r, spalte, versatz);
    maler->setFont(schrift);
    maler->setPen(farbe);
    KurzText(*maler, platz, Qt::AlignLeft | Qt::AlignTop, text);
    maler->setPen(Farben::Silber);
    int linie = platz.right() + 1;
    maler->drawLine(linie, r.top(), linie, r.top() + Hoehe - 1);
  };
  // Single-line cells sit 4 pixels down, and the counts below sit 1 pixel down.
  zelle(0, " " + QString::number(zeile.Platz), fett, 4);
  zelle(1, t->SNR ? " " + QString::number(t->SNR) : QString(), normal, 4);
  zelle(2, Name(*t), fett, 0);
  zelle(2, Verein(*t), normal, VereinVersatz);
  const int32_t zahlen[] = {zeile.G, zeile.V, zeile.TG, zeile.TE, zeile.Diff};
  // G, V, TG, TE and Diff fill columns 3 to 7 in that order.
  for (size_t i = 0; i < std::size(zahlen); ++i) zelle(i + 3, " " + QString::number(zahlen[i]), normal, 1);
  // The index is stored in thousandths: 1234 shows as 1.234 or 1,234, by the default locale's
  // decimal point.
  zelle(8, " " + QLocale().toString(zeile.Index * 0.001, 'f', 3), normal, 1);
  maler->restore();
}
