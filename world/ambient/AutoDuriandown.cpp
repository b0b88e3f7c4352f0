/*
 * After a random wait this draws a few percent chances, with a random pause between them, and each
 * hit creates a copy of the prefab ahead of the player. The draws form a chain: Start schedules
 * SetRandomTime, which makes the first draw and hands the rest to NextChance. Update then watches
 * the newest copy and destroys it once the player is far from it.
 */
#include "world/ambient/AutoDuriandown.h"

#include <cmath>

#include "core/Modules.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneLoader.h"
#include "platform/tween/RoutineSystem.h"
#include "platform/tween/Tweens.h"
#include "play/PagePlay.h"
#include "run/PlayerController.h"
#include "world/ambient/ObjectRandom.h"

namespace {
float Delay(vp::Vec2 range) {
  return vp::Random::Range(range.x, range.y);
}
}  // namespace

void AutoDuriandown::Serialize(vp::Fields& f) {
  f("TimeRandom", TimeRandom)("TimeDistance", TimeDistance)("objCreate", objCreate);
}

// The number of entries is the number of draws. Level 20 gives {5, 5}, two draws at 5 percent;
// level 40 gives {25, 25, 25}. From level 115 each threshold is at least 100, so each draw hits.
std::vector<int> AutoDuriandown::ChanceThresholds(int level) {
  if (level < 20) return {};
  if (level < 40) return {level - 15, level - 15};
  return {level - 15, level - 15, level - 15};
}

void AutoDuriandown::Start() {
  vp::Invoke(
      this, Delay(TimeRandom), [this] { SetRandomTime(); }, true);
}

// Runs once per Start. If the player is dead or the page does not allow random objects at this
// moment, it returns without scheduling anything, so no draw follows.
void AutoDuriandown::SetRandomTime() {
  PlayerController* p = PlayerController::Instance;
  if (!p || p->playerStates == PlayerStates::Dead) return;
  if (!PagePlay::Instance || !PagePlay::Instance->canCreateObjectrandom) return;
  std::vector<int> thresholds = ChanceThresholds(Modules::levelRun);
  // This check must come before thresholds[0] is read, since the list is empty below level 20.
  if (thresholds.empty()) {
    gameObject()->SetActive(false);  // too early a level: gone for good
    return;
  }
  if (ObjectRandom::Chance(thresholds[0])) SetTranformActive();
  if (thresholds.size() > 1)
    vp::Invoke(
        this, Delay(TimeDistance), [this, thresholds] { NextChance(thresholds, 1); }, true);
}

void AutoDuriandown::NextChance(const std::vector<int>& thresholds, size_t index) {
  vp::Tweens::Pause(&transform());
  if (ObjectRandom::Chance(thresholds[index])) SetTranformActive();
  if (index + 1 < thresholds.size())
    vp::Invoke(
        this, Delay(TimeDistance), [this, thresholds, index] { NextChance(thresholds, index + 1); }, true);
}

void AutoDuriandown::SetTranformActive() {
  PlayerController* p = PlayerController::Instance;
  if (!p || objCreate.empty()) return;
  vp::GameObject* copy = vp::Instantiate(objCreate, &transform());
  if (!copy) {
    vp::Log::Error("AutoDuriandown: cannot make ", objCreate.name);
    return;
  }
  // The x offset is taken from the player's position at this moment: with the player at 100 the
  // copy gets local x 115.
  copy->transform().SetLocalPosition({p->transform().position().x + 15, 0});
  copy->SetActive(true);
  created_ = copy;
  Active = true;
}

void AutoDuriandown::Update() {
  if (!Active) return;
  PlayerController* p = PlayerController::Instance;
  vp::GameObject* copy = created_.Get();
  if (!copy || !p) {
    Active = false;
    return;
  }
  // The distance is absolute, so it counts on both sides. The limit of 20 has to stay above the
  // spawn offset of 15, or a fresh copy would be removed at once.
  if (std::fabs(copy->transform().position().x - p->transform().position().x) > 20) {
    vp::Engine::Get().Destroy(copy);
    created_ = nullptr;
    Active = false;
  }
}
