#include "model/aushang/Nachrang.h"

#include <sys/resource.h>
#include <unistd.h>

void NachrangigLaufen() {
  // On Linux the nice value belongs to the thread: this lowers only the caller.
  // Failing is harmless; the thread then runs as before.
  (void)::setpriority(PRIO_PROCESS, ::gettid(), 10);
}
