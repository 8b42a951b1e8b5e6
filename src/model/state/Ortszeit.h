#pragma once

#include <chrono>
#include <string>

// A moment in the computer's local time, in a strftime format ("%H:%M").
std::string OrtszeitText(std::chrono::system_clock::time_point zeit, const char* format);
