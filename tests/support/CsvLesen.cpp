/*
 * Reads a file under the TIRELO_FIXTURES folder, drops its first line and splits each further line
 * at commas, with no quoting; a trailing comma adds no empty field.
 */
#include "support/CsvLesen.h"

#include <fstream>
#include <sstream>

std::vector<std::vector<std::string>> CsvLesen(const std::string& datei) {
  std::ifstream ein(std::string(TIRELO_FIXTURES) + "/" + datei);
  std::vector<std::vector<std::string>> zeilen;
  std::string zeile;
  std::getline(ein, zeile);
  while (std::getline(ein, zeile)) {
    // Without this, files with CRLF line ends would keep a CR in the last field.
    if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
    std::vector<std::string> felder;
    std::stringstream s(zeile);
    for (std::string f; std::getline(s, f, ',');) felder.push_back(f);
    zeilen.push_back(felder);
  }
  return zeilen;
}
