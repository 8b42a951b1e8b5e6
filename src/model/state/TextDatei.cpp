/*
 * Reads and writes the program's files with POSIX calls so that a crash leaves the old or the new
 * content, never a torn one. A replacement goes through Bereitstellen, which writes, flushes and
 * checks a uniquely named temporary beside the target, then through Umbenennen, which renames it
 * over the target, and finally the folder is flushed; DateiBereitstellen and
 * BereitgestellteUebernehmen hand out these two steps separately. Each system step first asks the
 * optional fault hook, whose error is taken as that step's failure. The process-wide ohneFlush
 * flag drops the fsync calls while their hooks still run. A file identity taken at reading lets a
 * later write refuse a file changed meanwhile.
 */
#include "model/state/TextDatei.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <random>

#include "model/state/Texte.h"

namespace fs = std::filesystem;

namespace {

// An empty hook yields an empty error code, so the step goes on.
std::error_code Gestoert(const TDateiStoerung& stoerung, TDateiSchritt schritt, const fs::path& pfad) {
  return stoerung ? stoerung(schritt, pfad) : std::error_code();
}

// Reads errno, so it must follow the failing call before anything else can overwrite errno.
std::error_code SystemFehler() { return std::error_code(errno, std::generic_category()); }

// The modification time becomes one nanosecond count: 2 s and 5 ns give 2000000005.
TDateiKennung KennungVon(const struct stat& st) {
  return {true, std::uint64_t(st.st_dev), std::uint64_t(st.st_ino), std::uintmax_t(st.st_size),
          std::int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

// Any byte below 32 in any line, tab included, refuses the whole write.
bool ZeileMitSteuerzeichen(const std::vector<std::string>& zeilen) {
  for (const auto& z : zeilen)
    if (::HatSteuerzeichen(z)) return true;
  return false;
}

// A descriptor that is closed on every path.
class TDeskriptor {
 public:
  // Takes ownership; a negative value owns nothing, so a failed open can be wrapped directly.
  explicit TDeskriptor(int fd) : fd_(fd) {}
  ~TDeskriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  TDeskriptor(const TDeskriptor&) = delete;
  TDeskriptor& operator=(const TDeskriptor&) = delete;
  int Fd() const { return fd_; }
  // Sets the member to -1 before closing, so the destructor never closes it again, even when close
  // fails; unlike the destructor it reports close's error.
  std::error_code Schliessen() {
    int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0 ? std::error_code() : SystemFehler();
  }

 private:
  int fd_;
};

// write may take fewer bytes than asked; the loop drops what was taken and retries on EINTR. The
// hook is asked before each call, so a test can fail a later chunk.
std::error_code AllesSchreiben(int fd, const fs::path& pfad, std::string_view bytes, const TDateiStoerung& stoerung) {
  while (!bytes.empty()) {
    if (auto ec = Gestoert(stoerung, TDateiSchritt::Schreiben, pfad)) return ec;
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return SystemFehler();
    }
    bytes.remove_prefix(size_t(n));
  }
  return {};
}

// Set by FlushenAbschalten and read by writers on any thread.
std::atomic<bool> ohneFlush{false};

std::error_code Synchronisieren(int fd, const fs::path& pfad, const TDateiStoerung& stoerung) {
  // The hook is asked before the flag, so a planned Sync fault happens even with flushing off.
  if (auto ec = Gestoert(stoerung, TDateiSchritt::Sync, pfad)) return ec;
  if (ohneFlush) return {};
  return ::fsync(fd) == 0 ? std::error_code() : SystemFehler();
}

// Makes a rename or a new name in the folder durable.
std::error_code OrdnerSynchronisieren(const fs::path& datei, const TDateiStoerung& stoerung) {
  // A bare file name has an empty parent, which means the current folder.
  fs::path ordner = datei.parent_path().empty() ? fs::path(".") : datei.parent_path();
  if (auto ec = Gestoert(stoerung, TDateiSchritt::OrdnerSync, ordner)) return ec;
  if (ohneFlush) return {};
  // O_DIRECTORY makes the open fail when the path is no folder.
  TDeskriptor fd(::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.Fd() < 0) return SystemFehler();
  // Some file systems cannot flush a folder at all; nothing is lost there.
  if (::fsync(fd.Fd()) != 0 && errno != EINVAL) return SystemFehler();
  return fd.Schliessen();
}

// A new file under a name nobody else uses; a link or folder planted at that
// name is never followed nor used.
int NeuAnlegen(const fs::path& pfad, std::error_code& ec, const TDateiStoerung& stoerung) {
  // On an injected fault it returns -1 with ec set, so callers need only test the descriptor.
  if ((ec = Gestoert(stoerung, TDateiSchritt::Anlegen, pfad))) return -1;
  // O_EXCL fails with file_exists when any entry stands at the name; O_NOFOLLOW refuses a final
  // symbolic link.
  int fd = ::open(pfad.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) ec = SystemFehler();
  return fd;
}

fs::path TempName(const fs::path& ziel) {
  // Shared by all threads; the atomic increment gives every call in the process its own number.
  static std::atomic<unsigned> zaehler{0};
  // Drawn once per process, e.g. "Teilnehmer.txt.neu-4711-12345-3" for pid 4711, random part 12345
  // and the third call.
  static const unsigned zufall = std::random_device{}();
  fs::path temp = ziel;
  temp +=
      ".neu-" + std::to_string(::getpid()) + "-" + std::to_string(zufall % 100000) + "-" + std::to_string(++zaehler);
  return temp;
}

int TempAnlegen(const fs::path& ziel, fs::path& temp, std::error_code& ec, const TDateiStoerung& stoerung) {
  // Retries only on a name clash; success or any other error ends at once, and after 20 clashes ec
  // still holds file_exists.
  for (int versuch = 0; versuch < 20; ++versuch) {
    temp = TempName(ziel);
    int fd = NeuAnlegen(temp, ec, stoerung);
    if (fd >= 0 || ec != std::errc::file_exists) return fd;
  }
  return -1;
}

bool Schreibgeschuetzt(const fs::path& pfad) {
  struct stat st;
  // A missing or non-regular target counts as not write-protected, so a new file can be created.
  if (::stat(pfad.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  // The mode bits, not access(): the superuser may write anything.
  return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

class TDateiFehlerKategorie : public std::error_category {
 public:
  const char* name() const noexcept override { return "tirelo-datei"; }
  std::string message(int wert) const override {
    switch (TDateiFehler(wert)) {
      case TDateiFehler::Schreibgeschuetzt:
        return "Die Datei ist schreibgeschützt";
      case TDateiFehler::FremdGeaendert:
        return "Die Datei wurde inzwischen von einem anderen Programm geändert";
      case TDateiFehler::Steuerzeichen:
        return "Der Text enthält Steuerzeichen";
    }
    return "Unbekannter Fehler";
  }
};

}  // namespace

void FlushenAbschalten(bool ab) { ohneFlush = ab; }

// One static object built on first use, so every code of this category refers to the same
// instance.
const std::error_category& DateiFehlerKategorie() {
  static const TDateiFehlerKategorie kategorie;
  return kategorie;
}

TDateiKennung DateiKennung(const fs::path& pfad) {
  struct stat st;
  // stat follows links; a missing file gives an identity with Vorhanden false.
  if (::stat(pfad.c_str(), &st) != 0) return {};
  return KennungVon(st);
}

std::vector<std::string> ZeilenTrennen(std::string_view bytes) {
  size_t nul = bytes.find('\0');
  // Everything after the first NUL byte is dropped.
  if (nul != std::string_view::npos) bytes = bytes.substr(0, nul);
  std::vector<std::string> zeilen;
  // A tab or other control code inside a line (a hand-edited file) is read as
  // typed input is taken: otherwise no later write of the file would be accepted.
  auto zeile = [](std::string_view roh) {
    if (std::none_of(roh.begin(), roh.end(), [](char c) { return static_cast<unsigned char>(c) < 32; }))
      return std::string(roh);
    std::string text;
    text.reserve(roh.size());
    // A tab becomes a blank, other bytes below 32 are dropped, bytes from 128 up stay.
    for (char c : roh)
      if (c == '\t')
        text += ' ';
      else if (static_cast<unsigned char>(c) >= 32)
        text += c;
    return text;
  };
  size_t start = 0;
  size_t p = 0;
  while (p < bytes.size()) {
    char c = bytes[p];
    if (c == '\r' || c == '\n') {
      zeilen.push_back(zeile(bytes.substr(start, p - start)));
      // CR LF counts as one break: "a\r\nb" gives two lines, while "a\r\rb" gives "a", "" and "b".
      if (c == '\r' && p + 1 < bytes.size() && bytes[p + 1] == '\n') ++p;
      start = ++p;
    } else {
      ++p;
    }
  }
  // A last line without a break is kept; a final break adds no empty line, so ZeilenVerbinden's
  // output splits back into the same lines.
  if (start < bytes.size()) zeilen.push_back(zeile(bytes.substr(start)));
  return zeilen;
}

std::string ZeilenVerbinden(const std::vector<std::string>& zeilen) {
  std::string bytes;
  size_t groesse = 0;
  // Each line plus two bytes for CR LF, so the buffer is reserved once.
  for (const auto& z : zeilen) groesse += z.size() + 2;
  bytes.reserve(groesse);
  for (const auto& z : zeilen) {
    bytes += z;
    bytes += "\r\n";
  }
  return bytes;
}

static std::error_code LesenRoh(const fs::path& pfad, std::string& bytes, TDateiKennung& kennung,
                                std::uintmax_t grenze) {
  TDeskriptor fd(::open(pfad.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.Fd() < 0) return SystemFehler();
  struct stat st;
  if (::fstat(fd.Fd(), &st) != 0) return SystemFehler();
  // Taken from the open descriptor, so it describes the file actually read; it is set even when
  // the file is then refused as a folder or as too large.
  kennung = KennungVon(st);
  if (S_ISDIR(st.st_mode)) return std::make_error_code(std::errc::is_a_directory);
  if (std::uintmax_t(st.st_size) > grenze) return std::make_error_code(std::errc::file_too_large);
  bytes.resize(size_t(st.st_size));
  size_t gelesen = 0;
  for (;;) {
    // The buffer starts at the size stat gave and grows by 4096 when full, so growth after stat is
    // read too: a 10-byte file fills 10 bytes, grows to 4106, and the next read returns 0.
    if (gelesen == bytes.size()) bytes.resize(bytes.size() + 4096);
    ssize_t n = ::read(fd.Fd(), bytes.data() + gelesen, bytes.size() - gelesen);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return SystemFehler();
    if (n == 0) break;
    gelesen += size_t(n);
    // Checked while reading as well, since the file can grow past the size stat reported.
    if (gelesen > grenze) return std::make_error_code(std::errc::file_too_large);
  }
  bytes.resize(gelesen);
  return {};
}

TDateiInhalt TextDateiLesen(const fs::path& pfad) {
  TDateiInhalt inhalt;
  std::string bytes;
  std::error_code ec = LesenRoh(pfad, bytes, inhalt.Kennung, MaxDateiGroesse);
  // A missing file is no error: Vorhanden stays false and there are no lines; any other failure
  // sets Vorhanden and Fehler.
  if (ec == std::errc::no_such_file_or_directory) return inhalt;
  inhalt.Vorhanden = true;
  if (ec) {
    inhalt.Fehler = ec;
    return inhalt;
  }
  inhalt.Zeilen = ZeilenTrennen(bytes);
  return inhalt;
}

std::error_code TextDateiSchreiben(const fs::path& pfad, const std::vector<std::string>& zeilen,
                                   const TDateiKennung* gelesen, TDateiKennung* geschrieben,
                                   const TDateiStoerung& stoerung) {
  // A line break or NUL inside a text would split or end the record on the next reading.
  if (ZeileMitSteuerzeichen(zeilen)) return TDateiFehler::Steuerzeichen;
  return DateiSchreiben(pfad, ZeilenVerbinden(zeilen), gelesen, geschrieben, stoerung);
}

static std::error_code Bereitstellen(const fs::path& pfad, std::string_view bytes, const TDateiKennung* gelesen,
                                     fs::path& temp, struct stat& st, bool flushen, const TDateiStoerung& stoerung) {
  // Order matters: the refusals come before any temporary exists, and the identity check after
  // writing, right before the rename, leaves the shortest time for another writer.
  if (Schreibgeschuetzt(pfad)) return TDateiFehler::Schreibgeschuetzt;
  // Found now, not when the rename that makes it the file fails.
  if (struct stat ziel; ::stat(pfad.c_str(), &ziel) == 0 && S_ISDIR(ziel.st_mode))
    return std::make_error_code(std::errc::is_a_directory);
  std::error_code ec;
  TDeskriptor fd(TempAnlegen(pfad, temp, ec, stoerung));
  // Here ec holds why the temporary could not be made; nothing is left to remove.
  if (fd.Fd() < 0) return ec;
  if (!ec) ec = AllesSchreiben(fd.Fd(), temp, bytes, stoerung);
  if (!ec && flushen) ec = Synchronisieren(fd.Fd(), temp, stoerung);
  // Taken before close; the rename keeps the inode, so device, inode, size and time are those the
  // target has afterwards.
  if (!ec && ::fstat(fd.Fd(), &st) != 0) ec = SystemFehler();
  if (!ec) ec = fd.Schliessen();
  if (!ec && gelesen) {
    TDateiKennung jetzt = DateiKennung(pfad);
    // A target that vanished meanwhile is not refused; only one that exists and differs is.
    if (jetzt.Vorhanden && jetzt != *gelesen) ec = TDateiFehler::FremdGeaendert;
  }
  // Any failure after the temporary exists removes it, so the target and the folder stay as they
  // were.
  if (ec) ::unlink(temp.c_str());
  return ec;
}

static std::error_code Umbenennen(const fs::path& temp, const fs::path& pfad, const TDateiStoerung& stoerung) {
  std::error_code ec = Gestoert(stoerung, TDateiSchritt::Umbenennen, pfad);
  if (!ec && ::rename(temp.c_str(), pfad.c_str()) != 0) ec = SystemFehler();
  return ec;
}

static std::error_code Ersetzen(const fs::path& pfad, std::string_view bytes, const TDateiKennung* gelesen,
                                TDateiKennung* geschrieben, bool flushen, const TDateiStoerung& stoerung) {
  fs::path temp;
  struct stat st;
  std::error_code ec = Bereitstellen(pfad, bytes, gelesen, temp, st, flushen, stoerung);
  if (ec) return ec;
  if ((ec = Umbenennen(temp, pfad, stoerung))) {
    ::unlink(temp.c_str());
    return ec;
  }
  // Set only once the rename has made the temporary the target.
  if (geschrieben) *geschrieben = KennungVon(st);
  // The folder flush makes the rename durable; DateiTauschen passes false and returns right after
  // the rename.
  return flushen ? OrdnerSynchronisieren(pfad, stoerung) : std::error_code();
}

std::error_code DateiBereitstellen(const fs::path& pfad, std::string_view bytes, const TDateiKennung* gelesen,
                                   fs::path& temp, TDateiKennung& kennung, const TDateiStoerung& stoerung) {
  struct stat st;
  // The file itself is always flushed here; the folder is left to the caller.
  std::error_code ec = Bereitstellen(pfad, bytes, gelesen, temp, st, true, stoerung);
  if (!ec) kennung = KennungVon(st);
  return ec;
}

std::error_code BereitgestellteUebernehmen(const fs::path& temp, const fs::path& pfad, const TDateiStoerung& stoerung) {
  return Umbenennen(temp, pfad, stoerung);
}

bool IstTempName(const fs::path& datei) {
  // "<name>.neu-<pid>-<random>-<count>", as TempName makes them.
  const std::string name = datei.filename().string();
  const size_t neu = name.rfind(".neu-");
  // A name that begins with ".neu-" has no target name before it and is no temporary.
  if (neu == std::string::npos || neu == 0) return false;
  int striche = 0;
  for (size_t i = neu + 5; i < name.size(); ++i) {
    if (name[i] == '-')
      ++striche;
    else if (name[i] < '0' || name[i] > '9')
      return false;
  }
  // Exactly two dashes follow ".neu-", the rest being digits, and the name may not end with a
  // dash: "a.neu-1-2-3" passes, "a.neu-1-2-" does not.
  return striche == 2 && name.back() != '-';
}

std::error_code DateiSchreiben(const fs::path& pfad, std::string_view bytes, const TDateiKennung* gelesen,
                               TDateiKennung* geschrieben, const TDateiStoerung& stoerung) {
  return Ersetzen(pfad, bytes, gelesen, geschrieben, true, stoerung);
}

std::error_code DateiTauschen(const fs::path& pfad, std::string_view bytes, const TDateiStoerung& stoerung) {
  // No identity check and no fsync of file or folder.
  return Ersetzen(pfad, bytes, nullptr, nullptr, false, stoerung);
}

std::error_code DateiAnhaengen(const fs::path& pfad, std::string_view bytes, const TDateiStoerung& stoerung) {
  std::error_code ec;
  // The hook is asked as Anlegen even when the file already exists.
  if ((ec = Gestoert(stoerung, TDateiSchritt::Anlegen, pfad))) return ec;
  struct stat st;
  // lstat decides whether the file is new, and so whether its name must be flushed in the folder.
  bool neu = ::lstat(pfad.c_str(), &st) != 0;
  // O_APPEND puts every write at the current end; O_RDWR is needed for the pread of the last two
  // bytes.
  TDeskriptor fd(::open(pfad.c_str(), O_RDWR | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0644));
  if (fd.Fd() < 0) return SystemFehler();
  // A line cut by a crash stays a line of its own instead of swallowing the next.
  std::string text;
  char ende[2];
  // A non-empty file that does not end in CR LF, e.g. one ending in "abc" after a crash, first
  // gets CR LF; if fstat fails no separator is added.
  if (!neu && ::fstat(fd.Fd(), &st) == 0 && st.st_size > 0 &&
      !(st.st_size >= 2 && ::pread(fd.Fd(), ende, 2, st.st_size - 2) == 2 && ende[0] == '\r' && ende[1] == '\n'))
    text = "\r\n";
  text += bytes;
  if ((ec = AllesSchreiben(fd.Fd(), pfad, text, stoerung))) return ec;
  if ((ec = Synchronisieren(fd.Fd(), pfad, stoerung))) return ec;
  if ((ec = fd.Schliessen())) return ec;
  // The folder is flushed only when this call created the file.
  return neu ? OrdnerSynchronisieren(pfad, stoerung) : std::error_code();
}

std::error_code DateiLesen(const fs::path& pfad, std::string& bytes) {
  TDateiKennung kennung;
  // A damaged file may be of any size; all of it is kept.
  return LesenRoh(pfad, bytes, kennung, UINTMAX_MAX);
}

std::error_code NeueDateiSchreiben(const fs::path& pfad, std::string_view bytes, bool ordnerFlushen,
                                   const TDateiStoerung& stoerung) {
  std::error_code ec;
  // NeuAnlegen fails with file_exists when the name is taken, so an existing file is never
  // overwritten.
  TDeskriptor fd(NeuAnlegen(pfad, ec, stoerung));
  if (fd.Fd() < 0) return ec;
  if (!ec) ec = AllesSchreiben(fd.Fd(), pfad, bytes, stoerung);
  if (!ec) ec = Synchronisieren(fd.Fd(), pfad, stoerung);
  if (!ec) ec = fd.Schliessen();
  if (!ec && ordnerFlushen) ec = OrdnerSynchronisieren(pfad, stoerung);
  // Reached only when this call created the file, so only that file is removed.
  if (ec) ::unlink(pfad.c_str());
  return ec;
}

std::error_code DateiKopieren(const fs::path& quelle, const fs::path& ziel, bool ordnerFlushen,
                              const TDateiStoerung& stoerung) {
  std::string bytes;
  // The whole source is read into memory, of any size.
  if (auto ec = DateiLesen(quelle, bytes)) return ec;
  return NeueDateiSchreiben(ziel, bytes, ordnerFlushen, stoerung);
}

std::error_code OrdnerAnlegen(const fs::path& ordner, const TDateiStoerung& stoerung) {
  if (auto ec = Gestoert(stoerung, TDateiSchritt::Anlegen, ordner)) return ec;
  if (::mkdir(ordner.c_str(), 0755) != 0) return SystemFehler();
  // OrdnerSynchronisieren takes the parent path, so it flushes the folder that holds the new
  // folder.
  return OrdnerSynchronisieren(ordner, stoerung);
}

std::error_code OrdnerFlushen(const fs::path& ordner, const TDateiStoerung& stoerung) {
  // With "/." appended the parent path is the folder itself, so that folder is flushed rather than
  // the one above.
  return OrdnerSynchronisieren(ordner / ".", stoerung);
}

std::error_code OrdnerUmbenennen(const fs::path& von, const fs::path& nach, const TDateiStoerung& stoerung) {
  if (auto ec = Gestoert(stoerung, TDateiSchritt::Umbenennen, nach)) return ec;
  // A plain rename would replace an empty folder of that name.
  if (::renameat2(AT_FDCWD, von.c_str(), AT_FDCWD, nach.c_str(), RENAME_NOREPLACE) != 0) return SystemFehler();
  // Flushes the folder that holds the new name.
  return OrdnerSynchronisieren(nach, stoerung);
}

// Comparing with errc values matches by error condition, so platform codes with the same meaning
// match too; anything else uses the code's own message.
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
