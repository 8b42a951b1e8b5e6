/*
 * Lays out a print document on a paged device in a fixed unit of 1/96 inch. DokumentSetzen scales
 * the painter from the device's resolution and builds a TSeitenRahmen for header and footer. It
 * then sets each section's HTML header and blocks as QTextDocuments measured on Messflaeche and
 * hands their heights to SeitenPlanen. Each page is painted by walking every planned place and
 * drawing the part that falls on that page. TAbsatz serves only the frame texts, and measuring and
 * drawing share the same 96-dpi surface.
 */
#include "ui/print/QtDruckSatz.h"

#include <QAbstractTextDocumentLayout>
#include <QDateTime>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>
#include <QTextLayout>
#include <memory>
#include <vector>

#include "model/print/DruckDokument.h"
#include "model/print/Seitenplan.h"
#include "ui/common/QtText.h"

namespace {

// Everything is laid out in units of 1/96 inch and scaled onto the device,
// so the preview, a PDF file and every printer break the pages alike.
constexpr double Einheiten = 96.0;
// KopfAbstand is the gap between the title and the body; FussHoehe is the band at the page bottom
// kept for the footer.
constexpr double KopfAbstand = 10;
constexpr double FussHoehe = 24;

QFont Schrift(double punkte, bool fett = false) {
  QFont f("DejaVu Sans");
  // Points become units at 96 per inch: 9 pt gives 9 × 96 / 72 = 12, and 13 pt gives 17.33,
  // rounded to 17.
  f.setPixelSize(int(punkte * Einheiten / 72.0 + 0.5));
  f.setBold(fett);
  return f;
}

// The paint device on which the blocks are measured: 96 dots per inch.
QImage& Messflaeche() {
  // Built once, on first use, and shared by every measurement in this file.
  static QImage bild = [] {
    QImage b(1, 1, QImage::Format_RGB32);
    b.setDotsPerMeterX(3780);
    b.setDotsPerMeterY(3780);
    return b;
  }();
  return bild;
}

std::unique_ptr<QTextDocument> Setzen(const std::string& html, double breite) {
  auto dok = std::make_unique<QTextDocument>();
  // Measuring on Messflaeche makes the document's height come out in the same units as the page.
  dok->documentLayout()->setPaintDevice(&Messflaeche());
  QFont grund("DejaVu Sans");
  grund.setPointSizeF(9);
  dok->setDefaultFont(grund);
  // With no margin, a block's height is only its content plus the 4-unit gap under each paragraph.
  dok->setDocumentMargin(0);
  dok->setDefaultStyleSheet("p { margin-top: 0px; margin-bottom: 4px; }");
  dok->setHtml(QString::fromStdString(html));
  // The width is set last, so the layout wraps to the page width before its height is read.
  dok->setTextWidth(breite);
  return dok;
}

// A text set in lines of a width, broken between words or, for a word
// longer than the line, inside it; an empty text keeps one line's place.
class TAbsatz {
 public:
  TAbsatz(const QString& text, const QFont& f, double breite, Qt::Alignment an)
      : layout_(std::make_unique<QTextLayout>(text, f, &Messflaeche())) {
    QTextOption option(an);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout_->setTextOption(option);
    layout_->beginLayout();
    // Lines are created until the layout has no text left, each placed directly under the previous
    // one.
    for (QTextLine zeile = layout_->createLine(); zeile.isValid(); zeile = layout_->createLine()) {
      zeile.setLineWidth(breite);
      zeile.setPosition(QPointF(0, hoehe_));
      hoehe_ += zeile.height();
    }
    layout_->endLayout();
    // Empty text creates no line and leaves hoehe_ at 0, so the font's line height is the floor.
    hoehe_ = std::max(hoehe_, QFontMetricsF(f, &Messflaeche()).height());
  }

  double Hoehe() const { return hoehe_; }
  void Zeichnen(QPainter& maler, QPointF wo) const {
    maler.setPen(Qt::black);
    layout_->draw(&maler, wo);
  }

 private:
  std::unique_ptr<QTextLayout> layout_;  // a layout cannot be moved
  double hoehe_ = 0;
};

// The frame of every page. The texts are set once for the page width; a
// long header line or competition name wraps and pushes the body down.
class TSeitenRahmen {
 public:
  TSeitenRahmen(const TDruckDokument& d, const QDateTime& zeitpunkt, double breite)
      : breite_(breite), titel_(AusUtf8(d.Titel), Schrift(13, true), breite, Qt::AlignHCenter) {
    // The left column takes 62 percent of the width: a width of 680 gives 421.6 on the left and
    // 258.4 on the right.
    const double links = breite * 0.62;
    const double rechts = breite - links;
    links_.emplace_back(AusUtf8(d.Turnier[0]), Schrift(13, true), links, Qt::AlignLeft);
    links_.emplace_back(AusUtf8(d.Turnier[1]), Schrift(9), links, Qt::AlignLeft);
    links_.emplace_back(AusUtf8(d.Turnier[2]), Schrift(9), links, Qt::AlignLeft);
    rechts_.emplace_back(AusUtf8(d.Wettbewerb), Schrift(11, true), rechts, Qt::AlignRight);
    rechts_.emplace_back(AusUtf8(d.Waffe), Schrift(9), rechts, Qt::AlignRight);
    rechts_.emplace_back(AusUtf8(d.Stufe), Schrift(9), rechts, Qt::AlignRight);
    // The rule runs 3 units under the taller of the two columns.
    linie_ = std::max(Hoehe(links_), Hoehe(rechts_)) + 3;
    gedruckt_ = "gedruckt am " + zeitpunkt.toString("dd.MM.yyyy") + " um " + zeitpunkt.toString("HH:mm") + " Uhr";
  }

  // The body starts under the rule, a 3-unit gap, the title and KopfAbstand.
  double KopfHoehe() const { return linie_ + 3 + titel_.Hoehe() + KopfAbstand; }

  void Zeichnen(QPainter& maler, double hoehe, int seite, int seiten) const {
    Spalte(maler, links_, 0);
    Spalte(maler, rechts_, breite_ * 0.62);
    maler.setPen(QPen(Qt::black, 1));
    maler.drawLine(QPointF(0, linie_), QPointF(breite_, linie_));
    titel_.Zeichnen(maler, QPointF(0, linie_ + 3));

    // The footer rule lies 18 units above the page bottom (24 − 6), and its texts begin 3 units
    // below it.
    double fuss = hoehe - FussHoehe + 6;
    maler.setPen(QPen(Qt::gray, 0.5));
    maler.drawLine(QPointF(0, fuss), QPointF(breite_, fuss));
    Text(maler, QRectF(0, fuss + 3, breite_ / 2, 0), Schrift(8), gedruckt_, Qt::AlignLeft);
    Text(maler, QRectF(breite_ / 2, fuss + 3, breite_ / 2, 0), Schrift(8),
         QString("Seite %1 von %2").arg(seite).arg(seiten), Qt::AlignRight);
  }

 private:
  static double Hoehe(const std::vector<TAbsatz>& spalte) {
    double h = 0;
    for (const TAbsatz& a : spalte) h += a.Hoehe();
    return h;
  }
  static void Spalte(QPainter& maler, const std::vector<TAbsatz>& spalte, double x) {
    double y = 0;
    for (const TAbsatz& a : spalte) {
      a.Zeichnen(maler, QPointF(x, y));
      y += a.Hoehe();
    }
  }

  // One line of the footer, whose texts are short.
  static void Text(QPainter& maler, const QRectF& platz, const QFont& f, const QString& text, Qt::Alignment an) {
    QFontMetricsF masse(f, &Messflaeche());
    maler.setFont(f);
    maler.setPen(Qt::black);
    // The caller's rectangle has no height, so one line's height comes from the font metrics.
    maler.drawText(QRectF(platz.x(), platz.y(), platz.width(), masse.height()), an | Qt::AlignTop, text);
  }

  double breite_;
  std::vector<TAbsatz> links_;
  std::vector<TAbsatz> rechts_;
  TAbsatz titel_;
  double linie_ = 0;  // where the rule under the header lines runs
  QString gedruckt_;
};

void Schnittlinie(QPainter& maler, double y, double breite) {
  maler.setPen(QPen(Qt::darkGray, 0.8, Qt::DashLine));
  maler.drawLine(QPointF(18, y), QPointF(breite, y));
  maler.setFont(Schrift(11));
  maler.setPen(Qt::darkGray);
  // One character is centred in the 18-unit strip left of the dashed line.
  maler.drawText(QRectF(0, y - 9, 18, 18), Qt::AlignCenter, QString(QChar(0x2702)));
}

}  // namespace

int DokumentSetzen(const TDruckDokument& dokument, QPagedPaintDevice& geraet, const QDateTime& zeitpunkt) {
  QPainter maler;
  if (!maler.begin(&geraet)) return 0;
  // Each axis is scaled separately. Width and height are turned back into units: 9000 dots at 1200
  // dpi give 9000 / 12.5 = 720 units.
  double massstab = geraet.logicalDpiY() / Einheiten;
  maler.scale(geraet.logicalDpiX() / Einheiten, massstab);
  double breite = geraet.width() / (geraet.logicalDpiX() / Einheiten);
  double hoehe = geraet.height() / massstab;

  TSeitenRahmen rahmen(dokument, zeitpunkt, breite);
  // Without the frame, the body fills the whole page height.
  const double oben = dokument.OhneRahmen ? 0 : rahmen.KopfHoehe();
  const double rumpf = hoehe - oben - (dokument.OhneRahmen ? 0 : FussHoehe);

  struct TGesetzt {
    std::unique_ptr<QTextDocument> Kopf;
    std::vector<std::unique_ptr<QTextDocument>> Bloecke;
  };
  std::vector<TGesetzt> gesetzt;
  std::vector<TAbschnittMass> masse;
  // Each header and block is set once; its height goes to masse in the same order, and the plan
  // points back into gesetzt by section and block index.
  for (const TDruckAbschnitt& abschnitt : dokument.Abschnitte) {
    TGesetzt g;
    TAbschnittMass m;
    m.NeueSeite = abschnitt.NeueSeite;
    m.Schnittlinien = abschnitt.Schnittlinien;
    if (!abschnitt.Kopf.empty()) {
      g.Kopf = Setzen(abschnitt.Kopf, breite);
      m.Kopf = g.Kopf->size().height();
    }
    for (const std::string& block : abschnitt.Bloecke) {
      g.Bloecke.push_back(Setzen(block, breite));
      m.Bloecke.push_back(g.Bloecke.back()->size().height());
    }
    gesetzt.push_back(std::move(g));
    masse.push_back(std::move(m));
  }
  TSeitenplan plan = SeitenPlanen(masse, rumpf);

  for (int seite = 0; seite < plan.Seiten; ++seite) {
    // Every page but the first needs newPage; if that fails, the result is 0.
    if (seite > 0 && !geraet.newPage()) return 0;
    if (!dokument.OhneRahmen) rahmen.Zeichnen(maler, hoehe, seite + 1, plan.Seiten);
    maler.save();
    maler.translate(0, oben);
    // The clip cuts a block that runs past the body at the body's edge.
    maler.setClipRect(QRectF(0, 0, breite, rumpf));
    for (const TPlatz& platz : plan.Plaetze) {
      if (platz.Art == TPlatzArt::Schnitt) {
        if (platz.Seite == seite) Schnittlinie(maler, platz.Y, breite);
        continue;
      }
      const TGesetzt& g = gesetzt[size_t(platz.Abschnitt)];
      QTextDocument* dok = platz.Art == TPlatzArt::Kopf ? g.Kopf.get() : g.Bloecke[size_t(platz.Block)].get();
      // A block taller than a page runs on over the following pages.
      double y = platz.Y - (seite - platz.Seite) * rumpf;
      double h = dok->size().height();
      // Skipped are places that start on a later page and parts lying wholly above or below this
      // page's body.
      if (platz.Seite > seite || y + h <= 0 || y >= rumpf) continue;
      maler.save();
      maler.translate(0, y);
      double von = std::max(0.0, -y);
      dok->drawContents(&maler, QRectF(0, von, breite, std::min(h, rumpf - y) - von));
      maler.restore();
    }
    maler.restore();
  }
  // A failing end also yields 0, so a nonzero result means every page was painted.
  return maler.end() ? plan.Seiten : 0;
}

void DruckerEinrichten(QPrinter& drucker) {
  drucker.setPageSize(QPageSize(QPageSize::A4));
  drucker.setPageOrientation(QPageLayout::Portrait);
  // Left and right margins are 15 mm, top and bottom 12 mm.
  drucker.setPageMargins(QMarginsF(15, 12, 15, 12), QPageLayout::Millimeter);
}
