#include "model/state/Ordnersperre.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "model/state/TextDatei.h"

TOrdnerSperre::TOrdnerSperre(const std::filesystem::path& programmPfad) {
  const std::filesystem::path datei = programmPfad / "Tirelo.sperre";
  fd_ = ::open(datei.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd_ < 0) {
    meldung_ = "Die Sperrdatei „" + datei.string() + "“ kann nicht angelegt werden:\n" +
               FehlerText(std::error_code(errno, std::generic_category()));
    return;
  }
  // A lock of the open file description, so a second holder in the same
  // process is refused as well as one in another process.
  struct flock sperre {};
  sperre.l_type = F_WRLCK;
  sperre.l_whence = SEEK_SET;
  if (::fcntl(fd_, F_OFD_SETLK, &sperre) == 0) return;
  const int fehler = errno;
  ::close(fd_);
  fd_ = -1;
  if (fehler == EAGAIN || fehler == EACCES)
    meldung_ = "Der Programmordner „" + programmPfad.string() + "“ ist in einem laufenden Tirelo geöffnet.";
  else
    meldung_ = "Der Programmordner kann nicht gesperrt werden:\n" +
               FehlerText(std::error_code(fehler, std::generic_category()));
}

TOrdnerSperre::~TOrdnerSperre() {
  if (fd_ >= 0) ::close(fd_);
}

bool TOrdnerSperre::Gehalten() const { return fd_ >= 0; }

const std::string& TOrdnerSperre::Meldung() const { return meldung_; }
