/*
 * Cuts the ";" lists into pieces and reads them as numbers or block ids; ParseInt writes to its
 * output only on success, so a failed read leaves the caller's value alone.
 */
#include "run/EndlessMapText.h"

#include <charconv>

std::vector<std::string> EndlessMapText::Split(const std::string& text) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : text) {
    if (c == ';') {
      out.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) out.push_back(cur);
  return out;
}

bool EndlessMapText::ParseInt(const std::string& s, int& out) {
  const char* first = s.data();
  const char* last = s.data() + s.size();
  bool plus = first != last && *first == '+';  // from_chars takes a minus only
  if (plus) ++first;
  // One sign at most: "+5" gives 5, while "++5", "+-5" and a lone "+" fail.
  if (first == last || *first == '+' || (plus && *first == '-')) return false;
  int v = 0;
  auto [end, ec] = std::from_chars(first, last, v);
  if (ec != std::errc() || end != last) return false;
  out = v;
  return true;
}

std::string EndlessMapText::WithoutMarkers(std::string s) {
  std::erase(s, 'i');
  std::erase(s, 'b');
  return s;
}
