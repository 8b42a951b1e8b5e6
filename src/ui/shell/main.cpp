#include <QApplication>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "model/exchange/Kommando.h"
#include "ui/shell/QtProgramm.h"

int main(int argc, char** argv) {
  // "import" and "export" run without a display, so they are handled before
  // any window system is touched. The program folder is the folder of the
  // program file, as for the windows.
  std::vector<std::string> argumente(argv + 1, argv + argc);
  std::error_code ec;
  std::filesystem::path programm = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) programm = std::filesystem::absolute(argv[0], ec);
  if (auto status = KommandoAusfuehren(programm.parent_path(), argumente, std::cout, std::cerr)) return *status;
  QApplication app(argc, argv);
  return TireloStarten(app);
}
