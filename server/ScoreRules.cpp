/*
 * Checks what a client sent against the configured limits and turns digit strings into numbers.
 * The Check methods stop at the first rule broken and return its reason as text. Nothing is
 * stored, so they can be called in any order, but CheckResult expects a score and time that are
 * already non-negative, as ParseCount delivers them.
 */
#include "server/ScoreRules.h"

#include <charconv>

namespace scores {

std::optional<std::int64_t> ScoreRules::ParseCount(std::string_view text) {
  // Eighteen digits reach at most 999999999999999999, which fits 64 bits, so the conversion below
  // cannot overflow.
  if (text.empty() || text.size() > 18) return std::nullopt;
  // from_chars would accept a leading minus, so signs are refused here; leading zeros pass, and
  // "007" gives 7.
  for (char c : text)
    if (c < '0' || c > '9') return std::nullopt;
  std::int64_t v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return v;
}

bool ScoreRules::ValidUtf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte's top bits give the length. For C3 A9 it is 2: cp starts at 3, then (3 << 6) |
    // 0x29 makes 0xE9. A stray continuation byte gives 0 and is refused.
    int len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    // Tested before the loop reads ahead, so a sequence cut off at the end is not read past.
    if (len == 0 || i + len > s.size()) return false;
    std::uint32_t cp = len == 1 ? c : len == 2 ? c & 0x1F : len == 3 ? c & 0x0F : c & 0x07;
    for (int k = 1; k < len; ++k) {
      unsigned char d = static_cast<unsigned char>(s[i + k]);
      if ((d >> 6) != 0x2) return false;
      cp = (cp << 6) | (d & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode's end.
    if ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000) || cp > 0x10FFFF ||
        (cp >= 0xD800 && cp <= 0xDFFF))
      return false;
    i += len;
  }
  return true;
}

std::string ScoreRules::CheckId(std::string_view id) const {
  if (id.empty()) return "idFace is empty";
  if (id.size() > limits_.maxIdBytes) return "idFace is too long";
  for (char c : id)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
          c == '_' || c == '.'))
      return "idFace holds a character other than letters, digits, '-', '_' and '.'";
  return {};
}

std::string ScoreRules::CheckName(std::string_view name) const {
  if (name.empty()) return "nameFace is empty";
  if (name.size() > limits_.maxNameBytes) return "nameFace is too long";
  if (!ValidUtf8(name)) return "nameFace is not UTF-8";
  // ';' and line feeds would break the reply's rows; control characters have no place in a name.
  for (char c : name)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F || c == ';')
      return "nameFace holds a forbidden character";
  return {};
}

std::string ScoreRules::CheckAvatar(std::string_view url) const {
  if (url.empty() || url == "Null") return {};
  if (url.size() > limits_.maxAvatarBytes) return "avatarFace is too long";
  if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0)
    return "avatarFace is not an http(s) address";
  for (char c : url)
    if (static_cast<unsigned char>(c) <= 0x20 || static_cast<unsigned char>(c) >= 0x7F || c == ';')
      return "avatarFace holds a forbidden character";
  return {};
}

std::string ScoreRules::CheckResult(int level, std::int64_t score, std::int64_t timeCs) const {
  if (level < 0 || level > limits_.maxLevel) return "level out of range";
  if (timeCs > limits_.maxTimeCs) return "time out of range";
  if (level == 0) {
    // The cap comes before the product to keep score * 100 small. At 60 metres per second, 10
    // seconds is 1000 hundredths: 600 metres gives 60000 <= 60000 and passes, 601 is refused.
    if (score > limits_.maxMetres) return "score out of range";
    // metres / seconds <= fastest, kept in integers: metres * 100 <= fastest * hundredths.
    if (score * 100 > limits_.maxMetresPerSecond * timeCs) return "distance impossible in that time";
    return {};
  }
  if (score > limits_.maxLevelScore) return "score out of range";
  if (timeCs < limits_.minLevelTimeCs) return "time too short for a level";
  return {};
}

}  // namespace scores
