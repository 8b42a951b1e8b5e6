/*
 * Converts a clock moment to local calendar time and formats it with strftime; a result over 63
 * bytes comes back empty.
 */
#include "model/state/Ortszeit.h"

#include <ctime>

std::string OrtszeitText(std::chrono::system_clock::time_point zeit, const char* format) {
  const std::time_t t = std::chrono::system_clock::to_time_t(zeit);
  std::tm ortszeit{};
  localtime_r(&t, &ortszeit);
  char text[64];
  const size_t laenge = std::strftime(text, sizeof text, format, &ortszeit);
  return std::string(text, laenge);
}
