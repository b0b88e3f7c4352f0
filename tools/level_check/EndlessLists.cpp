#include "tools/level_check/EndlessLists.h"

#include <algorithm>
#include <set>
#include <unordered_set>

namespace vp::tools {
namespace {

std::vector<std::string> Split(const std::string& text) {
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

bool WholeNumber(const std::string& s, int& out) {
  if (s.empty() || s.size() > 9) return false;
  size_t i = s[0] == '-' || s[0] == '+' ? 1 : 0;
  if (i >= s.size()) return false;
  for (size_t k = i; k < s.size(); ++k)
    if (s[k] < '0' || s[k] > '9') return false;
  out = std::stoi(s);
  return true;
}

std::string WithoutMarkers(std::string s) {
  std::erase(s, 'i');
  std::erase(s, 'b');
  return s;
}

// Follows every draw the ground controller can make for one map. The controller's test "the map
// text contains the candidate" is a substring test on "id;id;…"; a candidate has no ";", so it
// matches exactly when it lies inside one id already drawn, whatever the order: the set of ids
// drawn is the whole state that matters.
class DrawSearch {
 public:
  DrawSearch(std::vector<int> counts, std::vector<std::vector<std::string>> cands)
      : counts_(std::move(counts)), cands_(std::move(cands)) {}

  // False when some sequence of draws gets stuck; `stuckAt` and `path` then say where and how.
  bool AllDrawsFinish() {
    std::set<std::string> ids;
    return Explore(0, 0, ids, false, nullptr);
  }
  size_t stuckAt = 0;
  std::vector<std::string> path;
  bool gaveUp = false;

 private:
  bool Passes(const std::string& c, const std::set<std::string>& ids, bool haveB,
              const std::string* prev) const {
    if (c.find('b') != std::string::npos && (haveB || ids.empty())) return false;
    if (prev && c == *prev) return false;
    return std::none_of(ids.begin(), ids.end(),
                        [&](const std::string& id) { return id.find(c) != std::string::npos; });
  }

  bool Explore(size_t pos, int k, std::set<std::string>& ids, bool haveB, const std::string* prev) {
    while (pos < counts_.size() && k >= counts_[pos]) {
      ++pos;
      k = 0;
      prev = nullptr;
    }
    if (pos >= counts_.size()) return true;
    std::string key =
        std::to_string(pos) + "/" + std::to_string(k) + (haveB ? "b" : "-") + "/" + (prev ? *prev : "") + "/";
    for (const auto& id : ids) key += id + ",";
    if (known_.count(key)) return true;
    if (static_cast<int>(known_.size()) >= EndlessLists::kMaxStates) {
      gaveUp = true;
      return true;
    }
    bool any = false;
    for (const std::string& c : cands_[pos]) {
      if (!Passes(c, ids, haveB, prev)) continue;
      any = true;
      std::string id = WithoutMarkers(c);
      bool added = ids.insert(id).second;
      path.push_back(c);
      bool ok = Explore(pos, k + 1, ids, haveB || c.find('b') != std::string::npos, &c);
      if (!ok) return false;
      path.pop_back();
      if (added) ids.erase(id);
    }
    if (!any) {
      stuckAt = pos;
      return false;
    }
    known_.insert(key);
    return true;
  }

  std::vector<int> counts_;
  std::vector<std::vector<std::string>> cands_;
  std::unordered_set<std::string> known_;
};

std::string Joined(const std::vector<std::string>& v) {
  std::string s;
  for (const auto& x : v) s += (s.empty() ? "" : ", ") + x;
  return s.empty() ? "nothing" : s;
}

}  // namespace

void EndlessLists::Check(const std::vector<std::string>& maps, const std::vector<std::string>& blockLevel,
                         int templates, const std::string& file, Findings& out) {
  std::vector<std::vector<std::string>> cands(blockLevel.size());
  for (size_t p = 0; p < blockLevel.size(); ++p) {
    const std::string where = "GroundController.blockLevel[" + std::to_string(p) + "]";
    for (const std::string& c : Split(blockLevel[p])) {
      if (c.empty()) continue;
      int id = 0;
      if (!WholeNumber(WithoutMarkers(c), id))
        out.push_back(
            {file, where, "candidate \"" + c + "\" is not a block id (a number, marked \"b\" or \"i\")"});
      else if (id < 1 || id > templates)
        out.push_back({file, where,
                       "candidate \"" + c + "\" names no endless block (ids run from 1 to " +
                           std::to_string(templates) + ")"});
      cands[p].push_back(c);
    }
  }

  for (size_t m = 0; m < maps.size(); ++m) {
    const std::string where = "GroundController.maps[" + std::to_string(m) + "]";
    std::vector<std::string> texts = Split(maps[m]);
    std::vector<int> counts(texts.size(), 0);
    bool usable = true;
    for (size_t p = 0; p < texts.size(); ++p) {
      int n = 0;
      if (texts[p].empty()) continue;
      if (!WholeNumber(texts[p], n)) {
        out.push_back({file, where,
                       "count \"" + texts[p] + "\" at position " + std::to_string(p) +
                           " is not a whole number (the game skips it)"});
        continue;
      }
      if (n < 0) {
        out.push_back(
            {file, where, "count " + texts[p] + " at position " + std::to_string(p) + " is negative"});
        continue;
      }
      if (n > 0 && (p >= cands.size() || cands[p].empty())) {
        out.push_back({file, where,
                       "position " + std::to_string(p) + " wants " + std::to_string(n) +
                           " blocks but blockLevel has no candidates there"});
        usable = false;
        continue;
      }
      counts[p] = n;
    }
    if (!usable) continue;
    DrawSearch search(counts, cands);
    if (!search.AllDrawsFinish())
      out.push_back(
          {file, where,
           "position " + std::to_string(search.stuckAt) + " can run out of candidates: after the picks " +
               Joined(search.path) + " none of \"" + blockLevel[search.stuckAt] +
               "\" may be drawn (at most one \"b\" block and never first, not the position's previous "
               "pick, not a text already in the map); the game cuts the map short there"});
  }
}

}  // namespace vp::tools
