#pragma once
// A stretch of ground of any size from level data: sizes its box collider and draws a grass
// top tiled along its length over a tiled earth fill. The top of the box is the walkable line.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class GroundPiece : public vp::Component {
 public:
  vp::Vec2 size{4, 2};
  std::string topSprite = "level/ground_top";
  std::string fillSprite = "level/ground_fill";
  float tileWidth = 2.56f;   // world width of one top tile
  float topHeight = 1.28f;   // world height of the top tile
  float grassInset = 0.16f;  // the grass line sits this far below the tile's top edge
  int sortingOrder = 1;

  void Serialize(vp::Fields& f) override;
  void Awake() override;
};
