/*
 * Places rectangles on one page, using the MaxRects method with best short side fit. Pack checks
 * the sizes, sorts them, lists candidate pages by area and tries them in turn with TryPage until
 * one succeeds. TryPage keeps a list of free rects that may overlap each other and cuts each
 * placed rect out of it through SplitFree. Padding is part of the claimed rects and the page size
 * but not of the widths and heights in the placements.
 */
#include "tools/atlas_packer/AtlasPacker.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <numeric>
#include <utility>

namespace vp::tools {
namespace {

struct Rect {
  int x, y, w, h;
};

bool Contains(const Rect& a, const Rect& b) {
  return b.x >= a.x && b.y >= a.y && b.x + b.w <= a.x + a.w && b.y + b.h <= a.y + a.h;
}

// The comparisons are strict, so rects that share just an edge don't overlap: {0,0,10,10} and
// {10,0,5,5} can lie side by side.
bool Intersects(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Splits every free rect the used rect overlaps into up to four maximal pieces.
void SplitFree(std::vector<Rect>& free, const Rect& used) {
  std::vector<Rect> next;
  next.reserve(free.size() + 4);
  for (const Rect& f : free) {
    if (!Intersects(f, used)) {
      next.push_back(f);
      continue;
    }
    // Each piece keeps the free rect's full extent in the other direction, so pieces can overlap.
    // Taking {0,0,30,20} out of {0,0,100,100} leaves {30,0,70,100} on the right and {0,20,100,80}
    // below, with nothing on the left or above.
    if (used.x > f.x) next.push_back({f.x, f.y, used.x - f.x, f.h});
    if (used.x + used.w < f.x + f.w) next.push_back({used.x + used.w, f.y, f.x + f.w - used.x - used.w, f.h});
    if (used.y > f.y) next.push_back({f.x, f.y, f.w, used.y - f.y});
    if (used.y + used.h < f.y + f.h) next.push_back({f.x, used.y + used.h, f.w, f.y + f.h - used.y - used.h});
  }
  // Drop free rects wholly inside another one.
  std::vector<Rect> pruned;
  pruned.reserve(next.size());
  for (size_t i = 0; i < next.size(); ++i) {
    bool inside = false;
    for (size_t j = 0; j < next.size() && !inside; ++j) {
      if (i == j) continue;
      // Equal rects: keep the first copy only.
      if (Contains(next[j], next[i]) && (!Contains(next[i], next[j]) || j < i)) inside = true;
    }
    if (!inside) pruned.push_back(next[i]);
  }
  free = std::move(pruned);
}

int NextPow2(int v) {
  int p = 1;
  while (p < v) p <<= 1;
  return p;
}

}  // namespace

bool AtlasPacker::TryPage(const std::vector<Size>& sizes, const std::vector<size_t>& order, int width,
                          int height, int padding, std::vector<Placement>& out) {
  // Each rect claims its own size plus padding on the right/bottom; the page starts padding in.
  std::vector<Rect> free{{padding, padding, width - padding, height - padding}};
  // Indexed like sizes and not like order, so the caller finds a placement under its input index.
  // After a false return the list is incomplete.
  out.assign(sizes.size(), {});
  for (size_t idx : order) {
    const int w = sizes[idx].w + padding;
    const int h = sizes[idx].h + padding;
    int bestShort = std::numeric_limits<int>::max();
    int bestLong = std::numeric_limits<int>::max();
    Rect best{0, 0, 0, 0};
    bool found = false;
    for (const Rect& f : free) {
      if (f.w < w || f.h < h) continue;
      const int dw = f.w - w, dh = f.h - h;
      const int s = std::min(dw, dh), l = std::max(dw, dh);
      // Prefers the free rect with the least left over on one side. For a 10x10 claim, 12x40
      // leaves 2 and 30 and beats 15x15, which leaves 5 and 5; the longer leftover decides only
      // ties.
      if (s < bestShort || (s == bestShort && l < bestLong)) {
        bestShort = s;
        bestLong = l;
        best = {f.x, f.y, w, h};
        found = true;
      }
    }
    if (!found) return false;
    out[idx] = {best.x, best.y, sizes[idx].w, sizes[idx].h};
    SplitFree(free, best);
  }
  return true;
}

AtlasPacker::Result AtlasPacker::Pack(const std::vector<Size>& sizes, const Options& options) {
  Result result;
  const int pad = std::max(0, options.padding);
  long long area = 0;
  int widest = 1, tallest = 1;
  for (size_t i = 0; i < sizes.size(); ++i) {
    const Size& s = sizes[i];
    if (s.w <= 0 || s.h <= 0) {
      result.error = "rect " + std::to_string(i) + " has an empty size";
      return result;
    }
    // A rect needs padding on both sides: 10x20 with padding 2 claims 12x22 at (2,2), so its page
    // must be at least 14x24.
    if (s.w + 2 * pad > options.maxSize || s.h + 2 * pad > options.maxSize) {
      result.error = "rect " + std::to_string(i) + " (" + std::to_string(s.w) + "x" + std::to_string(s.h) +
                     ") is larger than the page limit " + std::to_string(options.maxSize);
      return result;
    }
    area += static_cast<long long>(s.w + pad) * (s.h + pad);
    widest = std::max(widest, s.w + 2 * pad);
    tallest = std::max(tallest, s.h + 2 * pad);
  }
  if (sizes.empty()) {
    result.ok = true;
    result.width = result.height = options.powerOfTwo ? 1 : 0;
    return result;
  }

  // Big rects first: the usual order that keeps MaxRects tight.
  std::vector<size_t> order(sizes.size());
  std::iota(order.begin(), order.end(), size_t{0});
  // Goes by longest side, then area; the stable sort leaves equal rects in input order, so the
  // same input packs the same way.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    const int ma = std::max(sizes[a].w, sizes[a].h), mb = std::max(sizes[b].w, sizes[b].h);
    if (ma != mb) return ma > mb;
    return sizes[a].w * sizes[a].h > sizes[b].w * sizes[b].h;
  });

  // Candidate pages from smallest area up, squarer first on ties.
  std::vector<std::pair<int, int>> pages;
  if (options.powerOfTwo) {
    for (int w = NextPow2(widest); w <= options.maxSize; w <<= 1)
      for (int h = NextPow2(tallest); h <= options.maxSize; h <<= 1) pages.emplace_back(w, h);
  } else {
    // Grow in steps of 64 px; the final page is cropped to the used area below.
    for (int w = widest; w <= options.maxSize; w = std::min(options.maxSize, w + 64)) {
      for (int h = tallest; h <= options.maxSize; h = std::min(options.maxSize, h + 64)) {
        pages.emplace_back(w, h);
        if (h == options.maxSize) break;
      }
      if (w == options.maxSize) break;
    }
  }
  // The first page that works is taken, so this order decides the result: 64x64 comes before
  // 128x32, which has the same area of 4096 but sides that differ by 96.
  std::stable_sort(pages.begin(), pages.end(), [](const auto& a, const auto& b) {
    const long long aa = 1LL * a.first * a.second, ab = 1LL * b.first * b.second;
    if (aa != ab) return aa < ab;
    return std::abs(a.first - a.second) < std::abs(b.first - b.second);
  });

  for (const auto& [w, h] : pages) {
    // A quick lower bound: a page with less area than the padded rects together can't hold them,
    // so the costly attempt is skipped.
    if (1LL * w * h < area) continue;
    if (TryPage(sizes, order, w, h, pad, result.placements)) {
      result.ok = true;
      result.width = w;
      result.height = h;
      if (!options.powerOfTwo) {
        int usedW = 0, usedH = 0;
        for (const Placement& p : result.placements) {
          // Keeps the right and bottom margin in the crop: a rect at x 2, 10 wide, with padding 2
          // needs a width of 14.
          usedW = std::max(usedW, p.x + p.w + pad);
          usedH = std::max(usedH, p.y + p.h + pad);
        }
        result.width = usedW;
        result.height = usedH;
      }
      return result;
    }
  }
  result.placements.clear();
  result.error = "the rects do not fit in a " + std::to_string(options.maxSize) + "x" +
                 std::to_string(options.maxSize) + " page";
  return result;
}

}  // namespace vp::tools
