#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <map>
#include <memory>
#include <string>

#include "model/aushang/Aushangdienst.h"
#include "support/BedienerSkript.h"
#include "support/TempOrdner.h"
#include "ui/shell/TFComp.h"

// A main window over a fresh program folder, with the catalogues in place,
// scripted operator answers and a print service that records titles.
struct TDruckProtokoll : TDruckdienst {
  std::vector<std::string> Titel;
  std::vector<TDruckAuftrag> Auftraege;
  void Drucken(const std::string& titel, const TDruckAuftrag& auftrag) override {
    Titel.push_back(titel);
    Auftraege.push_back(auftrag);
  }
};

// The main window's controls, found by their object names as the operator's
// widgets are; a missing one fails the test.
template <class T = QWidget>
T* Kind(const TFComp& f, const char* name) {
  T* kind = f.findChild<T*>(name);
  EXPECT_NE(kind, nullptr) << name;
  return kind;
}
// The one view or dialog of its type.
template <class T>
T* Teil(const TFComp& f) {
  T* teil = f.findChild<T*>();
  EXPECT_NE(teil, nullptr) << T::staticMetaObject.className();
  return teil;
}
inline QPushButton* WettKnopf(const TFComp& f, size_t k) {
  return Kind<QPushButton>(f, ("ButtW" + std::to_string(k)).c_str());
}
inline QTabBar* Reiter(const TFComp& f) { return Kind<QTabBar>(f, "TabControl2"); }
inline QStackedWidget* Arbeitsbereich(const TFComp& f) { return Kind<QStackedWidget>(f, "Arbeitsbereich"); }

struct THauptfensterUmgebung {
  TTempOrdner Ordner;
  TBedienerSkript Bediener;
  TDruckProtokoll Druck;
  // A page service for the window; the real one when none is set.
  TAushangdienst* Aushang = nullptr;
  std::unique_ptr<TFComp> Fenster;

  explicit THauptfensterUmgebung(bool kataloge = true) {
    if (kataloge) Ordner.KatalogeKopieren();
  }
  // Creates and shows the main window and lets the queued navigation run.
  TFComp& Starten() {
    Fenster = std::make_unique<TFComp>(Ordner.Pfad(), Bediener, &Druck, Aushang);
    Fenster->resize(1400, 900);
    Fenster->show();
    Abarbeiten();
    return *Fenster;
  }
  // Ends the program as closing the window would, then starts it afresh.
  TFComp& Neustart() {
    Fenster->close();
    Fenster.reset();
    return Starten();
  }
  static void Abarbeiten() {
    for (int i = 0; i < 5; ++i) {
      QCoreApplication::sendPostedEvents();
      QCoreApplication::processEvents();
    }
  }
  TZustand& Z() { return Fenster->Zustand(); }
  // The data files with their bytes; the live pages are output their worker writes on its own time.
  std::map<std::string, std::string> Daten() const {
    return Ordner.Inhalt("Turnier/Aushang");
  }
};
