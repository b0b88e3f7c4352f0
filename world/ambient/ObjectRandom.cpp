/*
 * Flies a bird past the player with a box or a rock, on chances drawn after random delays.
 * SetRandomTime fixes the cargo and makes the first draw, NextChance makes the later ones, and a
 * hit calls SetTranformActive to start a flight. Update moves the bird until the shared flag
 * Modules::bird_out turns true, then sends it up and away. Only the children are shown and hidden.
 */
#include "world/ambient/ObjectRandom.h"

#include "core/Modules.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/tween/RoutineSystem.h"
#include "platform/tween/TransformTweens.h"
#include "play/PagePlay.h"
#include "run/PlayerController.h"

namespace {
// A true result also guarantees that PlayerController::Instance is set, which SetTranformActive
// relies on when it places the bird.
bool MayAppear() {
  PlayerController* p = PlayerController::Instance;
  if (!p || p->playerStates == PlayerStates::Dead) return false;
  return PagePlay::Instance && PagePlay::Instance->canCreateObjectrandom;
}

float Delay(vp::Vec2 range) {
  return vp::Random::Range(range.x, range.y);
}
}  // namespace

void ObjectRandom::Serialize(vp::Fields& f) {
  f("Type", Type)("speedAdd", speedAdd)("durationDisable", durationDisable)("box", box)("Rock", Rock)(
      "TimeRandom", TimeRandom)("TimeDistance", TimeDistance)("curMoves", curMoves);
}

// Level 5 gives {15}, level 15 gives {25, 25} and level 30 gives {40, 50, 40}. The list is never
// empty, so SetRandomTime may read the first entry unchecked.
std::vector<int> ObjectRandom::ChanceThresholds(int level) {
  if (level <= 10) return {level + 10};
  if (level <= 20) return {level + 10, level + 10};
  return {level + 10, level + 20, level + 10};
}

// A threshold of 100 or more always hits; 0 or less never does.
bool ObjectRandom::Chance(int threshold) {
  return vp::Random::Range(0, 100) < threshold;
}

void ObjectRandom::Start() {
  if (!curMoves.empty()) curMove_ = curMoves.front();
  ShowChildren(false);
  vp::Invoke(
      this, Delay(TimeRandom), [this] { SetRandomTime(); }, true);
}

void ObjectRandom::ShowChildren(bool show) {
  for (vp::Transform* c : transform().children()) c->gameObject()->SetActive(show);
}

void ObjectRandom::SetRandomTime() {
  // Drawn once here, replacing the serialized Type, so all later draws of this chain carry the
  // same kind of cargo.
  Type = vp::Random::Range(0.0f, 1.0f) < 0.5f ? OBJECTRANDOM_TYPE::Bird_Box : OBJECTRANDOM_TYPE::Bird_Rock;
  std::vector<int> thresholds = ChanceThresholds(Modules::levelRun);
  if (Chance(thresholds[0])) SetTranformActive();
  // The list is captured by value because this local one is gone when the delayed call runs.
  if (thresholds.size() > 1)
    vp::Invoke(
        this, Delay(TimeDistance), [this, thresholds] { NextChance(thresholds, 1); }, true);
}

void ObjectRandom::NextChance(const std::vector<int>& thresholds, size_t index) {
  vp::Tweens::Pause(&transform());
  if (Chance(thresholds[index])) SetTranformActive();
  // A failed chance must not freeze a bird that is on its way out in mid-air.
  else
    vp::Tweens::Play(&transform());
  if (index + 1 < thresholds.size())
    vp::Invoke(
        this, Delay(TimeDistance), [this, thresholds, index] { NextChance(thresholds, index + 1); }, true);
}

void ObjectRandom::SetTranformActive() {
  if (!MayAppear()) return;
  active = true;
  leaving_ = false;
  // Ends a leftover exit tween, which would otherwise keep pulling the bird away during the new
  // flight.
  vp::Tweens::Kill(&transform());
  const vp::PrefabRef& carried = Type == OBJECTRANDOM_TYPE::Bird_Box ? box : Rock;
  // The cargo hangs on the second child when there are at least two, otherwise on the bird's root.
  vp::Transform* holder = transform().childCount() > 1 ? transform().children()[1] : &transform();
  if (!carried.empty()) {
    if (vp::GameObject* copy = vp::Instantiate(carried, holder)) {
      copy->transform().SetLocalPosition({0, 0});
      copy->SetActive(true);
      if (Type == OBJECTRANDOM_TYPE::Bird_Rock) rock_ = copy;
    } else {
      vp::Log::Error("ObjectRandom: cannot make the carried ", carried.name);
    }
  }
  ShowChildren(true);
  // Starts 4 units behind the player at y -2, -1 or 0, as the integer range leaves out its upper
  // end. With curves set, Update replaces this y.
  transform().SetPosition({PlayerController::Instance->transform().position().x - 4,
                           static_cast<float>(vp::Random::Range(-2, 1))});
  Modules::bird_out = false;
  if (!curMoves.empty())
    curMove_ = curMoves[static_cast<size_t>(vp::Random::Range(0, static_cast<int>(curMoves.size())))];
}

void ObjectRandom::Update() {
  if (!active) return;
  PlayerController* p = PlayerController::Instance;
  if (!p) return;
  if (Modules::bird_out) {
    // leaving_ makes sure the exit tween starts once and not on every frame while bird_out stays
    // true.
    if (!leaving_) {
      leaving_ = true;
      vp::Vec2 pos = transform().position();
      vp::DOMove(transform(), {pos.x + 10, pos.y + 10}, 3).OnComplete([this] {
        ShowChildren(false);
        active = false;
        leaving_ = false;
      });
    }
    return;
  }
  if (Type == OBJECTRANDOM_TYPE::Bird_Rock) {
    vp::GameObject* rock = rock_.Get();
    // A rock that is already gone ends the flight too. For a box nothing in this class sets
    // bird_out to true, so that signal has to come from elsewhere.
    if (!rock || rock->isDestroying()) {
      Modules::bird_out = true;
    } else if (transform().position().x - p->transform().position().x >= 7) {
      // Detached with its world position kept, then made dynamic, so the rock falls on its own and
      // does not follow the bird.
      rock->transform().SetParent(nullptr, true);
      if (auto* body = rock->GetComponent<vp::Rigidbody2D>()) body->SetBodyType(vp::RigidbodyType2D::Dynamic);
      rock_ = nullptr;
      Modules::bird_out = true;
    }
  }
  vp::Vec2 pos = transform().position();
  // Only speedAdd closes the distance to the player: at the default 1, going from 4 behind to the
  // drop point 7 ahead takes about 11 seconds.
  pos.x += (p->runSpeed + speedAdd) * vp::Time::deltaTime();
  // Uses the game clock and not the flight's age, so a flight can begin anywhere along the curve.
  if (!curMoves.empty()) pos.y = curMove_.Evaluate(vp::Time::time());
  transform().SetPosition(pos);
}
