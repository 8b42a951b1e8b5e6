#pragma once

#include <filesystem>
#include <string>

// Keeps a second program, or a command-line run, from writing the same
// program folder: an operating-system lock on a lock file in the folder,
// released when the object ends or the process dies.
class TOrdnerSperre {
 public:
  explicit TOrdnerSperre(const std::filesystem::path& programmPfad);
  ~TOrdnerSperre();
  TOrdnerSperre(const TOrdnerSperre&) = delete;
  TOrdnerSperre& operator=(const TOrdnerSperre&) = delete;

  bool Gehalten() const;
  // Why the lock is not held; empty when it is.
  const std::string& Meldung() const;

 private:
  int fd_ = -1;
  std::string meldung_;
};
