/*
 * Sets print documents into PDF files through QPrinter and checks each result by reading it back
 * with the poppler command-line tools. Setzen runs the setter with a fixed print time, asks
 * pdfinfo for the page count and pdftotext for each page's laid-out text. Ausgabe runs those
 * commands, and OhneLigaturen turns ligature glyphs back into letters so that plain substring
 * searches match. The tests build example competitions at successive stages and check several
 * things: each document kind's page count and the frame on every page, clean breaks in a very long
 * list, wrapping of long header lines, the split of a bracket of 256, and an output path that
 * cannot be written.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QPrinter>
#include <cstdio>
#include <functional>
#include <memory>

#include "model/print/DruckAuswahl.h"
#include "model/elimination/DABaum.h"
#include "model/print/DruckDokument.h"
#include "support/DruckBeispiel.h"
#include "support/StillerBediener.h"
#include "support/TempOrdner.h"
#include "ui/print/QtDruckSatz.h"

namespace {

// Collects everything the shell command writes to stdout. The unique_ptr with pclose as its
// deleter closes the pipe on every return. If popen fails the text stays empty, so Setzen then
// finds no pages and Woerter finds no words.
std::string Ausgabe(const std::string& befehl) {
  std::string text;
  std::unique_ptr<FILE, int (*)(FILE*)> rohr(popen(befehl.c_str(), "r"), pclose);
  if (!rohr) return text;
  char puffer[4096];
  while (size_t n = fread(puffer, 1, sizeof puffer, rohr.get())) text.append(puffer, n);
  return text;
}

// The PDF holds "ff", "fi", "fl", "ffi" and "ffl" as ligature glyphs.
std::string OhneLigaturen(std::string text) {
  // Replaces each ligature everywhere, left to right. Searching again from p rather than p + 1
  // cannot loop, because the replacement letters never contain a ligature. For example, "o" +
  // U+FB03 + "ce" becomes "office".
  for (auto [ligatur, buchstaben] : {std::pair{"\uFB00", "ff"}, std::pair{"\uFB01", "fi"}, std::pair{"\uFB02", "fl"},
                                     std::pair{"\uFB03", "ffi"}, std::pair{"\uFB04", "ffl"}})
    for (size_t p = text.find(ligatur); p != std::string::npos; p = text.find(ligatur, p))
      text.replace(p, std::string_view(ligatur).size(), buchstaben);
  return text;
}

// A document set into a PDF file, and what poppler reads back from it.
struct TPdf {
  int Gesetzt = 0;                 // pages the setter reports
  int Seiten = 0;                  // pages in the file
  std::vector<std::string> Texte;  // text of each page, lines as laid out
};

// DruckerEinrichten runs before DokumentSetzen so the setter works on the configured printer. The
// print time is passed in fixed, which lets the footer text be matched literally. The file name is
// quoted for the shell, so paths with spaces reach pdfinfo and pdftotext whole.
TPdf Setzen(const TDruckDokument& d, const std::filesystem::path& datei) {
  QPrinter drucker(QPrinter::HighResolution);
  drucker.setOutputFormat(QPrinter::PdfFormat);
  drucker.setOutputFileName(QString::fromStdString(datei.string()));
  DruckerEinrichten(drucker);
  TPdf pdf;
  pdf.Gesetzt = DokumentSetzen(d, drucker, QDateTime(QDate(2025, 3, 14), QTime(9, 5)));
  std::string info = Ausgabe("pdfinfo '" + datei.string() + "'");
  size_t p = info.find("Pages:");
  // The offset 6 skips the "Pages:" label, and stoi skips the spaces after it. If the label is
  // missing, Seiten stays 0 and no page text is read.
  if (p != std::string::npos) pdf.Seiten = std::stoi(info.substr(p + 6));
  // Reads one page per call, since -f and -l are equal, so each page's text lands in its own
  // entry. -layout keeps the cells of a table row on one line, which the row checks below depend
  // on.
  for (int s = 1; s <= pdf.Seiten; ++s)
    pdf.Texte.push_back(OhneLigaturen(Ausgabe("pdftotext -layout -f " + std::to_string(s) + " -l " + std::to_string(s) +
                                              " '" + datei.string() + "' -")));
  return pdf;
}

// One document to render: how to build it from an example, the number of pages it must have, and
// texts that must appear on some page of it.
struct TFall {
  const char* Name;
  std::function<TDruckDokument(TDruckBeispiel&)> Bauen;
  int Seiten;
  std::vector<std::string> Texte;  // somewhere in the document
};

TEST(DruckSatz, EveryDocumentRendersOnA4WithItsFrameOnEveryPage) {
  TTempOrdner ausgabe;
  // Three examples at successive stages: fresh, after the pass is fenced, and after the direct
  // elimination as well. Each document is built from the stage that holds its data.
  TDruckBeispiel frisch;
  TDruckBeispiel gefochten;
  gefochten.DurchgangFechten();
  TDruckBeispiel beendet;
  beendet.DurchgangFechten();
  beendet.DAFechten();
  // Turns a document kind and an optional number into a builder, so one list can hold cases over
  // different examples. Every case passes the same title.
  auto auftrag = [](TDokument art, int nummer = 0) {
    return [=](TDruckBeispiel& b) { return DokumentErstellen(b.Z, &b.Baum, "Meldeliste", {art, nummer}); };
  };
  const std::vector<std::pair<TDruckBeispiel*, TFall>> faelle = {
      {&frisch, {"Meldeliste", auftrag(TDokument::Teilnehmerliste), 1, {"Schmidt, Jörg <b>", "12 Teilnehmer"}}},
      {&frisch, {"Poolblatt", auftrag(TDokument::Poolblatt, 1), 1, {"MÜLLER, Hans", "Gefechtsfolge", "Unterschrift"}}},
      {&gefochten, {"Rangliste", auftrag(TDokument::Rangliste), 1, {"Platz", "Index", "Petit, Marc", "0,833"}}},
      {&gefochten, {"Durchgang", auftrag(TDokument::Durchgang), 1, {"Runde 2", "V5", "Rangliste 1.Durchgang"}}},
      {&beendet, {"Gefechtszettel", auftrag(TDokument::AlleZettel, 1), 2, {"Gefecht Nr. 8", "kampflos"}}},
      {&beendet, {"Finale", auftrag(TDokument::Finale), 1, {"Viertelfinale", "Gefecht um Platz 3", "Plätze 1 bis 8"}}},
      {&beendet, {"Ergebnisliste", auftrag(TDokument::Ergebnisliste), 1, {"Gruber, Sepp", "Runde der letzten 16"}}},
      {&beendet, {"Urkunden", auftrag(TDokument::Urkunden), 8, {"URKUNDE", "Hans Müller", "8. Platz"}}},
  };
  for (const auto& [beispiel, fall] : faelle) {
    SCOPED_TRACE(fall.Name);
    TDruckDokument d = fall.Bauen(*beispiel);
    // A non-empty Hinweis means the document could not be built. ASSERT leaves the whole test
    // here, not just this case.
    ASSERT_TRUE(d.Hinweis.empty()) << d.Hinweis;
    TPdf pdf = Setzen(d, ausgabe.Pfad() / (std::string(fall.Name) + ".pdf"));
    EXPECT_EQ(pdf.Gesetzt, fall.Seiten);
    ASSERT_EQ(pdf.Seiten, fall.Seiten);
    // Gathers every page, so a case's own texts may stand on any page.
    std::string alles;
    for (int s = 0; s < pdf.Seiten; ++s) {
      const std::string& text = pdf.Texte[size_t(s)];
      alles += text;
      // A certificate is handed out as it is: nothing but the certificate on its page.
      if (d.OhneRahmen) {
        // A frameless page must carry neither the footer's print note and page number nor the
        // document title.
        for (std::string teil : {"gedruckt am", "Seite ", "Urkunden"})
          EXPECT_EQ(text.find(teil), std::string::npos) << "Seite " << s + 1 << ": " << teil;
        continue;
      }
      for (std::string teil : {"Großer Preis von Tauberbischofsheim", "Tauberbischofsheim, 14.03.2025",
                               "Herrendegen Einzel", "Degen", "gedruckt am 14.03.2025 um 09:05 Uhr"})
        EXPECT_NE(text.find(teil), std::string::npos) << "Seite " << s + 1 << ": " << teil;
      // On page 2 of 2, for example, the page must read "Seite 2 von 2".
      std::string seite = "Seite " + std::to_string(s + 1) + " von " + std::to_string(pdf.Seiten);
      EXPECT_NE(text.find(seite), std::string::npos) << seite;
    }
    for (const std::string& teil : fall.Texte) EXPECT_NE(alles.find(teil), std::string::npos) << teil;
  }
}

TEST(DruckSatz, ALongParticipantListBreaksBetweenRowsAndRepeatsItsHead) {
  TDruckBeispiel b;
  // Replaces the example's participants with 999 generated ones. Zero-padded names such as
  // Name0007 sort in order, and a search for the name with its comma cannot match a longer name.
  b.Z.TeilnListe.clear();
  for (int i = 1; i <= 999; ++i) {
    auto t = std::make_unique<TTeiln>();
    char nummer[8];
    std::snprintf(nummer, sizeof nummer, "%04d", i);
    t->ID = std::to_string(i);
    t->SNR = i;
    t->Name = std::string("Name") + nummer;
    t->Vorname = "Vorname";
    t->Nation = std::to_string(1 + i % 3);
    // Nation and club cycle through 1, 2 and 3 by i % 3, and the row check below expects a club
    // name for each remainder.
    t->Verein = std::to_string(1 + i % 3);
    t->Anwesend = 1;
    b.Z.TeilnListe.push_back(std::move(t));
  }
  TTempOrdner ausgabe;
  TPdf pdf = Setzen(DokumentErstellen(b.Z, nullptr, "Teilnehmerliste", {TDokument::Teilnehmerliste}),
                    ausgabe.Pfad() / "liste.pdf");
  // More than 15 pages, so many page breaks get checked.
  ASSERT_GT(pdf.Seiten, 15);
  EXPECT_EQ(pdf.Gesetzt, pdf.Seiten);
  int naechste = 1;
  int zeilenErsteSeite = 0;
  for (int s = 0; s < pdf.Seiten; ++s) {
    const std::string& text = pdf.Texte[size_t(s)];
    EXPECT_NE(text.find("Pos"), std::string::npos) << "head on page " << s + 1;
    int zeilen = 0;
    size_t ab = 0;
    // Each row comes whole on one line: position, start number, name and club together.
    for (;; ++naechste, ++zeilen) {
      char name[16];
      std::snprintf(name, sizeof name, "Name%04d,", naechste);
      size_t p = text.find(name, ab);
      if (p == std::string::npos) break;
      // Cuts out the line holding the name. On the first line rfind gives npos, and npos + 1 wraps
      // to 0.
      size_t anfang = text.rfind('\n', p) + 1;
      std::string zeile = text.substr(anfang, text.find('\n', p) - anfang);
      EXPECT_NE(zeile.find(std::to_string(naechste)), std::string::npos) << zeile;
      EXPECT_NE(zeile.find(naechste % 3 == 0   ? "Tauberbischofsheim"
                           : naechste % 3 == 1 ? "Cercle"
                                               : "Wien"),
                std::string::npos)
          << zeile;
      // Searching on from the last match demands the rows in order within the page.
      ab = p;
    }
    if (s == 0) zeilenErsteSeite = zeilen;
    // Rows are all of one height, so every page but the last holds as many.
    if (s + 1 < pdf.Seiten) {
      EXPECT_EQ(zeilen, zeilenErsteSeite) << "Seite " << s + 1;
    }
  }
  EXPECT_EQ(naechste, 1000) << "every row once, in order";
  ASSERT_GT(zeilenErsteSeite, 0);
  // The page count must be 999 divided by the rows of a full page, rounded up. For example, 60
  // rows per page gives (999 + 59) / 60 = 17 pages.
  EXPECT_EQ(pdf.Seiten, (999 + zeilenErsteSeite - 1) / zeilenErsteSeite);
  EXPECT_NE(pdf.Texte.back().find("999 Teilnehmer, davon 999 anwesend"), std::string::npos);
}

// A word of a PDF page and its box, as poppler reads them.
struct TWort {
  // Y grows down the page, so a greater Y0 means a lower line, which the wrap checks rely on.
  std::string Text;
  double X0, Y0, X1, Y1;
};

// Scans pdftotext's -bbox HTML of page 1 for word elements. A word whose four coordinates do not
// parse is skipped. Its text is what lies between the tag's '>' and "</word>", with ligatures
// resolved so that whole words compare equal.
std::vector<TWort> Woerter(const std::filesystem::path& datei) {
  std::vector<TWort> woerter;
  std::string html = Ausgabe("pdftotext -bbox -f 1 -l 1 '" + datei.string() + "' -");
  for (size_t p = html.find("<word "); p != std::string::npos; p = html.find("<word ", p + 1)) {
    TWort w{};
    if (std::sscanf(html.c_str() + p, "<word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\">", &w.X0, &w.Y0,
                    &w.X1, &w.Y1) != 4)
      continue;
    size_t anfang = html.find('>', p) + 1;
    w.Text = OhneLigaturen(html.substr(anfang, html.find("</word>", anfang) - anfang));
    woerter.push_back(w);
  }
  return woerter;
}

TEST(DruckSatz, ALongHeaderLineAndCompetitionNameWrapWholeAndPushTheBodyDown) {
  TDruckBeispiel b;
  TDruckDokument d = DokumentErstellen(b.Z, nullptr, "Meldeliste", {TDokument::Teilnehmerliste});
  const std::string kopf = "Offene Baden-Württembergische Meisterschaften der Aktiven und Junioren im Degen 2025";
  const std::string wettbewerb = "Herrendegen Einzel DA 32 mit Hoffnungslauf und Gefecht um Platz drei";
  // Turnier[0] is the first header line. Both texts are long enough that the test expects each to
  // wrap.
  d.Turnier[0] = kopf;
  d.Wettbewerb = wettbewerb;
  TTempOrdner ausgabe;
  TPdf pdf = Setzen(d, ausgabe.Pfad() / "lang.pdf");
  ASSERT_EQ(pdf.Seiten, 1);

  // In the order drawn, with the lines joined, both texts come whole.
  std::string text;
  bool luecke = false;
  // -raw gives the text in drawing order. Runs of spaces, newlines and form feeds collapse into
  // one space, so a text wrapped over two lines still matches whole.
  for (char c : OhneLigaturen(Ausgabe("pdftotext -raw '" + (ausgabe.Pfad() / "lang.pdf").string() + "' -"))) {
    const bool leer = c == ' ' || c == '\n' || c == '\f';
    if (!leer && luecke && !text.empty()) text += ' ';
    luecke = leer;
    if (!leer) text += c;
  }
  EXPECT_NE(text.find(kopf), std::string::npos) << text;
  EXPECT_NE(text.find(wettbewerb), std::string::npos) << text;

  const std::vector<TWort> woerter = Woerter(ausgabe.Pfad() / "lang.pdf");
  // Gives the top of the first word with that exact text, or 0 with a recorded failure if no word
  // has it.
  auto zeile = [&](const std::string& wort) {
    for (const TWort& w : woerter)
      if (w.Text == wort) return w.Y0;
    ADD_FAILURE() << wort << " not on the page";
    return 0.0;
  };
  // Each text wraps onto a second line, and the body starts below them all.
  EXPECT_GT(zeile("2025"), zeile("Offene"));
  EXPECT_GT(zeile("drei"), zeile("Herrendegen"));
  EXPECT_GT(zeile("Pos"), zeile("2025"));
  EXPECT_GT(zeile("Pos"), zeile("drei"));
  // Nothing is drawn over anything else.
  for (size_t i = 0; i < woerter.size(); ++i)
    for (size_t j = i + 1; j < woerter.size(); ++j) {
      const TWort &a = woerter[i], &c = woerter[j];
      // The overlap of two boxes in width and height. Only an overlap above 0.5 in both directions
      // counts as drawing over, so boxes that merely touch pass.
      const double breit = std::min(a.X1, c.X1) - std::max(a.X0, c.X0);
      const double hoch = std::min(a.Y1, c.Y1) - std::max(a.Y0, c.Y0);
      EXPECT_FALSE(breit > 0.5 && hoch > 0.5) << a.Text << " over " << c.Text;
    }
}

// The first table of a bracket of 256, fenced, with long names and clubs:
// each part of sixteen bouts fits its A4 page, title and foot included.
TEST(DruckSatz, EachPartOfTheTableOf256FitsItsPage) {
  TTempOrdner ordner;
  TStillerBediener bediener;
  ordner.Schreiben("Nationen.txt", "1=GER,Deutschland\r\n");
  ordner.Schreiben("Vereine.txt", "1=Turn- und Sportgemeinschaft Bad Cannstatt e.V.\r\n");
  ordner.Schreiben("Turnier/Turnier.txt", "Name1=Deutsche Meisterschaften\r\nOrt=Bonn\r\n");
  ordner.Schreiben("Turnier/Wettbewerb1/Wettbewerb.txt",
                   "Status=117\r\nName3=Herrendegen Einzel\r\nARunden=1\r\nDirektA=5\r\nTiDA=15\r\n");
  std::string da;
  // Each line pairs entry n with 257 − n: 1 with 256, and so on up to 128 with 129, so all 128
  // first-round bouts are present.
  for (int n = 1; n <= 128; ++n)
    da += std::to_string(n) + "=" + std::to_string(n) + "|" + std::to_string(257 - n) + "|V15|D14|\r\n";
  ordner.Schreiben("Turnier/Wettbewerb1/DA.txt", da);
  TZustand z(ordner.Pfad(), bediener);
  z.NationenLaden();
  z.VereineLaden();
  z.TurnierOeffnen("Turnier");
  z.WettbewerbOeffnen(1);
  for (int i = 1; i <= 256; ++i) {
    auto t = std::make_unique<TTeiln>();
    t->ID = std::to_string(i);
    t->Name = "Leutheusser-Schnarrenberger";
    t->Vorname = "Karl-Theodor";
    t->Nation = "1";
    t->Verein = "1";
    z.TeilnListe.push_back(std::move(t));
  }
  TDABaum baum(z);
  ASSERT_TRUE(baum.DALaden());
  // One ranking list, holding places 1 to 256 in ID order.
  z.TableauListe.assign(1, {});
  for (int i = 1; i <= 256; ++i) {
    TPoolEintrag e;
    e.ID = std::to_string(i);
    e.Platz = i;
    z.TableauListe[0].push_back(e);
  }
  const TDruckDokument d = DokumentErstellen(z, &baum, "Tableau", {TDokument::DATableau, 1});
  ASSERT_TRUE(d.Hinweis.empty()) << d.Hinweis;
  TPdf pdf = Setzen(d, ordner.Pfad() / "tableau.pdf");
  EXPECT_EQ(pdf.Gesetzt, 8);
  ASSERT_EQ(pdf.Seiten, 8);
  for (int s = 1; s <= 8; ++s) {
    const std::string& text = pdf.Texte[size_t(s - 1)];
    // Page s holds bouts 16(s − 1) + 1 to 16s, and their winners go on to bouts from 129 + 8(s −
    // 1). Page 3, for example, shows bouts 33–48 feeding bouts 145–152.
    const int erstes = 16 * (s - 1) + 1, weiter = 129 + 8 * (s - 1);
    for (const std::string& teil :
         {"Runde der letzten 256, Teil " + std::to_string(s) + " von 8",
          "Gefechte " + std::to_string(erstes) + "–" + std::to_string(erstes + 15),
          "Die Sieger fechten in der Runde der letzten 128, Gefechte " + std::to_string(weiter) + "–" +
              std::to_string(weiter + 7),
          std::string("Plätze 129–256"), "Seite " + std::to_string(s) + " von 8"})
      EXPECT_NE(text.find(teil), std::string::npos) << "Seite " << s << ": " << teil << "\n" << text;
  }
}

TEST(DruckSatz, ADeviceThatCannotBePaintedOnGivesNoPages) {
  TDruckBeispiel b;
  QPrinter drucker(QPrinter::HighResolution);
  drucker.setOutputFormat(QPrinter::PdfFormat);
  // The output lies in a subfolder "fehlt" that this test never creates, and the setter is
  // expected to report 0 pages for it.
  drucker.setOutputFileName(QString::fromStdString((b.Ordner.Pfad() / "fehlt" / "liste.pdf").string()));
  EXPECT_EQ(DokumentSetzen(DokumentErstellen(b.Z, nullptr, "Meldeliste", {TDokument::Teilnehmerliste}), drucker,
                           QDateTime::currentDateTime()),
            0);
}

}  // namespace
