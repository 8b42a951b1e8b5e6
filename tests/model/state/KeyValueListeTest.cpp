/*
 * Checks the key list. Reading returns everything after the first '=' of the first line whose key
 * matches regardless of case. Writing replaces that line in place with the caller's spelling,
 * appends a missing key, or deletes the line when the value is empty.
 */
#include <gtest/gtest.h>

#include "model/state/KeyValueListe.h"

TEST(KeyValueListe, ReadsFirstMatchIgnoringCaseAndKeepsFurtherEquals) {
  TKeyValueListe liste;
  liste.Zeilen = {"ohne Gleichheitszeichen", "status=112", "Status=7", "Ort=a=b"};
  EXPECT_EQ(liste.Lesen("Status"), "112");
  EXPECT_EQ(liste.Lesen("ORT"), "a=b");
  EXPECT_EQ(liste.Lesen("fehlt"), "");
  EXPECT_EQ(liste.Lesen("ohne Gleichheitszeichen"), "");
}

TEST(KeyValueListe, WriteReplacesInPlaceAppendsOrDeletes) {
  TKeyValueListe liste;
  liste.Zeilen = {"a=1", "status=112", "b=2"};
  liste.Schreiben("Status", "113");
  liste.Schreiben("c", "3");
  EXPECT_EQ(liste.Zeilen, (std::vector<std::string>{"a=1", "Status=113", "b=2", "c=3"}));
  liste.Schreiben("A", "");
  liste.Schreiben("nie", "");
  EXPECT_EQ(liste.Zeilen, (std::vector<std::string>{"Status=113", "b=2", "c=3"}));
}
