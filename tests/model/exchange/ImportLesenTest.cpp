/*
 * These tests check how import files become TImportDaten, a list of rows (Zeilen) and an error
 * text (Fehler). They cover ImportDateiLesen on a path, XmlImportLesen and CsvImportLesen on raw
 * bytes, and Utf16Kodierung. The helpers Datei and Utf16 build the same one-fencer document in
 * several encodings, so the decoded names can be compared. Every refusal test checks two things:
 * Fehler contains the expected wording, and Zeilen stays empty.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "model/exchange/ImportLesen.h"
#include "support/TempOrdner.h"

namespace {

namespace fs = std::filesystem;

// A real competition file from the fixtures folder; the first test and the size check read it
// through ImportDateiLesen.
const fs::path Melun = fs::path(TIRELO_FIXTURES) / "austausch" / "melun_2009.xml";

TEST(XmlImportLesen, TheMelunCompetitionGivesEveryFencerWithHisData) {
  TImportDaten d = ImportDateiLesen(Melun);
  ASSERT_EQ(d.Fehler, "");
  // Both checks use ASSERT so that front() and index 4 below are never read from a short or failed
  // result.
  ASSERT_EQ(d.Zeilen.size(), 157u);
  const TImportZeile& erster = d.Zeilen.front();
  EXPECT_EQ(erster.Name, "ANASTASSIOU");
  EXPECT_EQ(erster.Vorname, "Leo");
  EXPECT_EQ(erster.Nation, "FRA");
  EXPECT_EQ(erster.Verein, "ANTONY");
  EXPECT_EQ(erster.Classement, "141");
  EXPECT_EQ(erster.Lizenz, "280921380396");  // LicenceNat when there is no Licence
  EXPECT_EQ(erster.FIEID, "37");
  EXPECT_EQ(erster.Geburtsdatum, "12.03.1991");
  EXPECT_EQ(erster.Geschlecht, "M");
  EXPECT_EQ(erster.Haendigkeit, "");  // "I" is no hand the exchange format knows
  // The fifth row has a different nation, so the rows are read one by one and do not repeat the
  // first row's values.
  EXPECT_EQ(d.Zeilen[4].Nation, "GER");
}

// The same fencer "Müller" in every encoding a real file comes in.
struct TKodierungsFall {
  // Label printed with each failed expectation, so the case that broke can be identified.
  const char* Name;
  std::string Bytes;
};

// The name is pasted in as raw bytes, so the caller picks its encoding. An empty deklaration gives
// a document with no XML declaration.
std::string Datei(const std::string& deklaration, const std::string& name) {
  return deklaration + "<BaseCompetitionIndividuelle Version=\"3.3\"><Tireurs><Tireur Nom=\"" + name +
         "\" Prenom=\"Hans\" Nation=\"GER\"/></Tireurs><Arbitres/></BaseCompetitionIndividuelle>";
}

// Text as UTF-16 in either byte order, with or without byte-order mark.
std::string Utf16(const std::string& text, bool le, bool bom) {
  // Little-endian marks with FF FE, big-endian with FE FF.
  std::string aus = bom ? (le ? "\xFF\xFE" : "\xFE\xFF") : "";
  for (char c : text) {
    // Each input byte becomes one UTF-16 unit, so the input must be single-byte text. For example,
    // 'M' (4D) gives 4D 00 little-endian and 00 4D big-endian, and FC gives FC 00 or 00 FC.
    const unsigned char b = static_cast<unsigned char>(c);
    // Windows-1252 umlauts are Latin-1 code points: one byte beside a zero byte.
    aus += le ? std::string{char(b), '\0'} : std::string{'\0', char(b)};
  }
  // The result is twice the input length, plus two bytes when a mark is written.
  return aus;
}

// UTF-16 is refused naming it: a table with or without byte-order mark, a
// document without one. A document with its mark is read.
TEST(ImportLesen, Utf16IsRefusedNamingTheEncoding) {
  const std::string xml = Datei("<?xml version=\"1.0\" encoding=\"UTF-16\"?>", "M\xFCller");
  const std::string csv = "Nachname;Vorname;Land\r\nM\xFCller;Hans;GER\r\n";
  for (bool le : {true, false})
    for (bool bom : {true, false}) {
      const std::string art = std::string(le ? "UTF-16LE" : "UTF-16BE") + (bom ? " with" : " without") + " mark";
      std::vector<TImportDaten> gelesen{CsvImportLesen(Utf16(csv, le, bom))};
      // XML is only tested here without a mark, because an XML document with its mark must be
      // read; the next test shows that.
      if (!bom) gelesen.push_back(XmlImportLesen(Utf16(xml, le, bom)));
      for (const TImportDaten& d : gelesen) {
        // The message must name the exact byte order, not just UTF-16.
        EXPECT_NE(d.Fehler.find(le ? "in UTF-16LE kodiert" : "in UTF-16BE kodiert"), std::string::npos)
            << art << ": " << d.Fehler;
        EXPECT_TRUE(d.Zeilen.empty()) << art;
      }
    }
  // Zero bytes alone, without the pattern of UTF-16, are not taken for it.
  EXPECT_EQ(Utf16Kodierung(std::string("Name\nA\0\0\0B\n", 11)), "");
  EXPECT_EQ(Utf16Kodierung("Name;Vorname\n"), "");
}

TEST(XmlImportLesen, EveryEncodingGivesTheSameNames) {
  // Every case must decode to the same UTF-8 name. The undeclared Windows-1252 case holds the lone
  // byte FC, which is not valid UTF-8, yet it must still be read.
  const TKodierungsFall faelle[] = {
      {"UTF-8 declared", Datei("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "M\xC3\xBCller")},
      {"UTF-8 with byte-order mark", "\xEF\xBB\xBF" + Datei("<?xml version=\"1.0\"?>", "M\xC3\xBCller")},
      {"UTF-8 without declaration", Datei("", "M\xC3\xBCller")},
      {"ISO-8859-1", Datei("<?xml version=\"1.0\" encoding=\"iso-8859-1\" ?>", "M\xFCller")},
      {"Windows-1252", Datei("<?xml version=\"1.0\" encoding=\"windows-1252\"?>", "M\xFCller")},
      {"undeclared Windows-1252", Datei("", "M\xFCller")},
      {"UTF-16LE with byte-order mark",
       Utf16(Datei("<?xml version=\"1.0\" encoding=\"UTF-16\"?>", "M\xFCller"), true, true)},
      {"UTF-16BE with byte-order mark",
       Utf16(Datei("<?xml version=\"1.0\" encoding=\"UTF-16\"?>", "M\xFCller"), false, true)},
  };
  for (const auto& f : faelle) {
    TImportDaten d = XmlImportLesen(f.Bytes);
    ASSERT_EQ(d.Fehler, "") << f.Name;
    ASSERT_EQ(d.Zeilen.size(), 1u) << f.Name;
    // Whatever the input encoding, names come out as UTF-8.
    EXPECT_EQ(d.Zeilen[0].Name, "M\xC3\xBCller") << f.Name;
    EXPECT_EQ(d.Zeilen[0].Vorname, "Hans") << f.Name;
  }
}

// The reader must accept several departures from the usual format: a root named without Base, an
// unknown Coaches element, a stray Schiedsrichter inside Tireurs, and a nested Foto inside a
// Tireur.
TEST(XmlImportLesen, DeviationsOfRealFilesAreReadLeniently) {
  // No Version, a Coaches element, unknown attributes, "H" for men and every status code.
  const std::string text =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<CompetitionIndividuelle Arme=\"E\" Sexe=\"H\" Extra=\"1\">\n"
      " <Coaches><Coach Nom=\"X\"/></Coaches>\n"
      " <Tireurs>\n"
      "  <Tireur Nom=\"A\" Sexe=\"H\" Statut=\"A\" Place=\"3\" Lateralite=\"G\"/>\n"
      "  <Tireur Nom=\"B\" Sexe=\"F\" Statut=\"E\"/>\n"
      "  <Tireur Nom=\"C\" Statut=\"F\"><Foto/></Tireur>\n"
      "  <Tireur Nom=\"D\" Statut=\"DNS\"/><Tireur Nom=\"E\" Statut=\"DNF\"/>\n"
      "  <Tireur Nom=\"F\" Statut=\"MED\"/><Tireur Nom=\"G\" Statut=\"EXC\"/>\n"
      "  <Schiedsrichter/>\n"
      " </Tireurs>\n"
      "</CompetitionIndividuelle>\n";
  TImportDaten d = XmlImportLesen(text);
  ASSERT_EQ(d.Fehler, "");
  // There are seven Tireur elements, A to G, and none is dropped for its Statut. Schiedsrichter is
  // not counted.
  ASSERT_EQ(d.Zeilen.size(), 7u);
  // Sexe "H" is stored as "M".
  EXPECT_EQ(d.Zeilen[0].Geschlecht, "M");
  EXPECT_EQ(d.Zeilen[0].Haendigkeit, "G");
  EXPECT_EQ(d.Zeilen[1].Geschlecht, "F");
  EXPECT_EQ(d.Zeilen[6].Name, "G");
  EXPECT_EQ(d.Zeilen[6].Zeile, 7);
}

TEST(XmlImportLesen, BadDocumentsAreRefusedWithTheReason) {
  struct TFall {
    const char* Text;
    const char* Meldung;
  } faelle[] = {
      {"<BaseCompetitionIndividuelle>\n<Tireurs>\n  <Tireur Nom=\"A\">\n</Tireurs>", "(Zeile 4, Spalte "},
      {"<BaseCompetitionIndividuelle><Tireurs><Tireur Nom=A/></Tireurs>", "(Zeile 1, Spalte"},
      {"", "kein Wurzelelement"},
      {"<BaseCompetitionParEquipes><Tireurs/></BaseCompetitionParEquipes>", "BaseCompetitionParEquipes"},
      {"<CompetitionIndividuelle><Arbitres/></CompetitionIndividuelle>", "keine Fechterliste"},
      {"<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><CompetitionIndividuelle/>", "Shift_JIS"},
  };
  for (const auto& f : faelle) {
    TImportDaten d = XmlImportLesen(f.Text);
    EXPECT_NE(d.Fehler.find(f.Meldung), std::string::npos) << f.Text << "\n" << d.Fehler;
    EXPECT_TRUE(d.Zeilen.empty());
  }
}

TEST(XmlImportLesen, EntitiesAndExternalReferencesAreNeverResolved) {
  // Each entity l_i expands to two copies of l_{i-1}. So l30 would be 2^30 copies of "ha", about 2
  // GiB. The one-second limit and the required "Entitäten" message mean declared entities must be
  // refused rather than expanded.
  std::string bombe = "<?xml version=\"1.0\"?>\n<!DOCTYPE b [\n <!ENTITY l0 \"ha\">\n";
  for (int i = 1; i <= 30; ++i)
    bombe +=
        " <!ENTITY l" + std::to_string(i) + " \"&l" + std::to_string(i - 1) + ";&l" + std::to_string(i - 1) + ";\">\n";
  bombe += "]>\n<BaseCompetitionIndividuelle><Tireurs><Tireur Nom=\"&l30;\"/></Tireurs></BaseCompetitionIndividuelle>";
  // An external entity naming a system file must be refused with the same message.
  const std::string extern_ =
      "<?xml version=\"1.0\"?><!DOCTYPE b [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
      "<BaseCompetitionIndividuelle><Tireurs><Tireur Nom=\"&x;\"/></Tireurs></BaseCompetitionIndividuelle>";
  for (const std::string& text : {bombe, extern_}) {
    auto beginn = std::chrono::steady_clock::now();
    TImportDaten d = XmlImportLesen(text);
    EXPECT_LT(std::chrono::steady_clock::now() - beginn, std::chrono::seconds(1));
    EXPECT_NE(d.Fehler.find("Entitäten"), std::string::npos) << d.Fehler;
    EXPECT_TRUE(d.Zeilen.empty());
  }
  // An undeclared reference stays text; a plain DOCTYPE as in real files is fine.
  TImportDaten d = XmlImportLesen(
      "<!DOCTYPE BaseCompetitionIndividuelle><BaseCompetitionIndividuelle><Tireurs><Tireur Nom=\"A&x;\"/>"
      "</Tireurs></BaseCompetitionIndividuelle>");
  ASSERT_EQ(d.Fehler, "");
  // A reference with no declaration is kept literally, and a DOCTYPE without an internal subset is
  // accepted.
  EXPECT_EQ(d.Zeilen[0].Name, "A&x;");
}

TEST(ImportDateiLesen, RefusesOversizedMissingAndUnknownFilesBeforeReading) {
  TTempOrdner ordner;
  const fs::path gross = ordner.Pfad() / "gross.xml";
  std::ofstream(gross).close();
  // Grows the empty file to 50 MiB. The 200 ms limit below shows that the size is refused before
  // any content is read.
  fs::resize_file(gross, 50u * 1024u * 1024u);
  auto beginn = std::chrono::steady_clock::now();
  TImportDaten d = ImportDateiLesen(gross);
  EXPECT_LT(std::chrono::steady_clock::now() - beginn, std::chrono::milliseconds(200));
  EXPECT_NE(d.Fehler.find("zu groß"), std::string::npos) << d.Fehler;

  EXPECT_NE(ImportDateiLesen(ordner.Pfad() / "fehlt.csv").Fehler.find("kann nicht gelesen werden"), std::string::npos);
  // A directory path must produce some error; its wording is not checked.
  EXPECT_NE(ImportDateiLesen(ordner.Pfad()).Fehler, "");
  ordner.Schreiben("liste.txt", "Name\nA\n");
  // The content would be valid CSV, but the .txt extension alone is refused, and the message names
  // the accepted ones.
  EXPECT_NE(ImportDateiLesen(ordner.Pfad() / "liste.txt").Fehler.find(".xml oder .csv"), std::string::npos);
}

TEST(CsvImportLesen, HeadersInGermanOrFieTermsEitherSeparatorAndEncoding) {
  struct TFall {
    const char* Name;
    std::string Bytes;
  } faelle[] = {
      {"German, semicolon, UTF-8 with BOM",
       "\xEF\xBB\xBFName;Vorname;Nation;Verein;RL;Lizenz;Geburtsdatum;Geschlecht\r\n"
       "M\xC3\xBCller;J\xC3\xB6rg;GER;FC Tauber;12;L-1;01.02.2000;M\r\n"},
      {"FIE terms, comma, UTF-8",
       "Nom,Prenom,Nation,Club,Classement,Licence,DateNaissance,Sexe\n"
       "M\xC3\xBCller,J\xC3\xB6rg,GER,FC Tauber,12,L-1,01.02.2000,H\n"},
      {"office spellings, semicolon, Windows-1252",
       "Nachname;Vorname;Land;Verein;Ranglistenplatz;Lizenz-Nr.;Geb.-Datum;Geschlecht\r\n"
       "M\xFCller;J\xF6rg;GER;FC Tauber;12;L-1;01.02.2000;m\r\n"},
      {"office spellings in capitals, comma",
       "NACHNAME,VORNAME,NATION,KLUB,RANGLISTE,LIZENZNUMMER,GEBURTSDATUM,SEXE\n"
       "M\xC3\xBCller,J\xC3\xB6rg,GER,FC Tauber,12,L-1,01.02.2000,M\n"},
      {"Windows-1252, quoted fields, columns in another order",
       "\"Lizenz\";\"Name\";\"Vorname\";\"Verein\";\"Nation\";\"RL\";\"Geburtsdatum\";\"Geschlecht\";\"Bemerkung\"\r\n"
       "\"L-1\";\"M\xFCller\";\"J\xF6rg\";\"FC Tauber\";\"GER\";\"12\";\"01.02.2000\";\"m\";\"x;y\"\r\n"},
  };
  for (const auto& f : faelle) {
    TImportDaten d = CsvImportLesen(f.Bytes);
    ASSERT_EQ(d.Fehler, "") << f.Name;
    ASSERT_EQ(d.Zeilen.size(), 1u) << f.Name;
    const TImportZeile& z = d.Zeilen[0];
    EXPECT_EQ(z.Name, "M\xC3\xBCller") << f.Name;
    EXPECT_EQ(z.Vorname, "J\xC3\xB6rg") << f.Name;
    EXPECT_EQ(z.Nation, "GER") << f.Name;
    EXPECT_EQ(z.Verein, "FC Tauber") << f.Name;
    EXPECT_EQ(z.Classement, "12") << f.Name;
    EXPECT_EQ(z.Lizenz, "L-1") << f.Name;
    EXPECT_EQ(z.Geburtsdatum, "01.02.2000") << f.Name;
    EXPECT_EQ(z.Geschlecht, "M") << f.Name;
    EXPECT_EQ(z.Zeile, 2) << f.Name;
  }
}

TEST(CsvImportLesen, QuotedSeparatorsLineBreaksAndEmptyRows) {
  TImportDaten d =
      CsvImportLesen("Name;Vorname;Verein\n\n\"Van \"\"der\"\" Berg\";\"Anna;Maria\";\"Club\nZwei\"\n;;\nB\n");
  ASSERT_EQ(d.Fehler, "");
  ASSERT_EQ(d.Zeilen.size(), 2u);
  EXPECT_EQ(d.Zeilen[0].Name, "Van \"der\" Berg");
  EXPECT_EQ(d.Zeilen[0].Vorname, "Anna;Maria");
  EXPECT_EQ(d.Zeilen[0].Verein, "Club\nZwei");
  EXPECT_EQ(d.Zeilen[1].Name, "B");
  EXPECT_EQ(d.Zeilen[1].Zeile, 6);
}

TEST(CsvImportLesen, AFileWithoutRecognisableHeaderIsRefusedNamingTheColumns) {
  // The three inputs are data with no header, empty text, and a header missing Name. Each is
  // refused, and the message lists the required columns with their alternative spellings.
  for (const char* text : {"Meier;Hans;GER\nMüller;Jörg;GER\n", "", "Vorname;Nation\nHans;GER\n"}) {
    TImportDaten d = CsvImportLesen(text);
    EXPECT_NE(d.Fehler.find("Name (Nachname, Nom), Vorname (Prenom), Nation (Land)"), std::string::npos) << text;
    EXPECT_TRUE(d.Zeilen.empty());
  }
}

}  // namespace
