#include "model/state/TextDatei.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

std::vector<std::string> ZeilenTrennen(std::string_view bytes) {
  size_t nul = bytes.find('\0');
  if (nul != std::string_view::npos) bytes = bytes.substr(0, nul);
  std::vector<std::string> zeilen;
  size_t start = 0;
  size_t p = 0;
  while (p < bytes.size()) {
    char c = bytes[p];
    if (c == '\r' || c == '\n') {
      zeilen.emplace_back(bytes.substr(start, p - start));
      if (c == '\r' && p + 1 < bytes.size() && bytes[p + 1] == '\n') ++p;
      start = ++p;
    } else {
      ++p;
    }
  }
  if (start < bytes.size()) zeilen.emplace_back(bytes.substr(start));
  return zeilen;
}

std::string ZeilenVerbinden(const std::vector<std::string>& zeilen) {
  std::string bytes;
  size_t groesse = 0;
  for (const auto& z : zeilen) groesse += z.size() + 2;
  bytes.reserve(groesse);
  for (const auto& z : zeilen) {
    bytes += z;
    bytes += "\r\n";
  }
  return bytes;
}

TDateiInhalt TextDateiLesen(const fs::path& pfad) {
  TDateiInhalt inhalt;
  std::error_code ec;
  if (!fs::exists(pfad, ec)) return inhalt;
  inhalt.Vorhanden = true;
  if (fs::is_directory(pfad, ec)) {
    inhalt.Fehler = std::make_error_code(std::errc::is_a_directory);
    return inhalt;
  }
  auto groesse = fs::file_size(pfad, ec);
  if (ec) {
    inhalt.Fehler = ec;
    return inhalt;
  }
  if (groesse > MaxDateiGroesse) {
    inhalt.Fehler = std::make_error_code(std::errc::file_too_large);
    return inhalt;
  }
  std::ifstream datei(pfad, std::ios::binary);
  if (!datei) {
    inhalt.Fehler = std::error_code(errno ? errno : EACCES, std::generic_category());
    return inhalt;
  }
  std::ostringstream puffer;
  puffer << datei.rdbuf();
  if (datei.bad()) {
    inhalt.Fehler = std::make_error_code(std::errc::io_error);
    return inhalt;
  }
  inhalt.Zeilen = ZeilenTrennen(puffer.str());
  return inhalt;
}

namespace {

struct TSchreibFehlerPlan {
  int Rest = 0;
  std::errc Fehler{};
  bool Ersetzt = false;
} schreibFehlerPlan;

}  // namespace

void SchreibFehlerEinplanen(int n, std::errc fehler, bool ersetzt) { schreibFehlerPlan = {n, fehler, ersetzt}; }

static std::error_code SystemFehler() { return std::error_code(errno, std::generic_category()); }

std::error_code TextDateiSchreiben(const fs::path& pfad, const std::vector<std::string>& zeilen) {
  if (schreibFehlerPlan.Rest > 0 && --schreibFehlerPlan.Rest == 0) {
    if (schreibFehlerPlan.Ersetzt) TextDateiSchreiben(pfad, zeilen);
    return std::make_error_code(schreibFehlerPlan.Fehler);
  }
  const std::string bytes = ZeilenVerbinden(zeilen);
  fs::path temp = pfad;
  temp += ".neu";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return SystemFehler();
  size_t geschrieben = 0;
  while (geschrieben < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + geschrieben, bytes.size() - geschrieben);
    if (n < 0) {
      if (errno == EINTR) continue;
      std::error_code ec = SystemFehler();
      ::close(fd);
      ::unlink(temp.c_str());
      return ec;
    }
    geschrieben += size_t(n);
  }
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    std::error_code ec = SystemFehler();
    ::unlink(temp.c_str());
    return ec;
  }
  std::error_code ec;
  fs::rename(temp, pfad, ec);
  if (ec) {
    std::error_code ignoriert;
    fs::remove(temp, ignoriert);
    return ec;
  }
  // Make the rename itself durable.
  int ordner =
      ::open(pfad.parent_path().empty() ? "." : pfad.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (ordner >= 0) {
    ::fsync(ordner);
    ::close(ordner);
  }
  return {};
}

std::string FehlerText(const std::error_code& fehler) {
  if (fehler == std::errc::no_such_file_or_directory) return "Datei oder Ordner nicht gefunden";
  if (fehler == std::errc::permission_denied) return "Zugriff verweigert";
  if (fehler == std::errc::no_space_on_device) return "Kein Platz mehr auf dem Datenträger";
  if (fehler == std::errc::read_only_file_system) return "Datenträger ist schreibgeschützt";
  if (fehler == std::errc::file_too_large) return "Datei ist zu groß";
  if (fehler == std::errc::is_a_directory) return "Ist ein Ordner";
  if (fehler == std::errc::not_a_directory) return "Kein Ordner";
  if (fehler == std::errc::io_error) return "Ein-/Ausgabefehler";
  return fehler.message();
}
