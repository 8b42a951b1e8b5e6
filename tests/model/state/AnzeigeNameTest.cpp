/*
 * Checks that AnzeigeName builds each display form of a participant's name, both from a reference
 * and from a pointer, and that a missing first name leaves only the surname with no comma or
 * space. A null pointer gives "unbekannt" with or without a form.
 */
#include <gtest/gtest.h>

#include "model/state/AnzeigeName.h"
#include "model/state/Records.h"

namespace {

TTeiln Fechter(const char* name, const char* vorname) {
  TTeiln t;
  t.Name = name;
  t.Vorname = vorname;
  return t;
}

}  // namespace

TEST(AnzeigeName, EveryFormOfANameWithAndWithoutFirstName) {
  struct Fall {
    const char* name;
    const char* vorname;
    TNamenForm form;
    const char* erwartet;
  } faelle[] = {
      {"Meyer", "Anna", TNamenForm::Liste, "Meyer, Anna"},
      {"Meyer", "", TNamenForm::Liste, "Meyer"},
      {"\xD6zt\xFCrk", "Emre", TNamenForm::NameGross, "\xD6ZT\xDCRK, Emre"},  // capitals with their umlauts
      {"Gro\xDF", "", TNamenForm::NameGross, "GRO\xDF"},                     // ß has no single capital
      {"Meyer", "Anna", TNamenForm::VornameZuerst, "Anna Meyer"},
      {"Meyer", "", TNamenForm::VornameZuerst, "Meyer"},
  };
  // Each case goes through both overloads, so the reference and the pointer form must agree.
  for (const auto& f : faelle) {
    const TTeiln t = Fechter(f.name, f.vorname);
    EXPECT_EQ(AnzeigeName(t, f.form), f.erwartet) << f.name << "/" << f.vorname;
    EXPECT_EQ(AnzeigeName(&t, f.form), f.erwartet);
  }
  EXPECT_EQ(AnzeigeName(nullptr), "unbekannt");
  EXPECT_EQ(AnzeigeName(nullptr, TNamenForm::NameGross), "unbekannt");
}
