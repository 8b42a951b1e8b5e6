/*
 * Creates a uniquely named folder under the system temporary directory for one test, and the
 * destructor removes it with everything inside. Reads and writes take paths relative to that
 * folder and use binary mode. Inhalt takes a snapshot of every file's bytes, so a test can compare
 * the folder before and after a step.
 */
#include "support/TempOrdner.h"

#include <fstream>
#include <random>
#include <sstream>

namespace fs = std::filesystem;

TTempOrdner::TTempOrdner() {
  std::random_device zufall;
  for (;;) {
    pfad_ = fs::temp_directory_path() / ("tirelo-test-" + std::to_string(zufall()));
    // create_directory returns false when the name already exists, so the loop tries again with a
    // new random number.
    if (fs::create_directory(pfad_)) break;
  }
}

TTempOrdner::~TTempOrdner() {
  std::error_code ec;
  // Adding the owner's rights first lets remove_all enter and delete entries whose permissions a
  // test removed. The error_code overloads keep the destructor from throwing.
  fs::permissions(pfad_, fs::perms::owner_all, fs::perm_options::add, ec);
  fs::remove_all(pfad_, ec);
}

void TTempOrdner::Schreiben(const fs::path& relativ, const std::string& bytes) const {
  fs::create_directories((pfad_ / relativ).parent_path());
  std::ofstream datei(pfad_ / relativ, std::ios::binary);
  datei << bytes;
}

std::string TTempOrdner::Lesen(const fs::path& relativ) const {
  std::ifstream datei(pfad_ / relativ, std::ios::binary);
  std::ostringstream puffer;
  puffer << datei.rdbuf();
  return puffer.str();
}

bool TTempOrdner::Existiert(const fs::path& relativ) const { return fs::exists(pfad_ / relativ); }

std::map<std::string, std::string> TTempOrdner::Inhalt(const std::string& ohne) const {
  std::map<std::string, std::string> inhalt;
  for (auto e = fs::recursive_directory_iterator(pfad_); e != fs::recursive_directory_iterator(); ++e) {
    if (!ohne.empty() && e->is_directory() && fs::relative(e->path(), pfad_).generic_string() == ohne) {
      // The subtree of `ohne` is skipped. It matches the relative path in generic form, so with
      // '/' separators.
      e.disable_recursion_pending();
      continue;
    }
    if (e->is_regular_file()) {
      const fs::path relativ = fs::relative(e->path(), pfad_);
      inhalt[relativ.generic_string()] = Lesen(relativ);
    }
  }
  return inhalt;
}

void TTempOrdner::KatalogeKopieren() const {
  fs::copy_file(fs::path(TIRELO_KATALOG) / "Nationen.txt", pfad_ / "Nationen.txt");
  fs::copy_file(fs::path(TIRELO_KATALOG) / "Vereine.txt", pfad_ / "Vereine.txt");
}
