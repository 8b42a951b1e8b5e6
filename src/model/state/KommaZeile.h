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
// One item appended as a line holds it, for a writer that builds its line
// item by item (the separator is the writer's).
void KommaItemAnhaengen(std::string& zeile, std::string_view item);
