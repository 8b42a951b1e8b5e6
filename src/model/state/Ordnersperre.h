#pragma once

#include <filesystem>
#include <string>

// One program folder is used by one running program at a time. The lock is
// the operating system's lock on a file in the folder, so a program that
// crashed never leaves it behind; the file names who holds it.
class TOrdnerSperre {
 public:
  explicit TOrdnerSperre(const std::filesystem::path& programmPfad);  // tries to take the lock
  ~TOrdnerSperre();                                                   // releases it
  TOrdnerSperre(const TOrdnerSperre&) = delete;
  TOrdnerSperre& operator=(const TOrdnerSperre&) = delete;

  bool Gehalten() const;               // this process holds the lock
  const std::string& Meldung() const;  // German text when not held

 private:
  int fd_ = -1;
  std::string meldung_;
};

// Name of the lock file in the program folder.
inline constexpr const char* SperrDateiName = "Tirelo.sperre";
