/*
 * Builds and fills the final view: four bout columns at fixed heights in two columns, a side panel
 * with print, slips and back-to-DA buttons, and a standing list under the panels. Aufruf loads the
 * bracket, sets up the final tableaus and empties those not ready before filling the panels;
 * Neuzeigen refills them after a change. Each panel's tag 1..4 maps through TableauVon to a
 * tableau after the variant rows, and a panel shows only while its tableau is ready. The standing
 * appears only once WettbewerbBeendet holds, and every refresh of it emits EndstandGezeigt.
 */
#include "ui/elimination/TFFin.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "model/ablauf/Beendet.h"
#include "model/ablauf/Direktausscheid.h"
#include "model/lesen/Lesemodell.h"
#include "model/state/Bediener.h"
#include "model/state/Druckdienst.h"
#include "model/state/Navigation.h"
#include "model/state/Zustand.h"
#include "ui/common/QtFarben.h"
#include "ui/common/QtKurzZeichner.h"
#include "ui/common/QtText.h"
#include "ui/elimination/TFGefechtSpalte.h"

namespace {

// One panel's object name, heading and top edge in pixels; entry a − 1 belongs to panel a.
struct TPanel {
  const char* name;
  const char* titel;
  int oben;
};
// Anordnen places panel 1 in the left column and panels 2 to 4 in the right one, each at its own
// top value.
constexpr std::array<TPanel, 4> PanelListe{{
    {"Pan1", "Viertelfinale", 60},
    {"Pan2", "Halbfinale", 45},
    {"Pan3", "Platz 3", 176},
    {"Pan4", "Platz 1", 252},
}};

constexpr int EndstandOben = 340;  // below the lowest panel, "Platz 1"

}  // namespace

TFFin::TFFin(TZustand& zustand, TNavigation& navigation, TDruckdienst& druck, TDABaum& baum, QWidget* eltern)
    : TFBaumSicht(zustand, navigation, druck, baum, "Finale", TDASicht::Finale, eltern) {
  // Tags run 1..4 so that TableauVon can turn them into tableau numbers.
  for (int a = 1; a <= 4; ++a) {
    TFGefechtSpalte* panel = SpalteAnlegen(FinalSpaltenMasse, a);
    panel->setObjectName(PanelListe[size_t(a - 1)].name);
    panel->Beschriften(PanelListe[size_t(a - 1)].titel);
    panels_[size_t(a - 1)] = panel;
  }
  // Print and slips stay at the top of PanButt; the stretch pushes ButtDA to the bottom.
  auto* seite = new QVBoxLayout(PanButt);
  ButtDA = new QPushButton("--> DA-Tableaus", PanButt);
  ButtDA->setObjectName("ButtDA");
  Button2 = new QPushButton("Drucken", PanButt);
  Button2->setObjectName("Button2");
  ButtZettel = new QPushButton("Gefechtszettel", PanButt);
  ButtZettel->setObjectName("ButtZettel");
  seite->addWidget(Button2);
  seite->addWidget(ButtZettel);
  seite->addStretch(1);
  seite->addWidget(ButtDA);
  LabEndstand = new QLabel("Endstand", this);
  LabEndstand->setObjectName("LabEndstand");
  LabEndstand->setAlignment(Qt::AlignCenter);
  LabEndstand->setFixedHeight(TFGefechtSpalte::LabelHoehe);
  LabEndstand->setStyleSheet("color: white; font-weight: bold;");
  FlaecheFaerben(LabEndstand, Farben::Gruen);
  ListEndstand = new QTreeWidget(this);
  ListEndstand->setObjectName("ListEndstand");
  ListEndstand->setHeaderLabels({"Platz", "Name", "Nation", "Verein"});
  ListEndstand->setRootIsDecorated(false);
  ListEndstand->setUniformRowHeights(true);
  ListEndstand->setSelectionMode(QAbstractItemView::NoSelection);
  ListEndstand->setFocusPolicy(Qt::NoFocus);
  ListEndstand->setItemDelegate(new TQtKurzZeichner(ListEndstand));
  ListEndstand->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ListEndstand->header()->setStretchLastSection(true);
  ListEndstand->header()->setSectionsMovable(false);
  // The club column is left unsized and takes the rest as the stretched last section.
  for (auto [spalte, breite] : {std::pair{0, 48}, {1, 210}, {2, 64}}) ListEndstand->setColumnWidth(spalte, breite);
  // Hidden until EndstandZeigen finds the competition finished.
  LabEndstand->hide();
  ListEndstand->hide();
  connect(ButtDA, &QPushButton::clicked, this, &TFFin::ButtDAClick);
  connect(Button2, &QPushButton::clicked, this, [this] { druck_.Drucken("x", {TDokument::Finale}); });
  // The final's bouts are fenced on slips too; by now they are the only open ones.
  connect(ButtZettel, &QPushButton::clicked, this, [this] {
    druck_.Drucken("Gefechtszettel", {TDokument::Gefechtszettel, 0});
  });
}

void TFFin::Aufruf() {
  ButtEscClick();
  // A bracket that cannot be read leaves every panel hidden.
  baum_.DALaden();
  Z.DurchPara.AnzStarter = 8;
  baum_.FinalTableausAnlegen();
  baum_.LeereHalbfinaleFuellen();
  // Runs after the final tableaus are created and the semi-finals filled, so only tableaus still
  // not ready by then are emptied.
  for (int k = 1; k <= baum_.Anzahl(); ++k)
    if (!baum_.TableauBereit(k)) baum_.TableauLeeren(k);
  for (int a = 1; a <= 4; ++a) ZeigeGefechte(a);
  EndstandZeigen();
  KopfZeigen();
}

void TFFin::ZeigeGefechte(int panel) {
  TFGefechtSpalte* p = Panel(panel);
  p->Leeren();
  const TDATableau& t = baum_.Tableau(TableauVon(*p));
  // With no variant rows, or a tableau not ready, the panel stays emptied and hidden.
  if (baum_.VariantenZeilen() == 0 || !t.Bereit) {
    p->hide();
    return;
  }
  // Anordnen runs on every fill, so panels and standing follow the current page width.
  p->Fuellen(t.ErstesGefecht, t.Gefechte);
  Anordnen();
  p->show();
}

void TFFin::Anordnen() {
  const int breite = TFGefechtSpalte::Breite;
  // Two columns of 250 pixels with three equal gaps; e.g. SeitenLinks 800 gives (800 − 500) / 3 =
  // 100, panel 1 at x 100 and the others at 350.
  const int abstand = (SeitenLinks() - 2 * breite) / 3;
  for (int a = 1; a <= 4; ++a) Panel(a)->move(a == 1 ? abstand : breite + 2 * abstand, PanelListe[size_t(a - 1)].oben);
  // The standing spans both columns of panels, down to the hint line.
  const int liste = EndstandOben + TFGefechtSpalte::LabelHoehe;
  LabEndstand->setGeometry(abstand, EndstandOben, 2 * breite + abstand, TFGefechtSpalte::LabelHoehe);
  // The list reaches 4 pixels above ArbeitUnten but keeps at least 60 pixels; e.g. ArbeitUnten 500
  // gives 500 − 356 − 4 = 140.
  ListEndstand->setGeometry(abstand, liste, 2 * breite + abstand, std::max(ArbeitUnten() - liste - 4, 60));
}

void TFFin::EndstandZeigen() {
  ListEndstand->clear();
  // Cleared on every call, so a final reopened by a correction leaves an empty, hidden list.
  const bool beendet = WettbewerbBeendet(Z);
  if (beendet)
    for (const TLeseZeile* t : Lesemodell(Z).Endstand())
      ListEndstand->addTopLevelItem(new QTreeWidgetItem(
          {QString("%1.").arg(t->EndPlatz), AusAnsi(t->Name()), AusAnsi(t->Nation), AusAnsi(t->Verein)}));
  LabEndstand->setVisible(beendet);
  ListEndstand->setVisible(beendet);
  // Emitted whether or not the standing is shown.
  emit EndstandGezeigt();
}

// Example: with 5 variant rows, tag 1 maps to tableau 5 and tag 4 to tableau 8.
int TFFin::TableauVon(const TFGefechtSpalte& spalte) const { return baum_.VariantenZeilen() + spalte.Tag() - 1; }

void TFFin::Neuzeigen() {
  for (int a = 1; a <= 4; ++a) ZeigeGefechte(a);
  EndstandZeigen();
}

void TFFin::ButtDAClick() {
  // When leaving the open entry is refused, the view stays as it is.
  if (!EingabeVerlassen()) return;
  // A failure is reported only when it carries a message; navigation is requested either way.
  if (TSchritt schritt = ZumDA(Z); !schritt && !schritt.Meldung.empty()) Z.Bediener.Meldung(schritt.Meldung);
  Nav.Anfordern(NavAktuell);
}
