/*
 * Checks the folder lock. Each folder has one holder, even within one process. A refused caller
 * gets a message naming the host and the time it was taken. The lock is released when the holding
 * process dies. A forked child takes the lock and reports through a pipe, so the parent tests
 * against a real second process.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "model/state/Ordnersperre.h"
#include "support/TempOrdner.h"

namespace {

// A second program process that takes the lock, says so through a pipe and
// waits until it is killed.
pid_t HalterStarten(const std::filesystem::path& ordner) {
  int rohr[2];
  if (pipe(rohr) != 0) return -1;
  pid_t kind = fork();
  if (kind == 0) {
    close(rohr[0]);
    TOrdnerSperre sperre(ordner);
    char ok = sperre.Gehalten() ? '1' : '0';
    if (write(rohr[1], &ok, 1) != 1) _exit(2);
    // The child never returns into the test runner; it sleeps until the parent kills it and so
    // keeps the lock held.
    for (;;) pause();
  }
  close(rohr[1]);
  char ok = '0';
  // Blocking on the read means the child has finished trying the lock before the parent goes on. A
  // failed read or a child without the lock yields -1, which the caller asserts against.
  if (read(rohr[0], &ok, 1) != 1 || ok != '1') kind = -1;
  close(rohr[0]);
  return kind;
}

std::string Rechner() {
  char name[256] = {};
  // The buffer is zeroed and one byte is held back, so the name stays terminated even if it is cut
  // short.
  gethostname(name, sizeof name - 1);
  return name;
}

}  // namespace

TEST(Ordnersperre, ASecondProcessIsRefusedAndToldWhoHoldsTheFolder) {
  TTempOrdner ordner;
  pid_t halter = HalterStarten(ordner.Pfad());
  ASSERT_GT(halter, 0);
  {
    TOrdnerSperre zweiter(ordner.Pfad());
    EXPECT_FALSE(zweiter.Gehalten());
    EXPECT_EQ(zweiter.Meldung().rfind(
                  "Der Turnierordner wird bereits von Tirelo auf Rechner " + Rechner() + " benutzt (seit ", 0),
              0u)
        << zweiter.Meldung();
    // The message must end 13 characters after the start of "(seit ": six for that text and seven
    // more, room for an hh:mm time and two further characters.
    EXPECT_EQ(zweiter.Meldung().size(), zweiter.Meldung().find("(seit ") + 13) << "Uhrzeit hh:mm erwartet";
    EXPECT_NE(ordner.Lesen(SperrDateiName).find("Prozess=" + std::to_string(halter)), std::string::npos);
  }
  // A crashed program leaves no lock behind: the system releases it with the process.
  kill(halter, SIGKILL);
  waitpid(halter, nullptr, 0);
  TOrdnerSperre danach(ordner.Pfad());
  EXPECT_TRUE(danach.Gehalten());
  EXPECT_TRUE(danach.Meldung().empty());
  EXPECT_NE(ordner.Lesen(SperrDateiName).find("Prozess=" + std::to_string(getpid())), std::string::npos);
}

TEST(Ordnersperre, HeldOncePerFolderEvenWithinOneProcessAndFreeAfterwards) {
  TTempOrdner ordner;
  TTempOrdner anderer;
  {
    TOrdnerSperre erste(ordner.Pfad());
    ASSERT_TRUE(erste.Gehalten());
    EXPECT_FALSE(TOrdnerSperre(ordner.Pfad()).Gehalten());
    EXPECT_TRUE(TOrdnerSperre(anderer.Pfad()).Gehalten());
  }
  EXPECT_TRUE(TOrdnerSperre(ordner.Pfad()).Gehalten());
}

TEST(Ordnersperre, AFolderThatCannotHoldTheLockFileIsReported) {
  TTempOrdner ordner;
  TOrdnerSperre sperre(ordner.Pfad() / "fehlt");
  EXPECT_FALSE(sperre.Gehalten());
  EXPECT_NE(sperre.Meldung().find("kann nicht gesperrt werden"), std::string::npos) << sperre.Meldung();
}
