#pragma once

#include <system_error>

class TDateiablage;

// Faults of the disk for tests of whole steps: the n-th file write through
// the store from now (1 = the next) fails with the given error before the target is touched, as
// a failing write, flush or rename leaves it; with ersetzt the target is
// replaced and the error reported all the same, as when only the folder
// flush fails. n = 0 plans nothing. The backup a step makes first is not
// counted: its faults are tested on their own.
void SchreibFehlerEinplanen(TDateiablage& ablage, int n, std::errc fehler, bool ersetzt = false);
