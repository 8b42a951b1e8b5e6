#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <cstdlib>
#include <filesystem>

#include "model/state/TextDatei.h"

// View tests run a real QApplication on the offscreen platform; like the
// model tests they do not flush their throw-away files to disk.
int main(int argc, char** argv) {
  FlushenAbschalten(true);
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  auto laufzeit = std::filesystem::temp_directory_path() / ("tirelo-xdg-" + std::to_string(getpid()));
  std::filesystem::create_directories(laufzeit);
  std::filesystem::permissions(laufzeit, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace);
  setenv("XDG_RUNTIME_DIR", laufzeit.c_str(), 1);
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  int ergebnis = RUN_ALL_TESTS();
  std::error_code ec;
  std::filesystem::remove_all(laufzeit, ec);
  return ergebnis;
}
