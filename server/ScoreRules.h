#pragma once
// What the server accepts from a client. A result is never trusted as sent: every field is
// checked against these limits, and a result is checked against how fast a run can go.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace scores {

struct Limits {
  std::size_t maxBodyBytes = 4096;  // whole form body
  std::size_t maxFields = 16;
  std::size_t maxIdBytes = 64;       // idFace: letters, digits, '-', '_', '.'
  std::size_t maxNameBytes = 64;     // nameFace: UTF-8, no control characters, no ';'
  std::size_t maxAvatarBytes = 512;  // avatarFace: "", "Null" or an http(s) address
  int maxLevel = 60;                 // levels are 1..maxLevel; 0 is endless
  std::int64_t maxMetres = 1000000;  // endless distance
  std::int64_t maxLevelScore = 1000000;
  std::int64_t maxTimeCs = 360000;       // one hour
  std::int64_t minLevelTimeCs = 100;     // no level is done in under a second
  std::int64_t maxMetresPerSecond = 60;  // faster than any ride runs
  int maxTopLimit = 50;
};

class ScoreRules {
 public:
  explicit ScoreRules(const Limits& limits) : limits_(limits) {}
  const Limits& limits() const { return limits_; }

  // Each returns an empty string when the value is acceptable, else why it is not.
  std::string CheckId(std::string_view id) const;
  std::string CheckName(std::string_view name) const;
  std::string CheckAvatar(std::string_view url) const;
  // Level 0 (endless): metres in range, and metres over the time no faster than the fastest
  // run. A level: the level exists, the time is between the shortest and the longest run.
  std::string CheckResult(int level, std::int64_t score, std::int64_t timeCs) const;

  // A non-negative decimal integer of at most 18 digits and nothing else.
  static std::optional<std::int64_t> ParseCount(std::string_view text);
  static bool ValidUtf8(std::string_view s);

 private:
  Limits limits_;
};

}  // namespace scores
