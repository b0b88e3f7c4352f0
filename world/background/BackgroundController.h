#pragma once
// Lays background pictures edge to edge as the monkey runs: one at start, then another
// whenever the monkey comes within `lookAhead` of the right edge of the last one (the
// remembered position). Tiles left far behind are removed.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/AssetRefs.h"

class BackgroundController : public vp::Component {
 public:
  std::vector<vp::SpriteRef> sprites;
  float lookAhead = 20;  // world units ahead of the monkey that are kept covered

  void Serialize(vp::Fields& f) override;
  void Start() override;
  void Update() override;

  // Makes the next tile; null when there are no sprites.
  vp::GameObject* CreateNew();
  float lastSize() const { return lastSize_; }
  vp::Vec2 rememberedPosition() const { return position_; }
  int made() const { return made_; }

 private:
  vp::Vec2 position_;  // right edge of the last tile
  float lastSize_ = 0;
  int made_ = 0;
};
