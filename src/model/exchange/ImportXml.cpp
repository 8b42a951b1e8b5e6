/*
 * Reads an entry list in XML into TImportData rows, refusing the whole file with one German
 * message when anything is wrong. XmlImportLesen settles the encoding first: UTF-16 only with a
 * byte-order mark, otherwise UTF-8, or Windows-1252 converted to UTF-8 and parsed again. It then
 * checks the parse result, the document type, the root element and "Tireurs" in that order, and
 * stops at the first failure. Each "Tireur" becomes one row through ZeileVon, which trims the
 * attributes it uses and ignores every other attribute.
 */
#include <pugixml.hpp>

#include "model/exchange/ImportLesen.h"
#include "model/exchange/Umschrift.h"
#include "model/state/Ansi.h"
#include "model/state/Texte.h"

namespace {

// Turns a pugixml parse status into the German phrase shown after the position; statuses not
// listed, such as I/O or internal errors, all read "unlesbarer Inhalt".
const char* FehlerBeschreibung(pugi::xml_parse_status status) {
  switch (status) {
    case pugi::status_bad_pi:
      return "fehlerhafte Verarbeitungsanweisung";
    case pugi::status_bad_comment:
      return "fehlerhafter Kommentar";
    case pugi::status_bad_cdata:
      return "fehlerhafter CDATA-Abschnitt";
    case pugi::status_bad_doctype:
      return "fehlerhafte DOCTYPE-Angabe";
    case pugi::status_bad_pcdata:
      return "fehlerhafter Text";
    case pugi::status_bad_start_element:
      return "fehlerhaftes Start-Tag";
    case pugi::status_bad_attribute:
      return "fehlerhaftes Attribut";
    case pugi::status_bad_end_element:
      return "fehlerhaftes End-Tag";
    case pugi::status_end_element_mismatch:
      return "End-Tag passt nicht zum Start-Tag";
    case pugi::status_no_document_element:
      return "kein Wurzelelement";
    case pugi::status_out_of_memory:
      return "zu wenig Speicher";
    default:
      return "unlesbarer Inhalt";
  }
}

// Line and column (in characters) of a byte offset into UTF-8 text.
std::string Stelle(std::string_view text, size_t offset) {
  // pugixml reports the offset in bytes, and for some errors it can lie at the end of the buffer,
  // so it is clamped rather than read past.
  if (offset > text.size()) offset = text.size();
  size_t zeile = 1, spalte = 1;
  for (size_t i = 0; i < offset; ++i) {
    if (text[i] == '\n') {
      ++zeile;
      spalte = 1;
    } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      ++spalte;
    }
  }
  return "Zeile " + std::to_string(zeile) + ", Spalte " + std::to_string(spalte);
}

bool MitBom(std::string_view bytes, std::string_view bom) { return bytes.substr(0, bom.size()) == bom; }

enum class TKodierung { Utf8, Ansi, Unbekannt };

TKodierung KodierungVon(std::string_view name) {
  // The declared name is compared upper-cased. An empty name, meaning no declaration or no
  // encoding attribute, counts as UTF-8.
  std::string n = GrossAscii(name);
  if (n.empty() || n == "UTF-8" || n == "UTF8") return TKodierung::Utf8;
  // Files declared Latin-1 are in practice written by Windows programs; the
  // two agree on every printable character of Latin-1.
  for (const char* ansi : {"ISO-8859-1", "ISO8859-1", "LATIN1", "LATIN-1", "WINDOWS-1252", "CP1252", "ISO-8859-15"})
    if (n == ansi) return TKodierung::Ansi;
  return TKodierung::Unbekannt;
}

std::string Attribut(const pugi::xml_node& knoten, const char* name) {
  std::string wert = knoten.attribute(name).value();
  // Trim blanks and controls around the value; the files pad freely.
  size_t anfang = wert.find_first_not_of(" \t\r\n");
  // A value made only of blanks, or an absent attribute, gives an empty text.
  if (anfang == std::string::npos) return {};
  size_t ende = wert.find_last_not_of(" \t\r\n");
  // For example, "  FRA \n" becomes "FRA".
  return wert.substr(anfang, ende - anfang + 1);
}

TImportZeile ZeileVon(const pugi::xml_node& tireur, int nr) {
  TImportZeile z;
  z.Zeile = nr;
  z.Name = Attribut(tireur, "Nom");
  z.Vorname = Attribut(tireur, "Prenom");
  z.Nation = Attribut(tireur, "Nation");
  z.Verein = Attribut(tireur, "Club");
  z.Classement = Attribut(tireur, "Classement");
  z.Lizenz = Attribut(tireur, "Licence");
  // "LicenceNat" is read only when "Licence" is missing or blank.
  if (z.Lizenz.empty()) z.Lizenz = Attribut(tireur, "LicenceNat");
  z.FIEID = Attribut(tireur, "ID");
  z.Geburtsdatum = Attribut(tireur, "DateNaissance");
  // Unknown "Sexe" texts are noted in Verworfen by GeschlechtUebernehmen. Unknown "Lateralite"
  // values below are left empty without a note.
  GeschlechtUebernehmen(z, Attribut(tireur, "Sexe"));
  std::string hand = GrossAscii(Attribut(tireur, "Lateralite"));
  if (hand == "G" || hand == "D") z.Haendigkeit = hand;
  return z;
}

// The declaration node is kept so that its encoding attribute can be read. The doctype node is
// kept so that its text can be checked for entity declarations.
constexpr unsigned int ParseArt = pugi::parse_default | pugi::parse_declaration | pugi::parse_doctype;

}  // namespace

TImportDaten XmlImportLesen(std::string_view bytes) {
  TImportDaten daten;
  // With its byte-order mark UTF-16 is read as the mark says. Without one the
  // parser would take it for broken UTF-8; it is refused naming the encoding,
  // so the operator knows what to save the file as.
  const bool utf16 = MitBom(bytes, "\xFE\xFF") || MitBom(bytes, "\xFF\xFE");
  // UTF-16 without a mark is refused before parsing, because read as UTF-8 it would only give a
  // misleading syntax error.
  if (std::string kodierung = Utf16Kodierung(bytes); !utf16 && !kodierung.empty()) {
    daten.Fehler = "Die XML-Datei ist in " + kodierung +
                   " kodiert; gelesen werden UTF-8, ISO-8859-1 und Windows-1252. Bitte die Datei in UTF-8 "
                   "speichern und erneut importieren.";
    return daten;
  }
  const bool utf8Bom = MitBom(bytes, "\xEF\xBB\xBF");
  pugi::xml_document doc;
  pugi::xml_parse_result ergebnis =
      doc.load_buffer(bytes.data(), bytes.size(), ParseArt, utf16 ? pugi::encoding_auto : pugi::encoding_utf8);
  // Parsed as UTF-8 first; a file in Windows-1252 is converted and read again,
  // so that positions in messages count its characters.
  std::string umgewandelt;
  std::string_view gelesen = bytes;
  // A UTF-8 byte-order mark settles the encoding, so the declaration is read only for files
  // without any mark.
  if (!utf16 && !utf8Bom) {
    std::string deklariert = doc.child("xml").attribute("encoding").value();
    TKodierung kodierung = ergebnis ? KodierungVon(deklariert) : TKodierung::Utf8;
    if (kodierung == TKodierung::Unbekannt) {
      daten.Fehler = "Die XML-Datei ist in der Kodierung „" + deklariert +
                     "“ geschrieben; gelesen werden UTF-8, ISO-8859-1 und Windows-1252.";
      return daten;
    }
    // A file declared UTF-8 whose bytes are not valid UTF-8 is also taken as Windows-1252. For
    // example, an undeclared lone byte 0xE9 fails IstUtf8 and leads to the conversion.
    if (kodierung == TKodierung::Ansi || !IstUtf8(bytes)) {
      umgewandelt = AnsiNachUtf8(bytes);
      // Error positions then refer to the converted text, so gelesen must follow it.
      gelesen = umgewandelt;
      ergebnis = doc.load_buffer(umgewandelt.data(), umgewandelt.size(), ParseArt, pugi::encoding_utf8);
    }
  }
  if (!ergebnis) {
    daten.Fehler = "Die XML-Datei ist fehlerhaft (" + Stelle(gelesen, size_t(ergebnis.offset)) +
                   "): " + FehlerBeschreibung(ergebnis.status) + ". Es wurde nichts importiert.";
    return daten;
  }
  // This check runs only after a successful parse. Any doctype whose text contains "<!ENTITY"
  // refuses the file, even if the entities are never used.
  for (pugi::xml_node knoten : doc.children())
    if (knoten.type() == pugi::node_doctype && std::string_view(knoten.value()).find("<!ENTITY") != std::string::npos) {
      daten.Fehler = "Die XML-Datei deklariert eigene Entitäten; solche Dateien werden nicht gelesen.";
      return daten;
    }
  pugi::xml_node wurzel = doc.document_element();
  std::string_view name = wurzel.name();
  if (name != "BaseCompetitionIndividuelle" && name != "CompetitionIndividuelle") {
    daten.Fehler =
        "Die XML-Datei enthält keine Meldeliste eines Einzelwettbewerbs "
        "(BaseCompetitionIndividuelle oder CompetitionIndividuelle), sondern „" +
        std::string(name) + "“.";
    return daten;
  }
  pugi::xml_node tireurs = wurzel.child("Tireurs");
  if (!tireurs) {
    daten.Fehler = "Die XML-Datei enthält keine Fechterliste (Tireurs).";
    return daten;
  }
  int nr = 0;
  // Only direct "Tireur" children are read, numbered from 1 in document order. An empty "Tireurs"
  // gives no rows and no error.
  for (pugi::xml_node tireur : tireurs.children("Tireur")) daten.Zeilen.push_back(ZeileVon(tireur, ++nr));
  return daten;
}
