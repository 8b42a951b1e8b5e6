/*
 * Runs test work in a forked child process joined to the parent by a pipe. Abschiessen waits for
 * the child's first ready signal, sleeps the given microseconds and kills the child with SIGKILL.
 * MikrosekundenImKind lets the child time its work and send the figure back. Each child turns
 * flushing back on and leaves through _Exit, so no exit handlers or test teardown run in it.
 */
#include "support/Abschuss.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

#include "model/state/TextDatei.h"

void ZufaelligAbschiessen(std::mt19937& zufall, unsigned maxMikrosekunden,
                          const std::function<void(const std::function<void()>& bereit)>& arbeit) {
  Abschiessen(std::uniform_int_distribution<unsigned>(0, maxMikrosekunden)(zufall), arbeit);
}

unsigned MikrosekundenImKind(const std::function<void()>& vorbereiten, const std::function<void()>& arbeit) {
  int rohr[2];
  if (pipe(rohr) != 0) return 0;
  pid_t kind = fork();
  if (kind == 0) {
    close(rohr[0]);
    FlushenAbschalten(false);  // the killed writer works as the program does
    vorbereiten();
    const auto anfang = std::chrono::steady_clock::now();
    arbeit();
    const auto dauer = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - anfang);
    const unsigned mikro = unsigned(dauer.count());
    (void)!write(rohr[1], &mikro, sizeof mikro);
    std::_Exit(0);
  }
  close(rohr[1]);
  unsigned mikro = 0;
  // A child that died before writing leaves a short read, reported as 0.
  if (read(rohr[0], &mikro, sizeof mikro) != sizeof mikro) mikro = 0;
  close(rohr[0]);
  waitpid(kind, nullptr, 0);
  return mikro;
}

void Abschiessen(unsigned mikrosekunden, const std::function<void(const std::function<void()>& bereit)>& arbeit) {
  int rohr[2];
  ASSERT_EQ(pipe(rohr), 0);
  pid_t kind = fork();
  ASSERT_GE(kind, 0);
  if (kind == 0) {
    close(rohr[0]);
    FlushenAbschalten(false);  // the killed writer works as the program does
    bool gemeldet = false;
    arbeit([&] {
      // Only the first call writes, so it matches the parent's single one-byte read.
      if (!gemeldet) (void)!write(rohr[1], "x", 1);
      gemeldet = true;
    });
    std::_Exit(0);
  }
  close(rohr[1]);
  char zeichen;
  ASSERT_EQ(read(rohr[0], &zeichen, 1), 1);
  close(rohr[0]);
  usleep(mikrosekunden);
  kill(kind, SIGKILL);
  waitpid(kind, nullptr, 0);
}
