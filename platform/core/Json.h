#pragma once
// JSON and XML for the game, through the engine layer.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace vp {
using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// Parses text; on failure logs the error with `what` (usually a file name) and returns nullopt.
std::optional<Json> ParseJson(const std::string& text, const std::string& what);
}  // namespace vp
