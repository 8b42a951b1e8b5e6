#pragma once

#include <map>
#include <string>

// The data files of a program folder read into their records and written
// from them again: every file must come back byte for byte, and every record
// of a file this program wrote must carry its line in its fields alone.
// Returns the files that did not come back, with what came instead.
std::map<std::string, std::string> RundreiseAbweichungen(const std::map<std::string, std::string>& dateien,
                                                         bool vomProgramm);
