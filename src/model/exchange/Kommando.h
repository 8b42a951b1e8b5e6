#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

// The command line without a display:
//   tirelo import FILE [--wettbewerb N]
//   tirelo export FILE [--wettbewerb N]
// Nothing when the arguments name no command (the program then starts its
// windows); otherwise the exit status: 0 on success, 1 with a German message
// on `fehler`. Refuses while the program folder is open in a running program.
std::optional<int> KommandoAusfuehren(const std::filesystem::path& programmPfad,
                                      const std::vector<std::string>& argumente, std::ostream& aus,
                                      std::ostream& fehler);
