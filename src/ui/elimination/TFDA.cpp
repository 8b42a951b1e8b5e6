#include "ui/elimination/TFDA.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/ablauf/Direktausscheid.h"
#include "model/ablauf/Durchgang.h"
#include "model/ablauf/Verwerfen.h"
#include "model/state/Bediener.h"
#include "model/state/Druckdienst.h"
#include "model/state/Navigation.h"
#include "model/state/Zustand.h"
#include "ui/common/QtBausteine.h"
#include "ui/common/QtText.h"
#include "ui/elimination/QtBaumBild.h"
#include "ui/elimination/TFEingabeFeld.h"
#include "ui/elimination/TFGefechtSpalte.h"

namespace {

constexpr int SpaltenOben = 44;
constexpr int BildHoehe = 264;

}  // namespace

TFDA::TFDA(TZustand& zustand, TNavigation& navigation, TDruckdienst& druck, TDABaum& baum, QWidget* eltern)
    : TFBaumSicht(zustand, navigation, druck, baum, "Direktausscheid", TDASicht::DA, eltern) {
  Image1 = new QLabel(PanButt);
  Image1->setObjectName("Image1");
  Image1->move(7, 0);
  for (char buchstabe = 'A'; buchstabe <= 'H'; ++buchstabe) {
    const bool finale = buchstabe == 'H';
    QPushButton* knopf = ::Knopf(finale ? QString("FINALE") : QString("Tableau ") + buchstabe,
                                 finale ? "ButtH" : qPrintable(QString("Butt") + buchstabe), PanButt);
    knopf->setGeometry(42, DAKnopfOben(buchstabe), 75, 17);
    QFont schrift = knopf->font();
    schrift.setPixelSize(11);
    schrift.setBold(finale);
    knopf->setFont(schrift);
    knopf->setProperty("tag", buchstabe - 'A');
    knopf->hide();
    if (finale)
      connect(knopf, &QPushButton::clicked, this, &TFDA::ButtHClick);
    else
      connect(knopf, &QPushButton::clicked, this, [this, buchstabe] {
        if (EingabeVerlassen()) ButtBClick(buchstabe);
      });
    knoepfe_[size_t(buchstabe - 'A')] = knopf;
  }
  auto* seite = new QVBoxLayout(PanButt);
  seite->addSpacing(BildHoehe + 8);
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

  Spalte1 = SpalteAnlegen(DASpaltenMasse, 1);
  Spalte2 = SpalteAnlegen(DASpaltenMasse, 2);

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

void TFDA::Aufruf() {
  ButtEscClick();
  // A bracket that cannot be read leaves the view empty but usable.
  const bool geladen = baum_.DALaden();
  Z.DurchPara.AnzStarter = geladen && Z.AktTableau >= 0 && size_t(Z.AktTableau) < Z.TableauListe.size()
                               ? int(Z.TableauListe[size_t(Z.AktTableau)].size())
                               : 0;
  SeitenTitelZeigen(AusAnsi(Z.WettPara.Systemtext));
  for (int k = 1; k <= baum_.Anzahl(); ++k)
    if (!baum_.TableauBereit(k)) baum_.TableauLeeren(k);
  for (QPushButton* knopf : knoepfe_) knopf->hide();
  ZeigeButtons();
  aktTableau_ = 1;
  ButtBClick();
  KopfZeigen();
}

void TFDA::ZeigeButtons() {
  std::vector<char> komplett;
  for (int k = 1; k <= std::min(baum_.Anzahl(), 8); ++k)
    if (baum_.Tableau(k).Komplett) komplett.push_back(baum_.Tableau(k).Buchstabe);
  const QPixmap bild = DABaumBild(Z.WettPara.DAArt, komplett, devicePixelRatioF());
  Image1->setPixmap(bild);
  Image1->resize(bild.deviceIndependentSize().toSize());
  for (int k = 1; k <= std::min(baum_.Anzahl(), 8); ++k) {
    const char buchstabe = baum_.Tableau(k).Buchstabe;
    if (buchstabe >= 'A' && buchstabe <= 'H') Knopf(buchstabe)->setVisible(baum_.Tableau(k).Bereit);
  }
}

void TFDA::ButtBClick(char buchstabe) {
  ButtEscClick();
  if (buchstabe != 0) aktTableau_ = baum_.Position(buchstabe);
  const TDATableau& t = baum_.Tableau(aktTableau_);
  zweiSpalten_ = t.Gefechte > 8;
  if (zweiSpalten_) {
    ZeigeGefechte(t.ErstesGefecht, 8, t.Buchstabe, 1);
    ZeigeGefechte(t.ErstesGefecht + 8, t.Gefechte - 8, t.Buchstabe, 2);
  } else {
    ZeigeGefechte(t.ErstesGefecht, t.Gefechte, t.Buchstabe, 1);
    ZeigeGefechte(0, 0, t.Buchstabe, 2);
  }
}

void TFDA::ZeigeGefechte(int erstes, int anzahl, char buchstabe, int spalte) {
  TFGefechtSpalte* s = spalte == 1 ? Spalte1 : Spalte2;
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
  const int breite = TFEingabeFeld::Breite;
  const int links = SeitenLinks();
  if (zweiSpalten_) {
    const int abstand = (links - 2 * breite) / 3;
    Spalte1->move(abstand, SpaltenOben);
    Spalte2->move(abstand + breite + abstand, SpaltenOben);
  } else {
    Spalte1->move((links - breite) / 2, SpaltenOben);
  }
}

int TFDA::TableauVon(const TFGefechtSpalte&) const { return aktTableau_; }

void TFDA::Neuzeigen() {
  ZeigeButtons();
  ButtBClick();
}

void TFDA::ButtHClick() {
  if (!EingabeVerlassen()) return;
  if (TSchritt schritt = ZumFinale(Z); !schritt && !schritt.Meldung.empty()) Z.Bediener.Meldung(schritt.Meldung);
  Nav.Anfordern(NavAktuell);
}

void TFDA::ButtEingangClick() {
  if (!EingabeVerlassen()) return;
  if (TSchritt schritt = PhaseWechseln(Z, TPhase::AufAb); !schritt) Z.Bediener.Meldung(schritt.Meldung);
  Nav.Anfordern(NavAktuell);
}

void TFDA::ButtRetourClick() {
  ButtEscClick();
  if (!Z.Bediener.Bejaht("Der gesamte Direktausscheid wird verworfen.", TBediener::Art::Warnung,
                         TBediener::Knoepfe::OkAbbruch))
    return;
  if (TSchritt schritt = StufeVerwerfen(Z); !schritt) {
    Z.Bediener.Meldung(schritt.Meldung);
    return;
  }
  BaumVerwerfen();
  Nav.Anfordern(NavAktuell);
}
