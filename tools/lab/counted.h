// A count with its noun in the right number: "1 officer", "3 officers".
#pragma once

#include <string>
#include <string_view>

std::string Counted(long long count, std::string_view one, std::string_view many);

std::string Officers(long long count);
std::string Thieves(long long count);
std::string Frames(long long count);
std::string Chases(long long count);
