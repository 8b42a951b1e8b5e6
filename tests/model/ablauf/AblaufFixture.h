/*
 * Builds a temporary tournament folder holding competition 1, then opens it into a TZustand. Tests
 * call Anlegen to write Wettbewerb.txt, Teilnehmer.txt and any extra files, then Oeffnen, and read
 * results back through Datei, Existiert and StatusImFile. Every file path is taken under
 * Turnier/Wettbewerb1, and z shares the folder and the scripted operator with the fixture.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "model/ablauf/Frist.h"
#include "model/ablauf/Oeffnen.h"
#include "model/state/KommaZeile.h"
#include "model/state/TextDatei.h"
#include "model/state/Zustand.h"
#include "support/BedienerSkript.h"
#include "support/PoolBeispiel.h"
#include "support/SchreibFehler.h"
#include "support/TempOrdner.h"

// One competition of four fencers over a program folder, written file by
// file, then opened as the program opens it.
struct TAblaufFixture : ::testing::Test {
  TTempOrdner ordner;
  TBedienerSkript bediener;
  // Declared after ordner and bediener, so both exist when z's initializer reads ordner.Pfad() and
  // binds bediener.
  TZustand z{ordner.Pfad(), bediener};

  static std::string Teilnehmer() {
    std::string text;
    // Four lines with IDs 17, 23, 31 and 40, named NAME17 and so on, each ending in CRLF.
    for (const char* id : {"17", "23", "31", "40"})
      text +=
          KommaZeileSchreiben({id, "0", std::string("NAME") + id, "Vorname", "", "", "0", " ", "1", " ", "0"}) + "\r\n";
    return text;
  }
  static std::string Pools(const std::vector<std::string>& pool) { return KommaZeileSchreiben(pool) + "\r\n"; }

  void Anlegen(const std::string& wettbewerb, const std::map<std::string, std::string>& dateien = {}) {
    // The caller's lines follow Name3=Florett, so the given text never starts the file.
    Schreiben("Wettbewerb.txt", "Name3=Florett\r\n" + wettbewerb);
    Schreiben("Teilnehmer.txt", Teilnehmer());
    for (const auto& [name, inhalt] : dateien) Schreiben(name, inhalt);
  }
  void Schreiben(const std::string& name, const std::string& inhalt) {
    ordner.Schreiben("Turnier/Wettbewerb1/" + name, inhalt);
  }
  // As the main window opens the tournament and shows the competition.
  void Oeffnen(TZustand& zustand) {
    zustand.TurnierOeffnen("Turnier");
    zustand.WettbewerbOeffnen(1);
    // Any deadline message reaches the operator before the competition is taken up.
    TFristNachStart frist = FristWiederaufnehmen(zustand, 1, std::chrono::system_clock::now());
    if (!frist.Meldung.empty()) zustand.Bediener.Meldung(frist.Meldung);
    EXPECT_TRUE(WettbewerbAufnehmen(zustand, 1, false));
    zustand.DurchgangBestimmen();
    zustand.TableausLaden(zustand.Stufe);
  }
  void Oeffnen() { Oeffnen(z); }
  std::string Datei(const std::string& name) const { return ordner.Lesen("Turnier/Wettbewerb1/" + name); }
  bool Existiert(const std::string& name) const { return ordner.Existiert("Turnier/Wettbewerb1/" + name); }
  std::string StatusImFile() const {
    TKeyValueListe liste;
    // Reads Status from the file on disk rather than from z.WettPara.
    liste.Zeilen = ZeilenTrennen(Datei("Wettbewerb.txt"));
    return liste.Lesen("Status");
  }
};
