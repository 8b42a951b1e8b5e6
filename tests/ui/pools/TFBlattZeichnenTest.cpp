#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <memory>

#include "model/pools/Blatt.h"
#include "model/state/Zustand.h"
#include "support/BedienerSkript.h"
#include "support/PoolBeispiel.h"
#include "support/TempOrdner.h"
#include "ui/pools/QtBlattZeichner.h"

namespace {

struct BlattZeichnen : ::testing::Test {
  TTempOrdner ordner;
  TBedienerSkript bediener;
  TZustand z{ordner.Pfad(), bediener};
  TBlatt blatt;

  void Teilnehmer(const std::string& id, int32_t snr) {
    auto t = std::make_unique<TTeiln>();
    t->ID = id;
    t->Name = "Name" + id;
    t->Vorname = "Vorname";
    t->SNR = snr;
    z.TeilnListe.push_back(std::move(t));
  }
  // The whole sheet as the entry dialog lays it out, on white.
  QImage Zeichnen(const std::function<void(TBlattZeichner&, QPainter&)>& extra = {}) {
    QImage bild(BlattBreite(blatt.n()), BlattHoehe(blatt.n()), QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter p(&bild);
    TBlattZeichner zeichner(p, blatt, z);
    p.setPen(Qt::blue);
    zeichner.ZeichneKopfzeile(2);
    for (int i = 1; i <= blatt.n(); ++i) {
      zeichner.ZeichneNamen(i, ZeilenHoehe * i);
      zeichner.ZeichneZeile(i, ZeilenHoehe * i);
    }
    if (extra) extra(zeichner, p);
    return bild;
  }
  // Pixels in a box that differ from the white ground.
  static int Tinte(const QImage& bild, const QRect& kasten) {
    int anzahl = 0;
    for (int y = kasten.top(); y <= kasten.bottom(); ++y)
      for (int x = kasten.left(); x <= kasten.right(); ++x) anzahl += bild.pixelColor(x, y) != QColor(Qt::white);
    return anzahl;
  }
  static bool HatBlau(const QImage& bild, const QRect& kasten) {
    for (int y = kasten.top(); y <= kasten.bottom(); ++y)
      for (int x = kasten.left(); x <= kasten.right(); ++x) {
        QColor c = bild.pixelColor(x, y);
        if (c.blue() > 150 && c.red() < 110 && c.green() < 110) return true;
      }
    return false;
  }
};

const QColor Gruen(86, 172, 46), Silber(192, 192, 192), Grau(128, 128, 128);

}  // namespace

TEST_F(BlattZeichnen, PoolOfNineGeometryAndColours) {
  TTableau pool;
  for (int i = 1; i <= 9; ++i) pool.push_back(FrischerPoolEintrag(std::to_string(i)));
  ASSERT_TRUE(blatt.LadeBlatt(pool));
  QImage bild = Zeichnen();
  ASSERT_EQ(bild.width(), 440);
  EXPECT_EQ(bild.pixelColor(3, 3), Gruen);
  EXPECT_EQ(bild.pixelColor(204, 24), Gruen);
  EXPECT_EQ(bild.pixelColor(206, 13), QColor(Qt::black));  // the header's left edge of the results
  for (int j = 1; j <= 9; ++j) {
    int x = NamenBreite + SpaltenBreite * j;
    SCOPED_TRACE(j);
    if (j < 9) {
      EXPECT_EQ(bild.pixelColor(x + 26, 2), Grau);  // column line; the last one is the sheet's edge
    }
    EXPECT_TRUE(HatBlau(bild, QRect(x + 1, 1, 24, 24)));  // column number in the caller's colour
    for (int i = 1; i <= 9; ++i) EXPECT_EQ(bild.pixelColor(x + 2, ZeilenHoehe * i + 2), i == j ? Grau : Silber);
  }
  EXPECT_EQ(bild.pixelColor(100, 26 * 4), Grau);  // line under row 3
  EXPECT_EQ(bild.pixelColor(0, 26 * 4 + 5), QColor(Qt::black));
  EXPECT_EQ(bild.pixelColor(26, 26 * 4 + 5), Grau);
}

TEST_F(BlattZeichnen, NamesStartNumbersAndUnknownKeys) {
  Teilnehmer("1", 12);
  Teilnehmer("2", 0);
  ASSERT_TRUE(blatt.LadeBlatt(Pool({"1=", "2=", "99="})));
  // Drawing reads the participants; the one the operator chose stays chosen.
  TTeiln* gewaehlt = z.SucheTeiln("1");
  QImage bild = Zeichnen();
  EXPECT_EQ(z.AktTeiln, gewaehlt);
  auto startnummer = [](int i) { return QRect(1, ZeilenHoehe * i + 14, 24, 11); };
  EXPECT_GT(Tinte(bild, startnummer(1)), 0);
  EXPECT_EQ(Tinte(bild, startnummer(2)), 0);  // start number 0 is not shown
  EXPECT_EQ(Tinte(bild, startnummer(3)), 0);  // nor for a key nobody has
  for (int i = 1; i <= 3; ++i)
    EXPECT_TRUE(HatBlau(bild, QRect(28, ZeilenHoehe * i + 1, 150, 12))) << i;  // name in the caller's colour
  auto herkunft = [](int i) { return QRect(28, ZeilenHoehe * i + 14, 150, 11); };
  EXPECT_EQ(Tinte(bild, herkunft(2)), 0);  // neither nation nor club
  EXPECT_GT(Tinte(bild, herkunft(3)), 0);  // "unbekannt"
}

TEST_F(BlattZeichnen, SingleCellsAndTheCurrentCellMarker) {
  ASSERT_TRUE(blatt.LadeBlatt(Pool({"1=", "2=", "3="})));
  QImage bild = Zeichnen([](TBlattZeichner& z, QPainter&) {
    z.ZeichneZelle(1, 2, Qt::white);
    z.ZeichneZelle(2, 3, Qt::red);
    z.ZeichneZelle(3, 3, Qt::red);  // the diagonal stays gray
  });
  const int x2 = NamenBreite + SpaltenBreite * 2, x3 = NamenBreite + SpaltenBreite * 3;
  EXPECT_EQ(bild.pixelColor(x2 + 13, 26 + 13), QColor(Qt::white));
  EXPECT_EQ(bild.pixelColor(x2 + 2, 26 + 2), Silber);  // outside the ellipse
  EXPECT_EQ(bild.pixelColor(x3 + 2, 52 + 2), QColor(Qt::red));
  EXPECT_EQ(bild.pixelColor(x3 + 2, 78 + 2), Grau);
}
