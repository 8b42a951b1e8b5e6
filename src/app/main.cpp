#include <QApplication>

#include "app/QtProgramm.h"

// Creates the Qt application and returns TireloStarten's result as exit code.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  return TireloStarten(app);
}
