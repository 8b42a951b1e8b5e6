#pragma once

#include <QString>

class QLabel;
class QPushButton;
class QWidget;

// The small pieces every view builds its panels from.
QPushButton* Knopf(const QString& text, const char* name, QWidget* eltern);
// A caption in white on the navy and green panels.
QLabel* Beschriftung(const QString& text, const char* name, QWidget* eltern, bool fett = false);
