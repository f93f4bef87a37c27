#pragma once

#include <string>
#include <vector>

/// `bake figure ...`: the fighters' layer pictures, portraits and auras. Returns the exit code.
int BakeFigures(const std::vector<std::string>& args);
