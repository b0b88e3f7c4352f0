/*
 * Builds a row of randomly chosen sprites ahead of the player and destroys the ones left behind.
 * CreateNew places each tile against the edge stored in position_ and then moves that edge on.
 * Update calls it until the edge is far enough ahead, so position_ must always describe the newest
 * tile.
 */
#include "world/background/BackgroundController.h"

#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "run/PlayerController.h"

namespace {
constexpr int kMaxTilesPerFrame = 8;  // a teleporting monkey must not stall a frame
}

void BackgroundController::Serialize(vp::Fields& f) {
  f("sprites", sprites)("lookAhead", lookAhead);
}

void BackgroundController::Start() {
  if (sprites.empty()) {
    vp::Log::Error("BackgroundController on \"" + gameObject()->name() + "\": no sprites");
    return;
  }
  CreateNew();
}

vp::GameObject* BackgroundController::CreateNew() {
  if (sprites.empty()) return nullptr;
  vp::Transform* parent = transform().parent();
  std::string name = parent ? parent->gameObject()->name() : gameObject()->name();
  vp::GameObject* go = vp::Engine::Get().CreateGameObject(name, &transform());
  auto* r = go->AddComponent<vp::SpriteRenderer>();
  r->sprite = sprites[vp::Random::Range(0, static_cast<int>(sprites.size()))];
  if (auto* own = GetComponent<vp::SpriteRenderer>()) {
    r->sortingLayer = own->sortingLayer;
    r->sortingOrder = own->sortingOrder;
  }
  const vp::Sprite* s = r->sprite.get();
  // Converts the picture's width to world units at 100 pixels per unit. A missing sprite gives 0,
  // which makes Update stop adding tiles.
  float w = s ? s->rect.w / 100.0f : 0;
  float pivotX = s ? s->pivot.x : 0.5f;
  // The first tile sits on this object; later ones put their left edge on the stored edge,
  // whatever their width. With width 10 and pivot 0.5, a first tile at 0 leaves the edge at 5, so
  // the next goes to 10 and leaves it at 15.
  vp::Vec2 at = made_ == 0 ? transform().position() : vp::Vec2{position_.x + w * pivotX, position_.y};
  go->transform().SetPosition(at);
  position_ = {at.x + w * (1 - pivotX), at.y};
  lastSize_ = w;
  ++made_;
  return go;
}

void BackgroundController::Update() {
  if (made_ == 0 || lastSize_ <= 0 || !PlayerController::Instance) return;
  float x = PlayerController::Instance->transform().position().x;
  // Ground still uncovered after the limit is reached is filled on the following frames.
  for (int i = 0; i < kMaxTilesPerFrame && x + lookAhead >= position_.x; ++i) CreateNew();
  // Drop tiles the monkey has left well behind.
  std::vector<vp::Transform*> tiles = transform().children();
  // Walks a copy of the child list, so destroying tiles cannot disturb the loop.
  for (vp::Transform* c : tiles) {
    auto* r = c->gameObject()->GetComponent<vp::SpriteRenderer>();
    if (r && !c->gameObject()->isDestroying() && r->worldBounds().x + r->worldBounds().w < x - lookAhead)
      vp::Engine::Get().Destroy(c->gameObject());
  }
}
