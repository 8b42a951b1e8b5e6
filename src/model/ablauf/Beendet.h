#pragma once

class TZustand;

// The open competition has no stage left: the last pass without a direct
// elimination is final, or the final of the direct elimination is decided.
bool WettbewerbBeendet(const TZustand& z);
