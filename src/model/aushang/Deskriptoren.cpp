/*
 * Raises the soft open-file limit to the hard limit when it is lower; if that is refused, the old
 * soft limit is returned.
 */
#include "model/aushang/Deskriptoren.h"

#include <sys/resource.h>

uint64_t DeskriptorGrenzeAnheben() {
  rlimit grenze{};
  if (::getrlimit(RLIMIT_NOFILE, &grenze) != 0) return 0;
  if (grenze.rlim_cur < grenze.rlim_max) {
    rlimit neu = grenze;
    neu.rlim_cur = grenze.rlim_max;
    if (::setrlimit(RLIMIT_NOFILE, &neu) == 0) grenze = neu;
  }
  return uint64_t(grenze.rlim_cur);
}
