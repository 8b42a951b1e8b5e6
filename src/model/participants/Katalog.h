#pragma once

#include <string>
#include <string_view>
#include <vector>

class TKeyValueListe;
class TZustand;

// The nation and club catalogues: key = short decimal code used in the
// participant file, value = text whose part before the first "," is shown.

// Display texts of all entries in catalogue order.
std::vector<std::string> KatalogTexte(const TKeyValueListe& katalog);
// Key of the first entry showing exactly this text; failing that, of the
// first one showing it in other letter case. Empty for an empty text or
// when no entry shows it.
std::string KatalogSchluessel(const TKeyValueListe& katalog, std::string_view text);
// The smallest positive number whose decimal text is not yet a key.
std::string NeuerKatalogSchluessel(const TKeyValueListe& katalog);
// New entries of the catalogue file dateiBasis ("Nationen", "Vereine") into the
// tournament's journal: one line for all, so an import of hundreds flushes once.
void KatalogEintraegeProtokollieren(TZustand& z, const std::string& dateiBasis, const std::vector<std::string>& texte);
