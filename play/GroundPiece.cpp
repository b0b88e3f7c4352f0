/*
 * Builds the visuals and the collider of a ground strip once, in Awake, from the fields that level
 * data filled in. Awake cuts the strip into a left end, a middle and a right end, each with a
 * grass row above an earth fill, and Quad turns each non-empty rectangle into a child object with
 * a tiled mesh. Later changes to the fields do not rebuild anything.
 */
#include "play/GroundPiece.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/MeshRenderer.h"

void GroundPiece::Serialize(vp::Fields& f) {
  f("size", size)("topSprite", topSprite)("fillSprite", fillSprite)("leftSprite", leftSprite)(
      "rightSprite", rightSprite)("fillLeftSprite", fillLeftSprite)("fillRightSprite", fillRightSprite)(
      "capLeft", capLeft)("capRight", capRight)("tileWidth", tileWidth)("topHeight", topHeight)(
      "capWidth", capWidth)("grassInset", grassInset)("sortingOrder", sortingOrder);
}

// One textured rectangle from x0..x1, y0..y1 (local), the texture repeating every repeatW by
// repeatH world units.
void GroundPiece::Quad(const char* name, const std::string& sprite, float x0, float x1, float y0, float y1,
                       float repeatW, float repeatH, int order) {
  // Callers pass an empty sprite name to leave a part out, so this test is what drops unused end
  // pieces.
  if (sprite.empty() || x1 - x0 <= 0.001f || y1 - y0 <= 0.001f) return;
  vp::GameObject* go = vp::Engine::Get().CreateGameObject(name, &transform());
  go->transform().SetLocalPosition({(x0 + x1) / 2, (y0 + y1) / 2});
  auto* mr = go->AddComponent<vp::MeshRenderer>();
  mr->material.mainTexture = vp::SpriteRef(sprite);
  // At least one repeat: a 10.24 wide strip with 2.56 tiles repeats 4 times, while a 1.28 wide one
  // squeezes a whole tile in instead of showing half. The 0.1 floor prevents division by zero.
  mr->material.mainTextureScale = {std::max(1.0f, (x1 - x0) / std::max(0.1f, repeatW)),
                                   std::max(1.0f, (y1 - y0) / std::max(0.1f, repeatH))};
  mr->size = {x1 - x0, y1 - y0};
  mr->sortingOrder = order;
}

void GroundPiece::Awake() {
  if (size.x <= 0 || size.y <= 0) return;
  if (auto* box = GetComponent<vp::BoxCollider2D>()) box->SetSize(size);
  const float left = -size.x / 2, right = size.x / 2;
  // Raising the art by grassInset puts the grass line on the collider's top edge. With the default
  // 4 by 2 size, top is 1.16, the grass row reaches down to -0.12 and the fill goes on to -1.
  const float top = size.y / 2 + grassInset, bottom = -size.y / 2;
  const float topBottom = top - topHeight;
  // End pieces only where there is room for both and some middle.
  const bool caps = size.x >= 2 * capWidth + 0.5f;
  // Without an end piece the middle runs to the strip's edge. At the default size 4 passes the
  // 3.06 limit, so the middle spans -0.72 to 0.72.
  const float midL = caps && capLeft && !leftSprite.empty() ? left + capWidth : left;
  const float midR = caps && capRight && !rightSprite.empty() ? right - capWidth : right;
  if (!fillSprite.empty() && topBottom > bottom) {
    const float fillTop = topBottom + 0.1f;  // tucked under the grass tiles
    Quad("Fill", fillSprite, midL, midR, bottom, fillTop, tileWidth, tileWidth, sortingOrder);
    Quad("FillLeft", midL > left ? fillLeftSprite : "", left, midL, bottom, fillTop, capWidth, 2 * capWidth,
         sortingOrder);
    Quad("FillRight", midR < right ? fillRightSprite : "", midR, right, bottom, fillTop, capWidth,
         2 * capWidth, sortingOrder);
  }
  // One sorting step above the fill, so the grass covers the 0.1 overlap.
  Quad("Top", topSprite, midL, midR, topBottom, top, tileWidth, topHeight, sortingOrder + 1);
  Quad("Left", midL > left ? leftSprite : "", left, midL, topBottom, top, capWidth, topHeight,
       sortingOrder + 1);
  Quad("Right", midR < right ? rightSprite : "", midR, right, topBottom, top, capWidth, topHeight,
       sortingOrder + 1);
}
