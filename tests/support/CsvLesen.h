#pragma once

#include <string>
#include <vector>

// The rows of a comma-separated file of the test data, without its header row.
std::vector<std::vector<std::string>> CsvLesen(const std::string& datei);
