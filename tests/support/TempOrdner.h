#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

// A fresh program folder under the system's temporary folder, removed again
// when the test ends.
class TTempOrdner {
 public:
  TTempOrdner();
  ~TTempOrdner();
  TTempOrdner(const TTempOrdner&) = delete;
  TTempOrdner& operator=(const TTempOrdner&) = delete;

  const std::filesystem::path& Pfad() const { return pfad_; }
  void Schreiben(const std::filesystem::path& relativ, const std::string& bytes) const;
  std::string Lesen(const std::filesystem::path& relativ) const;
  bool Existiert(const std::filesystem::path& relativ) const;
  // Every file below the folder with its bytes, by relative path: what "writes nothing" compares.
  // The folder `ohne` is not entered (another thread writes there).
  std::map<std::string, std::string> Inhalt(const std::string& ohne = {}) const;
  // Copies the catalogues the program ships with into this folder.
  void KatalogeKopieren() const;

 private:
  std::filesystem::path pfad_;
};
