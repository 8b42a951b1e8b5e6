#pragma once

#include <cstdint>

// Raises the process's soft limit of open files to its hard limit, so that
// phones holding connections to the live server cannot take the descriptors
// a save needs (Debian's soft limit is 1,024). Returns the soft limit now in
// force; 0 when it cannot be read.
uint64_t DeskriptorGrenzeAnheben();
