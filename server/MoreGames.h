#pragma once
// The other games the game advertises, read once from a JSON file:
//   {"version": 1, "games": [{"name": "...", "icon": "https://...", "platforms": ["android", "ios"]}]}
// and served as rows "name;icon;platform,platform". A malformed file is refused whole.
#include <filesystem>
#include <string>
#include <vector>

namespace scores {

class MoreGames {
 public:
  MoreGames() = default;
  // Throws std::runtime_error naming the file and what is wrong.
  static MoreGames Load(const std::filesystem::path& file);
  static MoreGames FromJson(const std::string& text, const std::string& where);
  // The reply body: one row per game, "" when there is none.
  const std::string& rows() const { return rows_; }
  std::size_t count() const { return count_; }

 private:
  std::string rows_;
  std::size_t count_ = 0;
};

}  // namespace scores
