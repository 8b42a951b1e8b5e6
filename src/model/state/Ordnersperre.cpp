#include "model/state/Ordnersperre.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

#include "model/state/KeyValueListe.h"
#include "model/state/Ortszeit.h"
#include "model/state/TextDatei.h"

namespace fs = std::filesystem;

namespace {

std::string Rechnername() {
  char name[256] = {};
  if (::gethostname(name, sizeof name - 1) != 0 || name[0] == '\0') return "unbekannt";
  return name;
}

std::string Uhrzeit() { return OrtszeitText(std::chrono::system_clock::now(), "%H:%M"); }

std::string Inhalt(int fd) {
  std::string bytes(512, '\0');
  ssize_t n = ::pread(fd, bytes.data(), bytes.size(), 0);
  bytes.resize(n > 0 ? size_t(n) : 0);
  return bytes;
}

}  // namespace

TOrdnerSperre::TOrdnerSperre(const fs::path& programmPfad) {
  fs::path datei = programmPfad / SperrDateiName;
  fd_ = ::open(datei.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd_ < 0) {
    meldung_ = "Der Turnierordner kann nicht gesperrt werden:\n" +
               FehlerText(std::error_code(errno, std::generic_category())) + "\n" + datei.string();
    return;
  }
  // flock belongs to the open file, so even a second lock in the same process is refused.
  if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    int fehler = errno;
    TKeyValueListe halter;
    halter.Zeilen = ZeilenTrennen(Inhalt(fd_));
    ::close(fd_);
    fd_ = -1;
    if (fehler != EWOULDBLOCK) {
      meldung_ = "Der Turnierordner kann nicht gesperrt werden:\n" +
                 FehlerText(std::error_code(fehler, std::generic_category()));
      return;
    }
    std::string rechner = halter.Lesen("Rechner");
    std::string seit = halter.Lesen("Seit");
    // The holder may not have written its name yet.
    meldung_ = "Der Turnierordner wird bereits von Tirelo" + (rechner.empty() ? "" : " auf Rechner " + rechner) +
               " benutzt" + (seit.empty() ? "" : " (seit " + seit + ")") + ".";
    return;
  }
  std::string text =
      ZeilenVerbinden({"Rechner=" + Rechnername(), "Prozess=" + std::to_string(::getpid()), "Seit=" + Uhrzeit()});
  // Only a hint for whoever is refused; the lock itself holds without it.
  if (::ftruncate(fd_, 0) == 0 && ::pwrite(fd_, text.data(), text.size(), 0) == ssize_t(text.size())) ::fsync(fd_);
}

TOrdnerSperre::~TOrdnerSperre() {
  // Closing releases the lock; the file stays, removing it would race with a starting program.
  if (fd_ >= 0) ::close(fd_);
}

bool TOrdnerSperre::Gehalten() const { return fd_ >= 0; }

const std::string& TOrdnerSperre::Meldung() const { return meldung_; }
