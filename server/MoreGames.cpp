/*
 * Turns a JSON list of games into the finished reply text, once, so that serving it needs no
 * further work. Load reads the file and hands its text to FromJson, which checks each game through
 * Field and appends one row. The first problem throws, so no half-filled list is returned.
 */
#include "server/MoreGames.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace scores {
namespace {

// Field text must not carry the row's separators.
std::string Field(const nlohmann::json& v, const std::string& what, const std::string& where, bool commaOk) {
  if (!v.is_string()) throw std::runtime_error(where + ": " + what + " is not a string");
  std::string s = v.get<std::string>();
  // A ';' or line break would shift the columns or split the row. Commas matter only inside the
  // platform list.
  for (char c : s)
    if (c == ';' || c == '\n' || c == '\r' || (!commaOk && c == ','))
      throw std::runtime_error(where + ": " + what + " holds a separator character");
  return s;
}

}  // namespace

MoreGames MoreGames::FromJson(const std::string& text, const std::string& where) {
  // With exceptions off, a syntax error gives a discarded value, which the next line reports with
  // the file's name.
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) throw std::runtime_error(where + ": not a JSON object");
  if (!j.contains("games") || !j["games"].is_array()) throw std::runtime_error(where + ": no \"games\" list");
  MoreGames m;
  for (const auto& g : j["games"]) {
    if (!g.is_object()) throw std::runtime_error(where + ": a game is not an object");
    // A missing name becomes "" and a missing icon "Null". A game "Ape" with neither icon nor
    // platforms gives "Ape;Null;".
    std::string row = Field(g.value("name", nlohmann::json("")), "name", where, true) + ";" +
                      Field(g.value("icon", nlohmann::json("Null")), "icon", where, true) + ";";
    if (g.contains("platforms")) {
      if (!g["platforms"].is_array()) throw std::runtime_error(where + ": platforms is not a list");
      bool first = true;
      for (const auto& p : g["platforms"]) {
        row += (first ? "" : ",") + Field(p, "platform", where, false);
        first = false;
      }
    }
    m.rows_ += row + "\n";
    ++m.count_;
  }
  return m;
}

MoreGames MoreGames::Load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(file.string() + ": cannot be read");
  std::ostringstream s;
  s << in.rdbuf();
  return FromJson(s.str(), file.string());
}

}  // namespace scores
