/*
 * Shows the direct-elimination bracket. The side panel holds a picture of the bracket with one
 * button per tableau letter laid over its boxes, plus the print and phase commands. Aufruf loads
 * the bracket and shows tableau 1. ButtBClick fills up to two bout columns from one part of the
 * chosen tableau and shows part buttons when a tableau has more than one part. ZeigeButtons
 * rebuilds the picture plan only when the DA kind or the panel's free height changes. Every change
 * of tableau, part or phase first asks EingabeVerlassen; discarding cancels without asking.
 */
#include "ui/elimination/TFDA.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "model/ablauf/Direktausscheid.h"
#include "model/ablauf/Durchgang.h"
#include "model/ablauf/Verwerfen.h"
#include "model/elimination/DATeil.h"
#include "model/state/Bediener.h"
#include "model/state/Druckdienst.h"
#include "model/state/Navigation.h"
#include "model/state/Zustand.h"
#include "ui/common/QtBausteine.h"
#include "ui/common/QtText.h"
#include "ui/elimination/TFEingabeFeld.h"
#include "ui/elimination/TFGefechtSpalte.h"

namespace {

// The part panel and the columns begin this many pixels from the top, below the 36 px header.
constexpr int SpaltenOben = 44;
// Every letter a variant's row may have; "H" is the button to the final.
constexpr std::string_view Buchstaben = "ABCDEFGLMNOPQH";
// The panel keeps this much below the picture for its commands and one more.
constexpr int Befehle = 5;

}  // namespace

TFDA::TFDA(TZustand& zustand, TNavigation& navigation, TDruckdienst& druck, TDABaum& baum, QWidget* eltern)
    : TFBaumSicht(zustand, navigation, druck, baum, "Direktausscheid", TDASicht::DA, eltern) {
  auto* seite = new QVBoxLayout(PanButt);
  // Narrow margins leave the widest picture (eleven tableaux, four lanes) room in the panel.
  seite->setContentsMargins(6, 6, 6, 6);
  Image1 = new QLabel(PanButt);
  Image1->setObjectName("Image1");
  seite->addWidget(Image1, 0, Qt::AlignHCenter);
  // The string_view holds only the letters, so one button is made for each of the 14 letters and
  // none for a terminator.
  for (char buchstabe : Buchstaben) {
    const bool finale = buchstabe == 'H';
    // The buttons lie on the picture's boxes.
    QPushButton* knopf = ::Knopf(finale ? QString("FINALE") : QString("Tableau ") + buchstabe,
                                 qPrintable(QString("Butt") + buchstabe), Image1);
    QFont schrift = knopf->font();
    schrift.setPixelSize(11);
    schrift.setBold(finale);
    knopf->setFont(schrift);
    knopf->hide();
    if (finale)
      connect(knopf, &QPushButton::clicked, this, &TFDA::ButtHClick);
    else
      connect(knopf, &QPushButton::clicked, this, [this, buchstabe] {
        if (EingabeVerlassen()) ButtBClick(buchstabe);
      });
    knoepfe_[buchstabe] = knopf;
  }
  seite->addSpacing(8);
  ButtEingang = ::Knopf("--> DA-Setzliste", "ButtEingang", PanButt);
  Button2 = ::Knopf("Drucken", "Button2", PanButt);
  ButtAlleZettel = ::Knopf("Alle Zettel drucken", "ButtAlleZettel", PanButt);
  ButtRetour = ::Knopf("DA verwerfen", "ButtRetour", PanButt);
  ButtRetour->setStyleSheet("color: red;");
  seite->addWidget(ButtEingang);
  seite->addWidget(Button2);
  seite->addWidget(ButtAlleZettel);
  QPushButton* tableauDruck = ::Knopf("Tableau drucken", "ButtTableau", PanButt);
  seite->addWidget(tableauDruck);
  connect(tableauDruck, &QPushButton::clicked, this,
          [this] { druck_.Drucken("Tableau", {TDokument::DATableau, aktTableau_}); });
  // Discarding stays apart from the everyday commands.
  seite->addStretch(1);
  seite->addWidget(ButtRetour);

  PanTeile = new QWidget(this);
  PanTeile->setObjectName("PanTeile");
  // The shown part stands out as the side panel does.
  PanTeile->setStyleSheet(
      "QPushButton:checked { background: rgb(86, 172, 46); color: white; font-weight: bold; border: 1px solid white; }");
  auto* teile = new QVBoxLayout(PanTeile);
  teile->setContentsMargins(0, 0, 0, 0);
  teile->setSpacing(2);
  auto* knopfReihe = new QHBoxLayout();
  knopfReihe->setSpacing(2);
  // All MaxTeile buttons are made up front; ButtBClick shows only the first teile_ of them.
  for (int i = 0; i < MaxTeile; ++i) {
    QPushButton* knopf = ::Knopf(QString::number(i + 1), qPrintable(QString("ButtTeil%1").arg(i + 1)), PanTeile);
    knopf->setCheckable(true);
    knopf->setFixedSize(26, 20);
    knopf->setToolTip(QString("Teil %1 (Bild\u2191/Bild\u2193: Teil davor/danach)").arg(i + 1));
    connect(knopf, &QPushButton::clicked, this, [this, i] { TeilZeigen(i); });
    knopfReihe->addWidget(knopf);
    TeilKnoepfe[size_t(i)] = knopf;
  }
  LabTeil = new QLabel(PanTeile);
  LabTeil->setObjectName("LabTeil");
  LabTeil->setStyleSheet("color: white; font-weight: bold;");
  knopfReihe->addSpacing(8);
  knopfReihe->addWidget(LabTeil, 1);
  teile->addLayout(knopfReihe);
  LabZiel = new QLabel(PanTeile);
  LabZiel->setObjectName("LabZiel");
  LabZiel->setStyleSheet("color: white;");
  teile->addWidget(LabZiel);
  PanTeile->hide();

  // Column tag 1 takes the first eight bouts of a part and tag 2 takes the rest.
  Spalte1 = SpalteAnlegen(DASpaltenMasse, 1);
  Spalte2 = SpalteAnlegen(DASpaltenMasse, 2);

  // Within the view wherever the focus is, an open entry included (it asks first).
  auto taste = [this](QKeySequence folge, auto aktion) {
    auto* kurz = new QShortcut(folge, this);
    // The context makes the keys work wherever the focus is inside the view, including an open
    // entry's list.
    kurz->setContext(Qt::WidgetWithChildrenShortcut);
    connect(kurz, &QShortcut::activated, this, aktion);
  };
  // TeilZeigen ignores parts out of range, so PageUp on the first part does nothing.
  taste(QKeySequence(Qt::Key_PageUp), [this] { TeilZeigen(teil_ - 1); });
  taste(QKeySequence(Qt::Key_PageDown), [this] { TeilZeigen(teil_ + 1); });
  taste(QKeySequence(Qt::ALT | Qt::Key_Left), [this] { TableauBlaettern(-1); });
  taste(QKeySequence(Qt::ALT | Qt::Key_Right), [this] { TableauBlaettern(1); });

  connect(ButtEingang, &QPushButton::clicked, this, &TFDA::ButtEingangClick);
  // The everyday print skips byes and fenced bouts; the second one prints every slip again.
  connect(Button2, &QPushButton::clicked, this, [this] {
    druck_.Drucken("Gefechtszettel", {TDokument::Gefechtszettel, aktTableau_});
  });
  connect(ButtAlleZettel, &QPushButton::clicked, this, [this] {
    druck_.Drucken("Gefechtszettel", {TDokument::AlleZettel, aktTableau_});
  });
  connect(ButtRetour, &QPushButton::clicked, this, &TFDA::ButtRetourClick);
}

QPushButton* TFDA::Knopf(char buchstabe) const {
  const auto it = knoepfe_.find(buchstabe);
  return it == knoepfe_.end() ? nullptr : it->second;
}

void TFDA::Aufruf() {
  // Any open entry is dropped without a question before the bracket is read again.
  ButtEscClick();
  // A bracket that cannot be read leaves the view empty but usable.
  const bool geladen = baum_.DALaden();
  // AnzStarter is the size of the current tableau list, or 0 when loading failed or AktTableau
  // lies outside the list.
  Z.DurchPara.AnzStarter = geladen && Z.AktTableau >= 0 && size_t(Z.AktTableau) < Z.TableauListe.size()
                               ? int(Z.TableauListe[size_t(Z.AktTableau)].size())
                               : 0;
  SeitenTitelZeigen(AusAnsi(Z.WettPara.Systemtext));
  // Tableaux that are not ready are emptied.
  for (int k = 1; k <= baum_.Anzahl(); ++k)
    if (!baum_.TableauBereit(k)) baum_.TableauLeeren(k);
  aktTableau_ = 1;
  teil_ = 0;
  ZeigeButtons();
  // With no letter given, ButtBClick keeps aktTableau_ 1 and part 0 set just above.
  ButtBClick();
  KopfZeigen();
}

int TFDA::BildPlatz() const {
  int befehle = 0;
  for (const QPushButton* knopf : {ButtEingang, Button2, ButtAlleZettel, ButtRetour})
    befehle = std::max(befehle, knopf->sizeHint().height());
  const QMargins rand = PanButt->layout()->contentsMargins();
  const int abstand = PanButt->layout()->spacing();
  // The 8 matches the spacing above the commands, and Befehle rows of the tallest command are kept
  // free. For example, at 700 px high with a 36 px header, 6 px margins, 6 px spacing and 30 px
  // buttons, the picture gets 700-36-12-8-5*36 = 464 px.
  return height() - PanKopf->height() - rand.top() - rand.bottom() - 8 - Befehle * (befehle + abstand);
}

void TFDA::ZeigeButtons() {
  const int32_t daArt = Z.WettPara.DAArt;
  const int platz = BildPlatz();
  // The plan is cached; only a new DA kind or new height rebuilds it.
  if (daArt != planDAArt_ || platz != planPlatz_) {
    plan_ = DABildPlan(daArt, platz);
    planDAArt_ = daArt;
    planPlatz_ = platz;
  }
  std::vector<char> komplett;
  const int zeilen = baum_.VariantenZeilen();
  // Only tableaux up to VariantenZeilen count, and complete ones are passed to the picture by
  // letter.
  for (int k = 1; k <= std::min(baum_.Anzahl(), zeilen); ++k)
    if (baum_.Tableau(k).Komplett) komplett.push_back(baum_.Tableau(k).Buchstabe);
  // Drawing at the device pixel ratio keeps the picture sharp. The label takes its size in
  // device-independent pixels.
  const QPixmap bild = DABaumBild(plan_, komplett, devicePixelRatioF());
  Image1->setPixmap(bild);
  Image1->setFixedSize(bild.deviceIndependentSize().toSize());
  for (auto& [buchstabe, knopf] : knoepfe_) {
    const QRect ort = plan_.Knopf(buchstabe);
    const int k = baum_.Position(buchstabe);
    // A button shows only when the plan has a box for its letter, the letter's position lies
    // within the rows and that tableau is Bereit.
    knopf->setVisible(!ort.isEmpty() && k >= 1 && k <= zeilen && baum_.Tableau(k).Bereit);
    if (ort.isEmpty()) continue;
    knopf->setGeometry(ort);
    knopf->setToolTip(AusUtf8(DARundenName(daArt, buchstabe)));
  }
}

void TFDA::ButtBClick(char buchstabe) {
  ButtEscClick();
  // Letter 0 keeps the current tableau and part, which Aufruf, TeilZeigen and Neuzeigen rely on.
  if (buchstabe != 0) {
    aktTableau_ = baum_.Position(buchstabe);
    teil_ = 0;
  }
  const TDATableau& t = baum_.Tableau(aktTableau_);
  teile_ = DATeile(t.Gefechte);
  teil_ = std::clamp(teil_, 0, teile_ - 1);
  const TDATeil teil = DATeilVon(t, teil_);
  // A part with more than 8 bouts uses two columns. A part of 12 bouts starting at 17 shows 17–24
  // on the left and 25–28 on the right.
  zweiSpalten_ = teil.Anzahl > 8;
  if (zweiSpalten_) {
    ZeigeGefechte(teil.Erstes, 8, t.Buchstabe, 1);
    ZeigeGefechte(teil.Erstes + 8, teil.Anzahl - 8, t.Buchstabe, 2);
  } else {
    ZeigeGefechte(teil.Erstes, teil.Anzahl, t.Buchstabe, 1);
    // A count of 0 clears and hides the second column.
    ZeigeGefechte(0, 0, t.Buchstabe, 2);
  }
  // The part panel, its buttons and its texts appear only when the tableau has more than one part.
  PanTeile->setVisible(teile_ > 1);
  if (teile_ > 1) {
    for (int i = 0; i < MaxTeile; ++i) {
      TeilKnoepfe[size_t(i)]->setVisible(i < teile_);
      TeilKnoepfe[size_t(i)]->setChecked(i == teil_);
    }
    const int32_t letztes = teil.Erstes + teil.Anzahl - 1;
    LabTeil->setText(QString("Teil %1 von %2, Gefechte %3\u2013%4").arg(teil_ + 1).arg(teile_).arg(teil.Erstes).arg(letztes));
    LabZiel->setText(AusUtf8(DAZielText(DATeilZiele(Z.WettPara.DAArt, t.Buchstabe, teil.Erstes, letztes))));
  }
  HinweisErgaenzen(teile_ > 1 ? " \u00b7 Bild\u2191/\u2193: Teil \u00b7 Alt+\u2190/\u2192: Tableau"
                              : " \u00b7 Alt+\u2190/\u2192: Tableau");
  Anordnen();
}

void TFDA::TeilZeigen(int teil) {
  // Out-of-range or unchanged parts return before the question, so no dialog appears for nothing.
  if (teil < 0 || teil >= teile_ || teil == teil_) return;
  if (!EingabeVerlassen()) return;
  teil_ = teil;
  ButtBClick();
}

void TFDA::TableauBlaettern(int schritt) {
  const int zeilen = baum_.VariantenZeilen();
  // Walks in the given direction, skips tableaux that are not Bereit and stops at the first ready
  // one. Nothing happens if there is none.
  for (int k = aktTableau_ + schritt; k >= 1 && k < zeilen; k += schritt) {
    if (!baum_.Tableau(k).Bereit) continue;
    if (EingabeVerlassen()) ButtBClick(baum_.Tableau(k).Buchstabe);
    return;
  }
}

void TFDA::ZeigeGefechte(int erstes, int anzahl, char buchstabe, int spalte) {
  TFGefechtSpalte* s = spalte == 1 ? Spalte1 : Spalte2;
  // An empty range clears and hides the column.
  if (anzahl <= 0) {
    s->Leeren();
    s->hide();
    return;
  }
  s->Fuellen(erstes, anzahl);
  s->Beschriften(QString(" Tableau %1 ").arg(QChar(buchstabe)));
  s->show();
  Anordnen();
}

void TFDA::Anordnen() {
  // The picture follows the panel's height.
  if (BildPlatz() != planPlatz_ && planDAArt_ != 0) ZeigeButtons();
  const int breite = TFEingabeFeld::Breite;
  const int links = SeitenLinks();
  int oben = SpaltenOben;
  // Spreads equal gaps across the free width. With 900 px and 260 px columns, two columns get gaps
  // of (900-520)/3 = 126; one column is centred at 320.
  const int abstand = zweiSpalten_ ? (links - 2 * breite) / 3 : (links - breite) / 2;
  if (PanTeile->isVisibleTo(this)) {
    // The part panel spans exactly the columns below it.
    const int rechts = zweiSpalten_ ? abstand + 2 * breite + abstand : abstand + breite;
    PanTeile->setGeometry(abstand, oben, rechts - abstand, PanTeile->sizeHint().height());
    // The columns move down below the part panel, with a 6 px gap.
    oben += PanTeile->height() + 6;
  }
  if (zweiSpalten_) {
    Spalte1->move(abstand, oben);
    Spalte2->move(abstand + breite + abstand, oben);
  } else {
    Spalte1->move(abstand, oben);
  }
}

// Both columns always show the tableau that is selected.
int TFDA::TableauVon(const TFGefechtSpalte&) const { return aktTableau_; }

void TFDA::Neuzeigen() {
  ZeigeButtons();
  ButtBClick();
}

void TFDA::ButtHClick() {
  if (!EingabeVerlassen()) return;
  // A failed step is reported only when it carries a message; navigation is requested in any case.
  if (TSchritt schritt = ZumFinale(Z); !schritt && !schritt.Meldung.empty()) Z.Bediener.Meldung(schritt.Meldung);
  Nav.Anfordern(NavAktuell);
}

void TFDA::ButtEingangClick() {
  if (!EingabeVerlassen()) return;
  if (TSchritt schritt = PhaseWechseln(Z, TPhase::AufAb); !schritt) Z.Bediener.Meldung(schritt.Meldung);
  Nav.Anfordern(NavAktuell);
}

void TFDA::ButtRetourClick() {
  // The open entry is cancelled without asking, since the whole DA may be discarded next.
  ButtEscClick();
  if (!Z.Bediener.Bejaht("Der gesamte Direktausscheid wird verworfen.", TBediener::Art::Warnung,
                         TBediener::Knoepfe::OkAbbruch))
    return;
  // If discarding fails, the bracket in memory stays and the view does not navigate.
  if (TSchritt schritt = StufeVerwerfen(Z); !schritt) {
    Z.Bediener.Meldung(schritt.Meldung);
    return;
  }
  BaumVerwerfen();
  Nav.Anfordern(NavAktuell);
}
