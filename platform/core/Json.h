#pragma once
// JSON and XML for the game, through the engine layer.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace vp {
using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// Deepest nesting of arrays and objects a content or save file may have. The parser and the
// value's copies recurse once per level, so deeper text could run the stack out.
constexpr int kMaxJsonDepth = 256;

// Parses text; on failure (including nesting deeper than kMaxJsonDepth) logs the error with
// `what` (usually a file name) and returns nullopt.
std::optional<Json> ParseJson(const std::string& text, const std::string& what);
// The same without a log line, for text that may or may not be JSON.
std::optional<Json> TryParseJson(const std::string& text);
// True when arrays and objects in the text nest deeper than `limit` (strings are skipped).
bool JsonNestsDeeperThan(const std::string& text, int limit);

// A number of the data as an int: nullopt when it is not a number, not whole, or out of range.
std::optional<int> JsonInt(const Json& j);
// A number of the data as a float: nullopt when it is not a number or beyond a float's range.
std::optional<float> JsonFloat(const Json& j);
}  // namespace vp
