#pragma once

#include <functional>
#include <random>

// Runs `arbeit` in a child process, as a program that writes without end,
// and kills it at a random moment of up to maxMikrosekunden after it called
// `bereit` for the first time: every run both makes progress and hits a
// write in the middle. Returns when the child is gone.
void ZufaelligAbschiessen(std::mt19937& zufall, unsigned maxMikrosekunden,
                          const std::function<void(const std::function<void()>& bereit)>& arbeit);
// The same at a given moment after `bereit`.
void Abschiessen(unsigned mikrosekunden, const std::function<void(const std::function<void()>& bereit)>& arbeit);

// How long `arbeit` takes after its preparation, run in a child process so
// that this one stays as it was.
unsigned MikrosekundenImKind(const std::function<void()>& vorbereiten, const std::function<void()>& arbeit);
