#include "bot/BotCastCache.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"

namespace {
// The cell grid: 1 m wide, a quarter metre tall (a cast at the knees of a running monkey then
// lies in a cell clear of the ground it runs on), each grown by a margin when asked.
constexpr float kCellW = 1, kCellH = 0.25f, kCellMargin = 0.05f;
constexpr int kCellCols = 128, kCellRows = 128;
constexpr float kCellsBehind = 8, kCellsBelow = 16, kCellsKeepTo = 56;
constexpr uint32_t kCellEmpty = 1, kCellTaken = 2;
// Open air is asked in blocks of 4 x 8 cells first: one empty block answers all its cells.
constexpr int kBlockCols = 4, kBlockRows = 8;
// A running monkey's casts in front of its feet are level and at one height over flat ground,
// just over it: strips 4 m long and a few centimetres tall at that very height answer those.
constexpr float kStripMargin = 0.02f, kStripW = 4;
constexpr int kStripCols = static_cast<int>(kCellCols / kStripW);
constexpr size_t kStrips = 16;  // heights kept per frame
constexpr uint32_t kCellUnknown = 0;
constexpr uint32_t kGenerations = 1u << 30;  // a cell keeps its generation in 30 bits

uint32_t Bits(float f) {
  uint32_t u;
  std::memcpy(&u, &f, sizeof u);
  return u;
}
}  // namespace

void BotCastCache::Reset(const BotWorld& world, vp::Vec2 around) {
  world_ = &world;
  // Nothing this frame is known yet, except what is taken (see below).
  if (++generation_ >= kGenerations) {
    for (CastMemo& m : memo_) m.generation = 0;
    std::fill(cells_.begin(), cells_.end(), 0);
    std::fill(blocks_.begin(), blocks_.end(), 0);
    generation_ = 1;
  }
  memoUsed_ = 0;
  stripsUsed_ = 0;
  // The grid stays put while the monkey crosses its middle, so what is taken stays known (static
  // ground does not go away); it moves along, forgetting everything, once the monkey nears an end.
  const bool inGrid = around.x >= cellsX0_ + kCellsBehind / 2 && around.x <= cellsX0_ + kCellsKeepTo &&
                      around.y >= cellsY0_ + kCellsBelow / 2 && around.y <= cellsY0_ + kCellsBelow * 1.5f;
  if (cells_.empty() || !inGrid) {
    cells_.assign(kCellCols * kCellRows, 0);
    blocks_.assign((kCellCols / kBlockCols) * (kCellRows / kBlockRows), 0);
    cellsX0_ = std::floor(around.x) - kCellsBehind;
    cellsY0_ = std::floor(around.y) - kCellsBelow;
  }
}

void BotCastCache::GrowMemo() {
  std::vector<CastMemo> old = std::move(memo_);
  memo_.assign(old.empty() ? size_t{1} << 12 : old.size() * 2, CastMemo{});
  const size_t mask = memo_.size() - 1;
  for (const CastMemo& m : old) {
    if (m.generation != generation_) continue;
    size_t i = (m.key[0] * 0x9E3779B1u ^ m.key[1] * 0x85EBCA77u ^ m.key[2] * 0xC2B2AE3Du ^
                m.key[3] * 0x27D4EB2Fu ^ (m.down ? 0x165667B1u : 0u)) &
               mask;
    while (memo_[i].generation == generation_) i = (i + 1) & mask;
    memo_[i] = m;
  }
}

bool BotCastCache::InEmptyCells(vp::Vec2 a, vp::Vec2 b) {
  const float fx0 = (std::min(a.x, b.x) - cellsX0_) * (1 / kCellW);
  const float fx1 = (std::max(a.x, b.x) - cellsX0_) * (1 / kCellW);
  const float fy0 = (std::min(a.y, b.y) - cellsY0_) * (1 / kCellH);
  const float fy1 = (std::max(a.y, b.y) - cellsY0_) * (1 / kCellH);
  if (!(fx0 >= 0 && fy0 >= 0 && fx1 < kCellCols && fy1 < kCellRows)) return false;
  const int c0 = static_cast<int>(fx0), c1 = static_cast<int>(fx1);
  const int r0 = static_cast<int>(fy0), r1 = static_cast<int>(fy1);
  if ((c1 - c0 + 1) * (r1 - r0 + 1) > 8) return false;  // long casts: not worth the cells
  // A cell holds the generation it was asked in and what it answered.
  const uint32_t empty = generation_ << 2 | kCellEmpty;
  for (int r = r0; r <= r1; ++r)
    for (int c = c0; c <= c1; ++c)
      if (cells_[static_cast<size_t>(r * kCellCols + c)] != empty && !AskCell(c, r)) return false;
  return true;
}

bool BotCastCache::AskCell(int c, int r) {
  // Empty holds for this frame only (something may move in), taken for as long as the grid.
  uint32_t& cell = cells_[static_cast<size_t>(r * kCellCols + c)];
  if ((cell & 3) == kCellTaken) return false;
  if (cell >> 2 == generation_) return true;
  // Anything overlapping the grown cell (triggers too: the casts skip those anyway).
  auto occupied = [&](int col, int row, int cols, int rows) {
    vp::Vec2 centre{cellsX0_ + (static_cast<float>(col) + 0.5f * static_cast<float>(cols)) * kCellW,
                    cellsY0_ + (static_cast<float>(row) + 0.5f * static_cast<float>(rows)) * kCellH};
    vp::Vec2 size{static_cast<float>(cols) * kCellW + 2 * kCellMargin,
                  static_cast<float>(rows) * kCellH + 2 * kCellMargin};
    return vp::Physics2D::OverlapBox(centre, size, 0, world_->groundMask) != nullptr;
  };
  const int bc = c / kBlockCols, br = r / kBlockRows;
  uint32_t& block = blocks_[static_cast<size_t>(br * (kCellCols / kBlockCols) + bc)];
  if ((block & 3) != kCellTaken && block >> 2 != generation_)
    block = generation_ << 2 |
            (occupied(bc * kBlockCols, br * kBlockRows, kBlockCols, kBlockRows) ? kCellTaken : kCellEmpty);
  const bool taken = (block & 3) == kCellTaken && occupied(c, r, 1, 1);
  cell = generation_ << 2 | (taken ? kCellTaken : kCellEmpty);
  return !taken;
}

bool BotCastCache::InEmptyStrip(float xa, float xb, float y) {
  const float fx0 = (std::min(xa, xb) - cellsX0_) * (1 / kStripW);
  const float fx1 = (std::max(xa, xb) - cellsX0_) * (1 / kStripW);
  if (!(fx0 >= 0 && fx1 < kStripCols)) return false;
  const uint32_t key = Bits(y);
  Strip* strip = nullptr;
  for (size_t i = 0; i < stripsUsed_ && !strip; ++i)
    if (strips_[i].y == key) strip = &strips_[i];
  if (!strip) {
    if (stripsUsed_ >= kStrips) return false;
    if (stripsUsed_ == strips_.size()) strips_.emplace_back();
    strip = &strips_[stripsUsed_++];
    strip->y = key;
    strip->cols.assign(kStripCols, kCellUnknown);
  }
  for (int c = static_cast<int>(fx0); c <= static_cast<int>(fx1); ++c) {
    uint32_t& col = strip->cols[static_cast<size_t>(c)];
    if (col == kCellUnknown) {
      vp::Vec2 centre{cellsX0_ + (static_cast<float>(c) + 0.5f) * kStripW, y};
      vp::Vec2 size{kStripW + 2 * kCellMargin, 2 * kStripMargin};
      col = vp::Physics2D::OverlapBox(centre, size, 0, world_->groundMask) ? kCellTaken : kCellEmpty;
    }
    if (col != kCellEmpty) return false;
  }
  return true;
}

bool BotCastCache::Cast(vp::Vec2 a, vp::Vec2 b, bool down, float& hitY, const BotGround** ground,
                        float* normalX, bool level) {
  if (InEmptyCells(a, b) || (level && a.y == b.y && InEmptyStrip(a.x, b.x, a.y))) return false;
  if (memoUsed_ * 2 >= memo_.size()) GrowMemo();
  const uint32_t key[4] = {Bits(a.x), Bits(a.y), Bits(b.x), Bits(b.y)};
  const size_t mask = memo_.size() - 1;
  size_t i = (key[0] * 0x9E3779B1u ^ key[1] * 0x85EBCA77u ^ key[2] * 0xC2B2AE3Du ^ key[3] * 0x27D4EB2Fu ^
              (down ? 0x165667B1u : 0u)) &
             mask;
  for (;; i = (i + 1) & mask) {
    CastMemo& m = memo_[i];
    if (m.generation != generation_) break;
    if (m.down == down && std::memcmp(m.key, key, sizeof key) == 0) {
      if (!m.found) return false;
      hitY = m.hitY;
      if (ground) *ground = m.ground;
      if (normalX) *normalX = m.normalX;
      return true;
    }
  }
  CastMemo& m = memo_[i];
  m = CastMemo{};
  std::memcpy(m.key, key, sizeof key);
  m.generation = generation_;
  m.down = down;
  m.found = CastWorld(a, b, down, m.hitY, &m.ground, &m.normalX);
  ++memoUsed_;
  if (!m.found) return false;
  hitY = m.hitY;
  if (ground) *ground = m.ground;
  if (normalX) *normalX = m.normalX;
  return true;
}

bool BotCastCache::CastWorld(vp::Vec2 a, vp::Vec2 b, bool down, float& hitY, const BotGround** ground,
                             float* normalX) const {
  vp::Vec2 d = b - a;
  float len = std::sqrt(d.x * d.x + d.y * d.y);
  if (len < 1e-5f) return false;
  for (const vp::RaycastHit2D& h : vp::Physics2D::RaycastAll(a, d / len, len, world_->groundMask)) {
    if (!h.collider || h.collider->isTrigger()) continue;
    const BotGround* g = world_->GroundOf(h.collider);
    if (g && g->ignore) continue;
    if (down) {
      if (h.normal.y < 0.6f) continue;
      // A plank takes the feet only from above.
      if (g && g->oneWay && a.y < h.point.y - 0.05f) continue;
    } else {
      if (g && g->oneWay) continue;
      if (std::fabs(h.normal.x) < 0.6f) continue;
    }
    hitY = h.point.y;
    if (ground) *ground = g;
    if (normalX) *normalX = h.normal.x;
    return true;
  }
  return false;
}
