#pragma once

class TBlatt;
class TZustand;

// Changes to the composition of a pool during a pass. Results always stay
// with the bouts they belong to: the cells of the remaining fencers are
// rearranged with them and their figures recomputed; fresh entries stay fresh.
// The sheet must hold pool k as loaded.

// Removes the fencer at position p (1-based) of pool k.
void StarterAusTableau(TZustand& z, TBlatt& blatt, int k, int p);
// Moves the fencer at position p one seat down (+1) or up (-1).
void StarterVerschieben(TZustand& z, TBlatt& blatt, int k, int p, int richtung);
// Moves the fencer at position p of pool k to the end of pool ziel as a fresh
// entry. False when pool ziel is full.
bool StarterUmsetzen(TZustand& z, TBlatt& blatt, int k, int p, int ziel);
