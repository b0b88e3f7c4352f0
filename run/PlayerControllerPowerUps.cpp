// The monkey's power-ups (magnet, shield, x2 banana, revival), bananas, slowdowns, its own
// trigger contacts, its death and the level finish they lead to.
#include <string>

#include "core/Achievements.h"
#include "core/DataManager.h"
#include "core/Modules.h"
#include "platform/audio/Audio.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Trace.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SkeletonRenderer.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "run/AnimationControl.h"
#include "run/ButtonController.h"
#include "run/PlayerController.h"
#include "run/RunSignals.h"
#include "services/FirebaseManager.h"
#include "world/Enemy.h"

namespace {
// A handle with no object behind it gives null here and the call does nothing, so callers can pass
// effects that may not be set.
void Show(const vp::Handle<vp::GameObject>& go, bool on) {
  if (vp::GameObject* g = go.Get()) g->SetActive(on);
}

// Only the first child is switched and the parent keeps its own state, which is how UsingProtect
// can leave the shield object on with its picture hidden.
void ShowFirstChild(const vp::Handle<vp::GameObject>& go, bool on) {
  vp::GameObject* g = go.Get();
  if (!g || g->transform().children().empty()) return;
  g->transform().children().front()->gameObject()->SetActive(on);
}
}  // namespace

void PlayerController::SetSortingOrder(int order) {
  AnimationControl* a = animator.Get();
  if (!a || !a->skeletonAnimation) return;
  if (auto* r = a->skeletonAnimation->GetComponent<vp::SkeletonRenderer>()) r->sortingOrder = order;
}

// --- power-ups ---

void PlayerController::UsingMagnet() {
  Show(magnet, true);
  usingMagnet = true;
  Achievements::CheckTaskCollectMagnet(1);
  RunSignals::Get().missionCounted.Emit(MISSION_TYPE::Use_Magnet, 1);
  vp::Trace::Event("powerup", {{"name", "Magnet"}, {"on", true}, {"seconds", magnetTime}});
  // The earlier end is stopped first, so a second magnet gets its whole time: with a magnetTime of
  // 10, one taken 7 seconds into another ends at 17, not at 10.
  magnetEnd_.Stop();
  magnetEnd_ = DelayAction(magnetTime, [this] { CancelMagnet(); });
}

// Reached from the timer and from Dead, so it may run with no magnet on; the trace event is then
// skipped and the rest changes nothing.
void PlayerController::CancelMagnet() {
  if (usingMagnet) vp::Trace::Event("powerup", {{"name", "Magnet"}, {"on", false}});
  usingMagnet = false;
  Show(magnet, false);
  magnetEnd_.Stop();
}

void PlayerController::UsingX2Banana() {
  Achievements::CheckTaskCollect2XBanana(1);
  usingX2Banana = true;
  RunSignals::Get().missionCounted.Emit(MISSION_TYPE::Use_X2Banana, 1);
  vp::Trace::Event("powerup", {{"name", "X2Banana"}, {"on", true}, {"seconds", x2BananaTime}});
  x2End_.Stop();
  // Dead cancels the magnet and the shield but not this one, so the doubling lasts until this
  // timer fires.
  x2End_ = DelayAction(x2BananaTime, [this] {
    usingX2Banana = false;
    vp::Trace::Event("powerup", {{"name", "X2Banana"}, {"on", false}});
  });
}

// Picks the shield's length from its flags, in this order: a revival gets 2.5 seconds, a picked-up
// shield protectTime, an inTime of -1 gives 1.5, and any other inTime is used as it is, with the
// picture hidden.
void PlayerController::UsingProtect(bool isReborn, bool useGraphic, float inTime) {
  // A shield without useGraphic never replaces one that is on, so the short shield after a surf
  // cannot cut a longer one down.
  if (usingProtect && !useGraphic) return;
  // CutRate does nothing under a shield, and a slowdown already running is ended here too. Its
  // timer would have cleared the rate and the effect, so both are cleared by hand once it is
  // stopped.
  slowEnd_.Stop();
  Show(EffectSlow, false);
  cutRate = 0;

  usingProtect = true;
  Show(protect, true);
  // An invisible shield leaves this child off, so it is turned on again before the cases below
  // decide.
  ShowFirstChild(protect, true);
  float duration = 0;
  if (isReborn) {
    duration = 2.5f;
  } else if (useGraphic) {
    duration = protectTime;
    Achievements::CheckTaskCollectProtect(1);  // the player's shield, not a revival or ride-end one
    RunSignals::Get().missionCounted.Emit(MISSION_TYPE::Use_Protect, 1);
  } else if (inTime == -1) {
    duration = 1.5f;
  } else {
    duration = inTime;
    ShowFirstChild(protect, false);  // an invisible shield
  }
  vp::Trace::Event("powerup", {{"name", "Protect"}, {"on", true}, {"seconds", duration}});
  protectEnd_.Stop();
  protectEnd_ = DelayAction(duration, [this] { CancelProtect(); });
}

void PlayerController::CancelProtect() {
  if (usingProtect) vp::Trace::Event("powerup", {{"name", "Protect"}, {"on", false}});
  usingProtect = false;
  Show(protect, false);
  protectEnd_.Stop();
}

void PlayerController::EatBanana() {
  // The bonuses add up and do not multiply: 1 plain, 2 with either one, 3 with both.
  int n = 1 + (usingX2Banana ? 1 : 0) + (Modules::goldenBanana ? 1 : 0);
  RunSignals::Get().bananasEaten.Emit(n);
  RunSignals::Get().missionCounted.Emit(MISSION_TYPE::CollectBanana, n);
  // Added before the gauge update, which caps the count at sBananaRequire and works out whether a
  // surf is ready.
  sBananaCount += n;
  UpdateSuftProcess();
}

void PlayerController::CutRate(float cut, float inTime) {
  if (usingProtect) return;
  // A new slowdown replaces the old rate instead of adding to it, and its time starts afresh.
  cutRate = cut;
  Show(EffectSlow, true);
  slowEnd_.Stop();
  slowEnd_ = DelayAction(inTime, [this] {
    cutRate = 0;
    Show(EffectSlow, false);
  });
}

// --- revival ---

void PlayerController::UsingRevival() {
  // A revival still pending is dropped, so asking twice leaves a single DoRevival to run.
  revival_.Stop();
  revival_ = DelayAction(0, [this] { DoRevival(); });
}

void PlayerController::DoRevival() {
  // The state must leave Dead before the water test below, because Surf returns at once for a dead
  // monkey.
  SetState(PlayerStates::Run);
  PlayAnim("run", true, 1);
  // Undoes the -7 that a River death sets.
  SetSortingOrder(2);
  SetGravityScale(1);
  SetVelocity({0, 0});
  // Back at height 1.5 where it died.
  vp::Vec2 local = transform().localPosition();
  transform().SetLocalPosition({local.x, 1.5f});
  // The physics body is moved along with the transform, so the two agree on where the monkey now
  // is.
  if (vp::Rigidbody2D* rb = rigid.Get()) rb->SetPosition(transform().position());

  // A negative layer means there is no such layer, and it must not reach the shift that builds the
  // mask. With water within 25 units below the feet, the monkey comes back surfing, whatever the
  // gauge holds.
  int water = vp::Layers::NameToLayer("Water");
  if (water >= 0 && vp::Physics2D::Raycast(transform().TransformPoint(groundCheck), {0, -1}, 25, 1u << water))
    Surf(true);
  if (Modules::modePlayControll() == 1)
    for (ButtonController* b : vp::Engine::Get().FindObjectsOfType<ButtonController>(true))
      b->gameObject()->SendMessage("ChangePower");
  Run();
  // The revival case is tested first, so this shield lasts 2.5 seconds and the -1 is not used.
  UsingProtect(true, true, -1);
  isRolling = false;
  // The wave is put one orthographicSize to the left of the monkey at its own height: with a size
  // of 5 and the monkey at x 100 it goes to x 95. Without a main camera it lands on the monkey's
  // own x.
  if (Enemy* wave = Enemy::Wave) {
    vp::Camera* cam = vp::Camera::main();
    vp::Vec2 at = wave->transform().position();
    wave->transform().SetPosition({transform().position().x - (cam ? cam->orthographicSize : 0), at.y});
    if (auto* rb = wave->GetComponent<vp::Rigidbody2D>()) rb->SetPosition(wave->transform().position());
    wave->WaveTeleport(-1);
  }
  PlaySound(soundReborn);
  vp::Trace::Event("revive", {});
}

// --- contacts and death ---

void PlayerController::OnTriggerEnter2D(vp::Collider2D& other) {
  HandleTrigger(other);
}

void PlayerController::OnTriggerStay2D(vp::Collider2D& other) {
  // Staying is handled like entering, so an overlap turned down at first can still count later.
  HandleTrigger(other);
}

void PlayerController::HandleTrigger(vp::Collider2D& other) {
  // Death and the level finish both set Dead, so the contacts that keep coming cannot start either
  // of them twice.
  if (playerStates == PlayerStates::Dead) return;
  const std::string& tag = other.tag();
  if (tag.empty() || tag == "Untagged") return;
  if (tag != "Dead" && tag != "EndGame") return;
  // The magnet's area and the shield's bubble report their contacts here too (they ride on the
  // monkey's body); only the monkey itself and the rides it stands on meet a deadly area.
  if (!OwnContact(other)) return;
  vp::Trace::Event("contact", {{"with", other.gameObject()->name()}, {"tag", tag}});
  if (tag == "Dead")
    Dead("");
  else
    FinishLevel();
}

bool PlayerController::IsBodyCollider(const vp::Collider2D& c) const {
  const vp::GameObject* go = c.gameObject();
  if (!go || !c.enabled() || !go->activeInHierarchy()) return false;
  if (go == gameObject()) return true;
  for (const vp::Handle<vp::GameObject>* ride : {&skateboard, &flyingCarpet, &Rhino, &Boar, &Pogo}) {
    const vp::GameObject* r = ride->Get();
    if (!r) continue;
    // Walks up the parents, so a collider nested anywhere inside a ride counts. One on another
    // child of the monkey, such as the magnet, does not.
    for (const vp::Transform* t = &go->transform(); t; t = t->parent())
      if (t == &r->transform()) return true;
  }
  return false;
}

bool PlayerController::OwnContact(const vp::Collider2D& other) const {
  auto touches = [&](const vp::GameObject* go) {
    if (!go || !go->activeInHierarchy()) return false;
    // Asks just the colliders on the object itself, not those on its children, and skips disabled
    // ones.
    for (vp::Collider2D* c : go->GetComponents<vp::Collider2D>())
      if (c->enabled() && c->IsTouching(other)) return true;
    return false;
  };
  if (touches(gameObject())) return true;
  for (const vp::Handle<vp::GameObject>* ride : {&skateboard, &flyingCarpet, &Rhino, &Boar, &Pogo})
    if (touches(ride->Get())) return true;
  return false;
}

// A hit is offered to a lucky charm first, then to the rhino or skateboard, then to the boar;
// whichever takes it is used up and the monkey lives. Other rides end without saving it.
void PlayerController::Dead(const std::string& type) {
  if (Modules::luckyCharm && totalLuckyCharm > 0) {
    UsingProtect(false, false, 0.5f);
    totalLuckyCharm -= 1;
    if (type == "Wave") Surf(true);
    return;
  }
  if (usingRhino || usingSkateboard) {
    CancelAllTranform(false, false);
    return;
  }
  // Read before the cancel, which clears usingBoar.
  bool wasBoar = usingBoar;
  CancelAllTranform(false, false);
  if (wasBoar || playerStates == PlayerStates::Dead) return;

  // The rides were ended just above; this second call also empties the banana count and so the
  // surf gauge.
  CancelAllTranform(true, true);
  CancelMagnet();
  CancelProtect();
  std::string anim = "die1";
  if (type == "Fire") {
    anim = "die4";
  } else if (type == "Crash") {
    // Held against a face: the smack into the wall, with its thud.
    anim = "die2";
    if (!deadClips.empty()) PlaySound(deadClips[0]);
  } else if (type == "StoneColumn" || type == "Cliff") {
    anim = vp::Random::value() <= 0.5f ? "die2" : "die3";
    if (!deadClips.empty()) PlaySound(deadClips[0]);
  }
  vp::Trace::Event("death", {{"type", type}, {"animation", anim}});
  // Set after the cancels, since ending a surf puts the state to Run or Jump.
  SetState(PlayerStates::Dead);
  SetVelocity({0, -5});
  if (type == "River") SetSortingOrder(-7);
  // The page hears of the death when the animation has played (at once without an animator).
  if (AnimationControl* a = animator.Get(); a && a->skeletonOn() && a->current() != anim)
    a->Play(anim, false, 1, [this, type] { DeathAnimationEnded(type); });
  else
    DelayAction(0, [this, type] { DeathAnimationEnded(type); });
}

void PlayerController::DeathAnimationEnded(const std::string& type) {
  // A tutorial death ends the tutorial as not completed and emits no lost life.
  if (InTutorial()) {
    RunSignals::Get().tutorialEnded.Emit(false);
    return;
  }
  FirebaseManager::LogEventDieByGround(type);
  RunSignals::Get().lifeLost.Emit();
  RunSignals::Get().runTime.Emit(vp::Time::time() - lastTime);
}

// --- level finish ---

void PlayerController::FinishLevel() {
  isCompleted = true;
  // The rides and the surf end while the state is still live: CancelSuft acts only in Surf, so
  // setting Dead first would skip it.
  CancelAllTranform(true, false);
  CancelSuft({0, 0});
  SetState(PlayerStates::Dead);
  SetGravityScale(1);
  RunSignals::Get().runTime.Emit(vp::Time::time() - lastTime);
  finishRoutine_.Stop();
  finishRoutine_ = DelayAction(3, [this] { FinishAfterDelay(); });
}

void PlayerController::FinishAfterDelay() {
  RunSignals& run = RunSignals::Get();
  if (InTutorial()) {
    run.tutorialEnded.Emit(true);
    return;
  }
  // Sent in addition to the signals below, not in place of them.
  if (Modules::levelRun == 60) run.lastLevelWon.Emit();
  DataManager* dm = DataManager::Instance;
  if (dm) {
    // Stored before the two closing signals, whose handlers run inside Emit and may read it.
    dm->game_Finish = GAME_FINISH::Victory;
    for (const InfoObject& o : dm->objectUnlockModel_Save.NewObjects)
      if (o.levelUnlock == Modules::levelRun) {
        // The first ride unlocked by this level takes the place of levelWon; later matches are not
        // looked at.
        run.newRideToPresent.Emit();
        return;
      }
  }
  run.levelWon.Emit();
  SetState(PlayerStates::Dead);
  isCompleted = false;
}
