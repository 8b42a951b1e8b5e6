#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// The comma line of the participant and pool files: items joined with ",",
// quoted with doubled quotes when they hold blanks, controls, quotes or commas.
std::string KommaZeileSchreiben(std::initializer_list<std::string_view> items);
std::string KommaZeileSchreiben(const std::vector<std::string>& items);
std::vector<std::string> KommaZeileLesen(std::string_view zeile);
