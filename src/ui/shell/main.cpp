#include <QApplication>

#include "ui/shell/QtProgramm.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  return TireloStarten(app);
}
