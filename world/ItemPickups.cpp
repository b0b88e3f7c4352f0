// What each kind of item hands to the monkey: ride starts (with the mystery box's draw and the
// new-ride pop-up on a ride's introduction level), power-ups, bananas, bunches, x2 tokens, keys.
#include "core/Modules.h"
#include "platform/core/Assert.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/Trace.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "run/AnimationControl.h"
#include "run/PlayerController.h"
#include "run/RunSignals.h"
#include "world/Item.h"

namespace {
struct RideInfo {
  ItemType type;
  int introLevel;
  OBJECT_NEW unlock;
};
// This table also decides what counts as a ride: StartRide ignores a kind that is not listed. A
// new ride needs a row here and a case in the switch there.
constexpr RideInfo kRides[] = {
    {ItemType::Boar, 2, OBJECT_NEW::Boar},
    {ItemType::Jetpack, 3, OBJECT_NEW::Jetpack},
    {ItemType::Skateboard, 6, OBJECT_NEW::Skateboard},
    {ItemType::FlyingCarpet, 10, OBJECT_NEW::Carpet},
    {ItemType::Parachute, 13, OBJECT_NEW::Parachute},
    {ItemType::Rhino, 15, OBJECT_NEW::Rhino},
    {ItemType::Pogo, 19, OBJECT_NEW::Pogo},
};
}  // namespace

// Jetpack gives 3, Magnet gives 0. Levels in the table start above 0, so 0 cannot be mistaken for
// a real one.
int Item::IntroductionLevel(ItemType ride) {
  for (const RideInfo& r : kRides)
    if (r.type == ride) return r.introLevel;
  return 0;
}

// Used by the ride tokens and by the mystery box, so both can raise the new-ride signal. On level
// 3 a jetpack from either source emits OBJECT_NEW::Jetpack, while a pogo there emits nothing.
void Item::StartRide(ItemType ride) {
  PlayerController* player = PlayerController::Instance;
  if (!player) return;
  const RideInfo* info = nullptr;
  for (const RideInfo& r : kRides)
    if (r.type == ride) info = &r;
  // Tested before the current ride is ended, so a kind that is no ride, such as None from the box,
  // leaves the monkey on what it is riding.
  if (!info) return;
  // Has to come before the change below; afterwards it would end the ride just started.
  player->CancelAllTranform(true, false);
  switch (ride) {
    case ItemType::Skateboard:
      player->ChangeToSkateboard();
      break;
    case ItemType::FlyingCarpet:
      player->ChangeToFlyingCarpet();
      break;
    case ItemType::Rhino:
      player->ChangeToRhino();
      break;
    case ItemType::Boar:
      player->ChangeToBoar();
      break;
    case ItemType::Jetpack:
      player->ChangeToJetPack();
      break;
    case ItemType::Parachute:
      player->ChangeToParachute();
      break;
    case ItemType::Pogo:
      player->ChangeToPogo();
      break;
    default:
      break;
  }
  // Endless runs keep the last level in levelRun, but no level is being played there.
  if (!Modules::runEndless && Modules::levelRun == info->introLevel)
    RunSignals::Get().objectMet.Emit(info->unlock);
}

void Item::HandleSkateboard() {
  StartRide(ItemType::Skateboard);
}
void Item::HandleFlyingCarpet() {
  StartRide(ItemType::FlyingCarpet);
}
void Item::HandleRhino() {
  StartRide(ItemType::Rhino);
}
void Item::HandleBoar() {
  StartRide(ItemType::Boar);
}
void Item::HandleJetpack() {
  StartRide(ItemType::Jetpack);
}
void Item::HandleParachute() {
  StartRide(ItemType::Parachute);
}
void Item::HandlePogo() {
  StartRide(ItemType::Pogo);
}

// Bird has no row in kRides, so StartRide would ignore it. This method therefore ends the current
// ride itself, and no new-ride signal is sent.
void Item::HandleBird() {
  PlayerController* player = PlayerController::Instance;
  if (!player) return;
  player->CancelAllTranform(true, false);
  player->ChangeToBird();
}

void Item::HandleMagnet() {
  if (PlayerController* player = PlayerController::Instance) player->UsingMagnet();
}

void Item::HandleRevival() {
  if (PlayerController* player = PlayerController::Instance) player->UsingRevival();
}

void Item::HandleProtect() {
  if (PlayerController* player = PlayerController::Instance) player->UsingProtect(false, true, -1);
}

void Item::HandleKey() {
  if (PlayerController* player = PlayerController::Instance) player->haveKey = true;
}

// Lays the weights end to end and returns the ride whose stretch holds `v`. With all weights at 20
// the stretches end at 20, 40, 60 and so on: 50 passes Parachute and Boar and gives Rhino, and 140
// gives Pogo. A value on a border belongs to the earlier ride, so 20 is still Parachute.
ItemType Item::BoxChoice(float v) const {
  if (v < abilityParachute) return ItemType::Parachute;
  const std::pair<float, ItemType> order[] = {
      {abilityParachute, ItemType::Parachute},
      {abilityBoar, ItemType::Boar},
      {abilityRhino, ItemType::Rhino},
      {abilityCarpet, ItemType::FlyingCarpet},
      {abilitySkateboard, ItemType::Skateboard},
      {abilityJetpack, ItemType::Jetpack},
      {abilityPogo, ItemType::Pogo},
  };
  float sum = 0;
  for (const auto& [weight, ride] : order) {
    sum += weight;
    if (sum >= v) return ride;
  }
  // Reached when the weights add up to less than `v`: with a total of 100, draws above 100 give no
  // ride.
  return ItemType::None;
}

// The range stays 140 whatever the weights are. If Parachute is raised to 60 and the rest stay at
// 20, Skateboard's stretch ends at 140, so Jetpack and Pogo can no longer be drawn.
ItemType Item::DrawBox() const {
  return BoxChoice(vp::Random::value() * kBoxRange);
}

void Item::HandleBOX() {
  // Drawn once and kept, so the trace names the ride that is really started. The trace is written
  // for None as well.
  ItemType ride = DrawBox();
  vp::Trace::Event("box", {{"object", gameObject()->name()}, {"ride", ItemTypeName(ride)}});
  StartRide(ride);
}

void Item::HandleBanana() {
  // Set at once and not in the delayed step, so a second collider touching in the meantime cannot
  // have the banana counted twice.
  wasEnable = true;
  // Counted on the next frame, so the object must outlive one frame (m_timeDestroy > 0).
  DelayAction(0, [this] {
    if (AnimationControl* a = animator_.Get()) {
      // The end of "eat" removes the banana. PickUp has set a timed removal as well, and whichever
      // comes first wins.
      a->Play("eat", true, 1.5f, [this] { vp::Engine::Get().Destroy(gameObject()); });
    } else {
      VP_FAIL("Item \"", gameObject()->name(), "\": a banana without an AnimationControl");
    }
    // A bunch's banana may still be spreading: its flight takes over.
    vp::Tweens::Kill(&transform());
    // Must follow the Kill above: a move tween still running would keep writing x against the
    // flight in Update.
    FlyOutPlayer();
    if (PlayerController* player = PlayerController::Instance) player->EatBanana();
  });
}

// The three copies appear at the same point and slide apart within a second. For a bunch at (10,
// 4) with Offset (1.5, 0.5) they start at (11.5, 3.5) and end at x 11.5, 13 and 14.5, so the first
// one does not move.
void Item::HandleBananaBunch() {
  if (banana.empty()) {
    vp::Log::Error("Item \"" + gameObject()->name() + "\": a banana bunch without its banana template");
    return;
  }
  vp::Vec2 at = transform().position();
  for (int i = 1; i <= 3; ++i) {
    vp::GameObject* copy = vp::Instantiate(banana, {at.x + Offset.x, at.y - Offset.y});
    if (!copy) return;
    vp::DOMoveX(copy->transform(), at.x + Offset.x * static_cast<float>(i), 1);
    // Copies that nobody eats are gone after five seconds.
    vp::Engine::Get().Destroy(copy, 5);
  }
}

// The token shakes for a second, grows to scale 2 in the first half of it, and from second 1
// shrinks to nothing in another half. It can still be touched all that time, so wasEnable is set
// first to keep the effect from starting twice.
void Item::HandleX2Banana() {
  wasEnable = true;
  if (PlayerController* player = PlayerController::Instance) player->UsingX2Banana();
  vp::DOShakeRotation(transform(), 1, 25);
  vp::DOScale(transform(), 2, 0.5f).SetEase(vp::Ease::InOutSine);
  DelayAction(1, [this] { vp::DOScale(transform(), 0, 0.5f).SetEase(vp::Ease::InOutSine); });
}
