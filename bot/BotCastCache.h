#pragma once
// The bot's ground casts for one frame, answered without asking the physics world where it can:
// the plans the planner plays share most of their path, and most of their casts cross open air.
// - A cast asked before (same exact ends) gets the same answer.
// - A grid of cells around the monkey, each asked whether any shape on the ground layers
//   overlaps it: a cast inside empty cells hits nothing. Empty holds for the frame only
//   (something may move in); taken holds for as long as the grid stays put.
// - Level casts in front of a running monkey's body: thin strips at that very height.
// Every shortcut gives exactly what the physics world would.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "bot/BotWorld.h"
#include "platform/core/Math.h"

class BotCastCache {
 public:
  // A new frame: forgets what may have changed. `around`: where the monkey is.
  void Reset(const BotWorld& world, vp::Vec2 around);
  // The nearest acceptable ground hit along a segment (false: none): from above only for `down`
  // (planks included), a wall otherwise. `level`: a level cast in front of a running body.
  bool Cast(vp::Vec2 a, vp::Vec2 b, bool down, float& hitY, const BotGround** ground, float* normalX,
            bool level = false);

 private:
  bool CastWorld(vp::Vec2 a, vp::Vec2 b, bool down, float& hitY, const BotGround** ground,
                 float* normalX) const;
  // Casts asked since the last Reset, keyed by their exact inputs (open addressing).
  struct CastMemo {
    uint32_t key[4] = {};
    uint32_t generation = 0;
    bool down = false, found = false;
    float hitY = 0, normalX = 0;
    const BotGround* ground = nullptr;
  };
  void GrowMemo();
  bool InEmptyCells(vp::Vec2 a, vp::Vec2 b);
  bool AskCell(int col, int row);  // true: empty
  bool InEmptyStrip(float xa, float xb, float y);
  struct Strip {
    uint32_t y = 0;  // the height's bits
    std::vector<uint32_t> cols;
  };

  const BotWorld* world_ = nullptr;
  std::vector<CastMemo> memo_;
  size_t memoUsed_ = 0;
  uint32_t generation_ = 1;
  std::vector<uint32_t> cells_, blocks_;
  float cellsX0_ = 0, cellsY0_ = 0;
  std::vector<Strip> strips_;
  size_t stripsUsed_ = 0;
};
