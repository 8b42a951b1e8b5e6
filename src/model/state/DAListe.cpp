/*
 * Reads and writes the lines of "DA.txt". Each line is parsed into a bout number and a bout, and
 * the raw text is kept whenever rewriting the bout would not give the same bytes, so an untouched
 * file is written back unchanged. TDAListe keeps entries in file order, looks bouts up by number
 * with a linear search, and replaces the first matching line or appends a new one.
 */
#include "model/state/DAListe.h"

#include <array>

#include "model/state/Texte.h"

namespace {

std::string WertText(const TDAGefecht& g) {
  std::string wert;
  wert.reserve(g.Fechter1.size() + g.Fechter2.size() + 10);
  wert.append(g.Fechter1).append(1, '|').append(g.Fechter2);
  // The three forms: "a|b", "a|b|" and "a|b|V15|D10|", where an empty result writes nothing
  // between its bars.
  if (g.Form == TDAGefecht::TForm::Paar) return wert;
  wert += '|';
  if (g.Form == TDAGefecht::TForm::Fechter) return wert;
  wert.append(DAErgebnisText(g.Ergebnis1)).append(1, '|').append(DAErgebnisText(g.Ergebnis2)).append(1, '|');
  return wert;
}

// Only the key a bout number is written with finds the line again.
int32_t Nummer(std::string_view schluessel) {
  const std::optional<int32_t> n = ZahlLesen(schluessel);
  // The key must be exactly the decimal text of a positive number, so "07", "0" or "-3" give 0.
  return n && *n > 0 && std::to_string(*n) == schluessel ? *n : 0;
}

// A control character or a bar in a fencer would split the line into other fields when read back.
bool Trennt(std::string_view fechter) { return HatSteuerzeichen(fechter) || fechter.find('|') != fechter.npos; }

}  // namespace

TDAEintrag DAZeileLesen(std::string_view zeile) {
  TDAEintrag e;
  const size_t gleich = zeile.find('=');
  if (gleich != zeile.npos) e.Nummer = Nummer(zeile.substr(0, gleich));
  // A line with no valid key is kept raw; only an empty line counts as undamaged.
  if (e.Nummer == 0) {
    e.Roh = std::string(zeile);
    e.Beschaedigt = !zeile.empty();
    return e;
  }
  const std::string_view wert = zeile.substr(gleich + 1);
  // The first five fields; a sixth and more are never read.
  std::array<std::string_view, 5> feld;
  size_t striche = 0, anfang = 0;
  // Splits on bars and counts them among the first five fields: "a|b|V15|D10|" gives a, b, V15,
  // D10, an empty fifth field and four bars.
  for (size_t i = 0; i < feld.size() && anfang <= wert.size(); ++i) {
    const size_t ende = wert.find('|', anfang);
    feld[i] = wert.substr(anfang, ende == wert.npos ? wert.npos : ende - anfang);
    if (ende == wert.npos) break;
    ++striche;
    anfang = ende + 1;
  }
  TDAGefecht& g = e.Gefecht;
  g.Fechter1 = feld[0];
  g.Fechter2 = feld[1];
  const std::optional<TDAErgebnis> e1 = DAErgebnisLesen(feld[2]), e2 = DAErgebnisLesen(feld[3]);
  g.Ergebnis1 = e1.value_or(TDAErgebnis{});
  g.Ergebnis2 = e2.value_or(TDAErgebnis{});
  // The bar count chooses the form: three or more means results, two means fencers only, and fewer
  // means a pair.
  g.Form = striche >= 3   ? TDAGefecht::TForm::Ergebnisse
           : striche == 2 ? TDAGefecht::TForm::Fechter
                          : TDAGefecht::TForm::Paar;
  // Text in a fifth field, as in "a|b|V15|D10|x", marks the line damaged.
  e.Beschaedigt = (!feld[2].empty() && !e1) || (!feld[3].empty() && !e2) || !feld[4].empty();
  // Example: "a|b|V5|D10|" loses V5 on reading and would rewrite as "a|b||D10|", so the original
  // line is kept; "|" rewrites as "|" and keeps no raw text.
  if (WertText(g) != wert) e.Roh = std::string(zeile);
  return e;
}

std::string DAZeileText(const TDAEintrag& eintrag) {
  if (eintrag.Roh) return *eintrag.Roh;
  return std::to_string(eintrag.Nummer) + "=" + WertText(eintrag.Gefecht);
}

const TDAEintrag* TDAListe::Eintrag(int32_t n) const {
  if (n < 1) return nullptr;
  for (const TDAEintrag& e : eintraege_)
    if (e.Nummer == n) return &e;
  return nullptr;
}

const TDAGefecht& TDAListe::Gefecht(int32_t n) const {
  // A missing bout is answered with one static free bout, so the returned reference stays valid.
  static const TDAGefecht frei = TDAGefecht::Frei();
  const TDAEintrag* e = Eintrag(n);
  return e ? e->Gefecht : frei;
}

bool TDAListe::Angelegt(int32_t n) const {
  const TDAEintrag* e = Eintrag(n);
  if (!e) return false;
  // "n=" has an empty value; "|" is never kept as it was read, it is the free bout.
  if (e->Roh) return e->Roh->size() > e->Roh->find('=') + 1;
  return !(e->Gefecht == TDAGefecht::Frei());
}

bool TDAListe::Schreiben(int32_t n, TDAGefecht gefecht) {
  // Nothing is written when the bout could not be read back from its own line.
  if (n < 1 || Trennt(gefecht.Fechter1) || Trennt(gefecht.Fechter2)) return false;
  for (TDAEintrag& e : eintraege_)
    if (e.Nummer == n) {
      // Only the first line with that number is replaced, and its raw text and damage mark go with
      // it.
      e = TDAEintrag{n, std::move(gefecht), std::nullopt, false};
      return true;
    }
  eintraege_.push_back({n, std::move(gefecht), std::nullopt, false});
  return true;
}

TDAListe TDAListe::Lesen(const std::vector<std::string>& zeilen) {
  TDAListe liste;
  liste.eintraege_.reserve(zeilen.size());
  for (const std::string& zeile : zeilen) liste.eintraege_.push_back(DAZeileLesen(zeile));
  return liste;
}

std::vector<std::string> TDAListe::Zeilen() const {
  std::vector<std::string> zeilen;
  zeilen.reserve(eintraege_.size());
  for (const TDAEintrag& e : eintraege_) zeilen.push_back(DAZeileText(e));
  return zeilen;
}
