#include "play/GroundPiece.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/MeshRenderer.h"

void GroundPiece::Serialize(vp::Fields& f) {
  f("size", size)("topSprite", topSprite)("fillSprite", fillSprite)("tileWidth", tileWidth)(
      "topHeight", topHeight)("grassInset", grassInset)("sortingOrder", sortingOrder);
}

void GroundPiece::Awake() {
  if (size.x <= 0 || size.y <= 0) return;
  if (auto* box = GetComponent<vp::BoxCollider2D>()) box->SetSize(size);
  vp::Engine& e = vp::Engine::Get();
  float tiles = std::max(1.0f, size.x / std::max(0.1f, tileWidth));
  if (!fillSprite.empty() && size.y > topHeight - grassInset) {
    float h = size.y - (topHeight - grassInset) + 0.1f;
    vp::GameObject* fill = e.CreateGameObject("Fill", &transform());
    fill->transform().SetLocalPosition({0, -size.y / 2 + h / 2});
    auto* mr = fill->AddComponent<vp::MeshRenderer>();
    mr->material.mainTexture = vp::SpriteRef(fillSprite);
    mr->material.mainTextureScale = {tiles, std::max(1.0f, h / std::max(0.1f, tileWidth))};
    mr->size = {size.x, h};
    mr->sortingOrder = sortingOrder;
  }
  if (!topSprite.empty()) {
    vp::GameObject* top = e.CreateGameObject("Top", &transform());
    top->transform().SetLocalPosition({0, size.y / 2 + grassInset - topHeight / 2});
    auto* mr = top->AddComponent<vp::MeshRenderer>();
    mr->material.mainTexture = vp::SpriteRef(topSprite);
    mr->material.mainTextureScale = {tiles, 1};
    mr->size = {size.x, topHeight};
    mr->sortingOrder = sortingOrder + 1;
  }
}
