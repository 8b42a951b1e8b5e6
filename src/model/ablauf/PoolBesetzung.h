#pragma once

#include "model/ablauf/Schritt.h"

class TBlatt;
class TZustand;

// Changes to who fences in which pool during a pass, each one change with
// its journal line; the sheet must hold pool k as loaded. A change that is
// not done leaves pools, participants and sheet's source as they were.

// Removes the fencer at position p of pool k from the pass: he keeps no
// place, and the pass is ranked anew (a running deadline ends).
TSchritt PoolStarterLoeschen(TZustand& z, TBlatt& blatt, int k, int p);
// Moves the fencer at position p one seat down (+1) or up (-1).
TSchritt PoolStarterVerschieben(TZustand& z, TBlatt& blatt, int k, int p, int richtung);
// Moves the fencer at position p of pool k to the end of pool ziel, then as
// PoolStarterLoeschen ranks anew. Refused when pool ziel is full.
TSchritt PoolStarterUmsetzen(TZustand& z, TBlatt& blatt, int k, int p, int ziel);
