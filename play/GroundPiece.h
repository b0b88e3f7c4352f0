#pragma once
// A stretch of ground of any size from level data: sizes its box collider and draws a grass top
// tiled along its length over a tiled earth fill, with rounded end pieces where the strip ends
// (capLeft / capRight; off where it runs on into the next piece). The top of the box is the
// walkable line.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class GroundPiece : public vp::Component {
 public:
  vp::Vec2 size{4, 2};
  std::string topSprite = "level/ground_top";
  std::string fillSprite = "level/ground_fill";
  std::string leftSprite = "level/ground_left", rightSprite = "level/ground_right";
  std::string fillLeftSprite = "level/ground_fill_left", fillRightSprite = "level/ground_fill_right";
  bool capLeft = true, capRight = true;
  float tileWidth = 2.56f;   // world width of one top tile
  float topHeight = 1.28f;   // world height of the top tile
  float capWidth = 1.28f;    // world width of an end piece
  float grassInset = 0.16f;  // the grass line sits this far below the tile's top edge
  int sortingOrder = 1;

  void Serialize(vp::Fields& f) override;
  void Awake() override;

 private:
  void Quad(const char* name, const std::string& sprite, float x0, float x1, float y0, float y1,
            float repeatW, float repeatH, int order);
};
