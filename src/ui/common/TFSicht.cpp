#include "ui/common/TFSicht.h"

TFSicht::TFSicht(TZustand& zustand, TNavigation& navigation, QWidget* eltern)
    : QWidget(eltern), Z(zustand), Nav(navigation) {}
