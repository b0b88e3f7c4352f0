#include "tools/level_check/EndlessLists.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <unordered_set>

#include "run/EndlessMapText.h"

namespace vp::tools {
namespace {

using Text = EndlessMapText;

// Follows every draw the ground controller can make for one map. The controller's test "the map
// text contains the candidate" is a substring test on "id;id;…"; a candidate has no ";", so it
// matches exactly when it lies inside one id already drawn, whatever the order. What the ids
// drawn so far mean for the rest of the map is therefore which of the later candidates they
// refuse; draws that refuse the same ones lead to the same futures and are followed once.
class DrawSearch {
 public:
  DrawSearch(const std::vector<int>& counts, const std::vector<std::vector<std::string>>& cands)
      : counts_(counts) {
    // Every candidate text gets a bit; drawing a candidate refuses the texts inside its id.
    std::map<std::string, size_t> index;
    for (const auto& list : cands)
      for (const auto& c : list) index.emplace(c, 0);
    for (auto& [text, i] : index) {
      i = texts_.size();
      texts_.push_back(text);
    }
    words_ = (texts_.size() + 63) / 64;
    for (const auto& text : texts_) {
      Bits refused(words_, 0);
      const std::string id = Text::WithoutMarkers(text);
      for (size_t t = 0; t < texts_.size(); ++t)
        if (id.find(texts_[t]) != std::string::npos) refused[t / 64] |= uint64_t{1} << (t % 64);
      refuses_.push_back(std::move(refused));
      isB_.push_back(text.find('b') != std::string::npos);
    }
    cands_.resize(counts_.size());
    later_.assign(counts_.size() + 1, Bits(words_, 0));
    for (size_t p = counts_.size(); p-- > 0;) {
      later_[p] = later_[p + 1];
      if (p < cands.size())
        for (const auto& c : cands[p]) {
          cands_[p].push_back(index[c]);
          later_[p][index[c] / 64] |= uint64_t{1} << (index[c] % 64);
        }
    }
  }

  // False when some sequence of draws gets stuck; `stuckAt` and `path` then say where and how.
  bool AllDrawsFinish() { return Explore(0, 0, Bits(words_, 0), false, true, kNone); }
  size_t stuckAt = 0;
  std::vector<std::string> path;
  bool gaveUp = false;

 private:
  using Bits = std::vector<uint64_t>;
  static constexpr size_t kNone = static_cast<size_t>(-1);
  struct BitsHash {
    size_t operator()(const Bits& b) const {
      size_t h = 1469598103934665603ull;
      for (uint64_t w : b) h = (h ^ w) * 1099511628211ull;
      return h;
    }
  };

  bool Has(const Bits& b, size_t t) const { return (b[t / 64] >> (t % 64)) & 1u; }

  bool Explore(size_t pos, int k, const Bits& refused, bool haveB, bool empty, size_t prev) {
    while (pos < counts_.size() && k >= counts_[pos]) {
      ++pos;
      k = 0;
      prev = kNone;
    }
    if (pos >= counts_.size()) return true;
    // Only what the draws so far refuse of this position and the later ones shapes the rest.
    Bits key(words_ + 1);
    for (size_t w = 0; w < words_; ++w) key[w] = refused[w] & later_[pos][w];
    key[words_] = (uint64_t{pos} << 40) ^ (uint64_t(k) << 32) ^ (uint64_t{haveB} << 31) ^
                  (uint64_t{empty} << 30) ^ (prev == kNone ? 0x3fffffffu : prev);
    if (known_.count(key)) return true;
    if (known_.size() >= static_cast<size_t>(EndlessLists::kMaxStates)) {
      gaveUp = true;
      return true;
    }
    bool any = false;
    for (size_t c : cands_[pos]) {
      if ((isB_[c] && (haveB || empty)) || c == prev || Has(refused, c)) continue;
      any = true;
      Bits next = refused;
      for (size_t w = 0; w < words_; ++w) next[w] |= refuses_[c][w];
      path.push_back(texts_[c]);
      if (!Explore(pos, k + 1, next, haveB || isB_[c], false, c)) return false;
      path.pop_back();
    }
    if (!any) {
      stuckAt = pos;
      return false;
    }
    known_.insert(std::move(key));
    return true;
  }

  std::vector<int> counts_;
  std::vector<std::string> texts_;
  size_t words_ = 0;
  std::vector<Bits> refuses_;
  std::vector<bool> isB_;
  std::vector<std::vector<size_t>> cands_;
  // The texts of each position and the ones after it.
  std::vector<Bits> later_;
  std::unordered_set<Bits, BitsHash> known_;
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
    for (const std::string& c : Text::Split(blockLevel[p])) {
      if (c.empty()) continue;
      int id = 0;
      if (!Text::ParseInt(Text::WithoutMarkers(c), id))
        out.push_back(
            {file, where, "candidate \"" + c + "\" is not a block id (a number, marked \"b\" or \"i\")"});
      else if (id < 1 || id > templates)
        out.push_back({file, where,
                       "candidate \"" + c + "\" names no endless block (ids run from 1 to " +
                           std::to_string(templates) + ")"});
      cands[p].push_back(c);
    }
  }

  std::map<std::vector<int>, std::string> searched;
  for (size_t m = 0; m < maps.size(); ++m) {
    const std::string where = "GroundController.maps[" + std::to_string(m) + "]";
    std::vector<std::string> texts = Text::Split(maps[m]);
    std::vector<int> counts(texts.size(), 0);
    bool usable = true;
    for (size_t p = 0; p < texts.size(); ++p) {
      int n = 0;
      if (texts[p].empty()) continue;
      if (!Text::ParseInt(texts[p], n)) {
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
    // Maps repeat (the later ones often share their counts): follow each set of counts once.
    while (!counts.empty() && counts.back() == 0) counts.pop_back();
    auto done = searched.find(counts);
    if (done == searched.end()) {
      std::string verdict;
      DrawSearch search(counts, cands);
      const bool finish = search.AllDrawsFinish();
      if (search.gaveUp)
        verdict = "too many different draws to follow (over " + std::to_string(kMaxStates) +
                  "); shorten its candidate lists";
      else if (!finish)
        verdict = "position " + std::to_string(search.stuckAt) +
                  " can run out of candidates: after the picks " + Joined(search.path) + " none of \"" +
                  blockLevel[search.stuckAt] +
                  "\" may be drawn (at most one \"b\" block and never first, not the position's previous "
                  "pick, not a text already in the map); the game cuts the map short there";
      done = searched.emplace(counts, verdict).first;
    }
    if (!done->second.empty()) out.push_back({file, where, done->second});
  }
}

}  // namespace vp::tools
