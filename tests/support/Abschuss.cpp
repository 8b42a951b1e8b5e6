#include "support/Abschuss.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

void ZufaelligAbschiessen(std::mt19937& zufall, unsigned maxMikrosekunden,
                          const std::function<void(const std::function<void()>& bereit)>& arbeit) {
  int rohr[2];
  ASSERT_EQ(pipe(rohr), 0);
  pid_t kind = fork();
  ASSERT_GE(kind, 0);
  if (kind == 0) {
    close(rohr[0]);
    bool gemeldet = false;
    arbeit([&] {
      if (!gemeldet) (void)!write(rohr[1], "x", 1);
      gemeldet = true;
    });
    std::_Exit(0);
  }
  close(rohr[1]);
  char zeichen;
  ASSERT_EQ(read(rohr[0], &zeichen, 1), 1);
  close(rohr[0]);
  usleep(std::uniform_int_distribution<useconds_t>(0, maxMikrosekunden)(zufall));
  kill(kind, SIGKILL);
  waitpid(kind, nullptr, 0);
}
