/*
 * Checks from outside how a list view shows its texts. GemalteTexte renders the viewport into a
 * paint device whose engine only collects the strings passed to drawTextItem. Tooltip sends a
 * tooltip help event at a viewport point and reads the tooltip shown. KurzGezeigt combines both: a
 * long text must be elided with an ellipsis and revealed by its tooltip, while a short one is
 * painted whole with no tooltip.
 */
#include "support/QtKurzPruefung.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QTest>
#include <QTextItem>
#include <QToolTip>
#include <memory>

#include "support/QtAbwarten.h"

namespace {

// A paint device that keeps the texts drawn on it and nothing else.
class TTextMotor : public QPaintEngine {
 public:
  // Claiming every feature keeps QPainter from emulating any, so text reaches drawTextItem as text
  // items.
  explicit TTextMotor(QStringList& texte) : QPaintEngine(QPaintEngine::AllFeatures), texte_(texte) {}
  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  void updateState(const QPaintEngineState&) override {}
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
  void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
  void drawPath(const QPainterPath&) override {}
  void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
  void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
  void drawRects(const QRectF*, int) override {}
  void drawRects(const QRect*, int) override {}
  void drawLines(const QLineF*, int) override {}
  void drawLines(const QLine*, int) override {}
  void drawEllipse(const QRectF&) override {}
  void drawPoints(const QPointF*, int) override {}
  void drawTextItem(const QPointF&, const QTextItem& text) override { texte_ << text.text(); }
  Type type() const override { return QPaintEngine::User; }

 private:
  // Refers to the caller's list, which must outlive the engine.
  QStringList& texte_;
};

class TTextGeraet : public QPaintDevice {
 public:
  TTextGeraet(QSize groesse, QStringList& texte) : groesse_(groesse), motor_(std::make_unique<TTextMotor>(texte)) {}
  QPaintEngine* paintEngine() const override { return motor_.get(); }

 protected:
  // Reports the render size and screen-like values, so text is laid out as on a 96 dpi screen.
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmWidth:
        return groesse_.width();
      case PdmHeight:
        return groesse_.height();
      case PdmDepth:
        return 32;
      case PdmNumColors:
        return INT_MAX;
      case PdmDevicePixelRatio:
        return 1;
      case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
      default:
        return 96;  // the resolutions, as on a screen
    }
  }

 private:
  QSize groesse_;
  std::unique_ptr<TTextMotor> motor_;
};

}  // namespace

QStringList GemalteTexte(QAbstractItemView& liste) {
  QStringList texte;
  TTextGeraet geraet(liste.viewport()->size(), texte);
  liste.viewport()->render(&geraet);
  // Trimmed so that padding spaces around cell texts do not affect comparisons.
  for (QString& text : texte) text = text.trimmed();
  return texte;
}

QString Tooltip(QAbstractItemView& liste, QPoint bei) {
  // A tooltip goes away only after a moment.
  QToolTip::hideText();
  // Waits until the old tooltip is gone, so any tooltip visible afterwards comes from this event
  // alone.
  EXPECT_TRUE(Abwarten([] { return !QToolTip::isVisible(); }, 2000));
  QHelpEvent ereignis(QEvent::ToolTip, bei, liste.viewport()->mapToGlobal(bei));
  // Sent directly to the viewport, where the view handles the tooltip before the call returns.
  QApplication::sendEvent(liste.viewport(), &ereignis);
  return QToolTip::isVisible() ? QToolTip::text() : QString();
}

void KurzGezeigt(QAbstractItemView& liste, const QString& langText, QPoint bei, const QString& kurzText,
                 QPoint kurzBei) {
  const QString lang = langText.trimmed(), kurz = kurzText.trimmed();
  const QStringList texte = GemalteTexte(liste);
  EXPECT_FALSE(texte.contains(lang)) << lang.toStdString();
  bool gekuerzt = false;
  for (const QString& text : texte)
    if (text.endsWith(QChar(0x2026)) && lang.startsWith(text.chopped(1)) && text.size() > 4) gekuerzt = true;
  EXPECT_TRUE(gekuerzt) << lang.toStdString() << " among " << texte.join(" | ").toStdString();
  EXPECT_TRUE(texte.contains(kurz)) << kurz.toStdString() << " among " << texte.join(" | ").toStdString();
  EXPECT_EQ(Tooltip(liste, bei), lang);
  // The fitting text must show no tooltip.
  EXPECT_EQ(Tooltip(liste, kurzBei), QString());
}
