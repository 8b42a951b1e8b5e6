#pragma once

class QApplication;

// Program start: German texts, the state, the main window with its views.
int TireloStarten(QApplication& app);
