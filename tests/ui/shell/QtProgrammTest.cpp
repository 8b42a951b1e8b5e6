#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "model/state/Ordnersperre.h"
#include "support/TempOrdner.h"

namespace fs = std::filesystem;

namespace {

// Starts the program in its folder and returns what it writes to stderr
// until it speaks of the folder, the time given is up or the pipe closes.
std::string FehlerausgabeDesProgramms(const fs::path& programm, std::chrono::seconds frist, pid_t& kind) {
  int rohr[2];
  if (pipe(rohr) != 0) return {};
  kind = fork();
  if (kind == 0) {
    dup2(rohr[1], STDERR_FILENO);
    close(rohr[0]);
    close(rohr[1]);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    execl(programm.c_str(), programm.c_str(), nullptr);
    _exit(127);
  }
  close(rohr[1]);
  std::string ausgabe;
  auto ende = std::chrono::steady_clock::now() + frist;
  while (ausgabe.find("Turnierordner") == std::string::npos && std::chrono::steady_clock::now() < ende) {
    pollfd p{rohr[0], POLLIN, 0};
    if (poll(&p, 1, 200) <= 0) continue;
    char puffer[512];
    ssize_t n = read(rohr[0], puffer, sizeof puffer);
    if (n <= 0) break;
    ausgabe.append(puffer, size_t(n));
  }
  close(rohr[0]);
  return ausgabe;
}

}  // namespace

TEST(Programm, ASecondStartOnALockedFolderSaysWhoHoldsItAndOpensNothing) {
  TTempOrdner ordner;
  fs::path programm = ordner.Pfad() / "tirelo";
  fs::copy_file(TIRELO_PROGRAMM, programm);
  TOrdnerSperre erster(ordner.Pfad());
  ASSERT_TRUE(erster.Gehalten());

  pid_t kind = -1;
  std::string ausgabe = FehlerausgabeDesProgramms(programm, std::chrono::seconds(30), kind);
  ASSERT_GT(kind, 0);
  // It waits for the operator to close the message box; nothing more to see.
  kill(kind, SIGKILL);
  waitpid(kind, nullptr, 0);
  EXPECT_NE(ausgabe.find("Der Turnierordner wird bereits von Tirelo auf Rechner "), std::string::npos) << ausgabe;
  EXPECT_FALSE(ordner.Existiert("Turnier")) << "the refused program must not open the tournament";
}
