/*
 * Tests the catalogue helpers on key=value lines. NeuerKatalogSchluessel picks the smallest
 * positive number not yet used as a key, KatalogSchluessel finds the key of a display text, and
 * KatalogTexte lists the display texts.
 */
#include <gtest/gtest.h>

#include "model/participants/Katalog.h"
#include "model/state/KeyValueListe.h"

namespace {

TKeyValueListe Katalog(std::vector<std::string> zeilen) {
  TKeyValueListe k;
  k.Zeilen = std::move(zeilen);
  return k;
}

}  // namespace

TEST(Katalog, NewKeyIsTheSmallestFreeNumber) {
  EXPECT_EQ(NeuerKatalogSchluessel(Katalog({"1=GER", "2=AUT", "4=FRA"})), "3");
  EXPECT_EQ(NeuerKatalogSchluessel(Katalog({"1=GER", "2=AUT", "3=FRA"})), "4");
  EXPECT_EQ(NeuerKatalogSchluessel(Katalog({})), "1");
  // Keys that are not plain numbers occupy none; lines without "=" are no entries.
  EXPECT_EQ(NeuerKatalogSchluessel(Katalog({"01=GER", "x=AUT", "2", "2=SUI"})), "1");
  // The order of the lines does not matter: keys 1 to 3 are all taken, so the result is 4.
  EXPECT_EQ(NeuerKatalogSchluessel(Katalog({"2=A", "3=B", "1=C"})), "4");
}

TEST(Katalog, KeyOfADisplayText) {
  TKeyValueListe k = Katalog({"1=GER,Deutschland", "7=Ger",
                              "2=TSV M\xFC"
                              "nchen",
                              "kein Eintrag", "3=GER"});
  EXPECT_EQ(KatalogSchluessel(k, "GER"), "1");  // the first exact match
  EXPECT_EQ(KatalogSchluessel(k, "Ger"), "7");
  EXPECT_EQ(KatalogSchluessel(k, "gER"), "1");  // otherwise the first in other letter case
  EXPECT_EQ(KatalogSchluessel(k,
                              "tsv m\xFC"
                              "nchen"),
            "2");
  EXPECT_EQ(KatalogSchluessel(k,
                              "TSV M\xDC"
                              "NCHEN"),
            "2");
  // Only the text before the first comma is compared, so neither the part after it nor the whole
  // value finds the entry; an empty text finds nothing.
  EXPECT_EQ(KatalogSchluessel(k, "Deutschland"), "");
  EXPECT_EQ(KatalogSchluessel(k, "GER,Deutschland"), "");
  EXPECT_EQ(KatalogSchluessel(k, ""), "");
  // The line without "=" is skipped, and each text is cut at its comma.
  EXPECT_EQ(KatalogTexte(k), (std::vector<std::string>{"GER", "Ger", "TSV M\xFCnchen", "GER"}));
}
