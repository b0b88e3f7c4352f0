// Precompiled for every target: the standard headers and the JSON library most files pull in.
#pragma once
#pragma GCC system_header
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>
