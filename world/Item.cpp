// An item's life: its data, the monkey's contact, the sound, effect and removal of a pick-up, the
// magnet pull, the banana's look and the eaten banana's flight.
#include "world/Item.h"

#include <array>
#include <string>
#include <string_view>

#include "core/Modules.h"
#include "platform/audio/Audio.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/Time.h"
#include "platform/core/Trace.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/tween/RoutineSystem.h"
#include "run/AnimationControl.h"
#include "run/PlayerController.h"
#include "run/RunSignals.h"

namespace {
// Indexed by the enumerator's value, so the order must match ItemType: index 8 has to be Banana. A
// new kind needs its name at the same place here.
constexpr std::array<std::string_view, 18> kNames{
    "Skateboard",  "FlyingCarpet", "Rhino", "Bird",     "Apple",   "Magnet", "Revival",   "Protect", "Banana",
    "BananaBunch", "Key",          "BOX",   "X2Banana", "Jetpack", "Boar",   "Parachute", "Pogo",    "None"};
}  // namespace

const char* ItemTypeName(ItemType type) {
  // A negative value turns into a huge index and so falls back to "None" too.
  auto i = static_cast<size_t>(type);
  return i < kNames.size() ? kNames[i].data() : "None";
}

// The match is exact, including case: "BOX" is found, "Box" is not. The name "None" is a valid one
// and returns true, so the result, not `out`, tells an unknown name apart.
bool ItemTypeFromName(const std::string& name, ItemType& out) {
  for (size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) {
      out = static_cast<ItemType>(i);
      return true;
    }
  out = ItemType::None;
  return false;
}

void Item::Serialize(vp::Fields& f) {
  // Data may give the kind by name or by number. Either way a bad value is reported and leaves
  // None, so later code can rely on itemType being in range.
  if (f.has("itemType") && f.data()["itemType"].is_string()) {
    std::string name;
    f("itemType", name);
    if (!ItemTypeFromName(name, itemType)) f.Error("unknown item type \"" + name + "\"");
  } else {
    f("itemType", itemType);
    if (static_cast<int>(itemType) < 0 || static_cast<int>(itemType) > static_cast<int>(ItemType::None)) {
      f.Error("item type out of range");
      itemType = ItemType::None;
    }
  }
  f("m_timeDestroy", m_timeDestroy)("soundCash", soundCash)("fxShattered", fxShattered)(
      "timeDestroy", timeDestroy)("banana", banana)("Offset", Offset)("abilityParachute", abilityParachute)(
      "abilityBoar", abilityBoar)("abilityRhino", abilityRhino)("abilityCarpet", abilityCarpet)(
      "abilitySkateboard", abilitySkateboard)("abilityJetpack", abilityJetpack)("abilityPogo", abilityPogo)(
      "flowPlayer", flowPlayer);
}

void Item::Awake() {
  if (auto* a = gameObject()->GetComponent<AnimationControl>()) animator_ = a;
}

AnimationControl* Item::animator() const {
  return animator_.Get();
}

bool Item::IsMonkey(const vp::Collider2D& other) {
  if (other.tag() == "Player") return true;
  // Riding the rhino, the boar or the board the monkey's own collider is off and the ride's
  // untagged colliders carry it; the magnet's area and the shield's bubble are not among them.
  PlayerController* player = PlayerController::Instance;
  return player && player->IsBodyCollider(other);
}

// Being in the list is not enough, because a collider that was switched off or destroyed may have
// left its entry behind. Each entry must still be alive, enabled, active and really touching one
// of the item's colliders.
bool Item::MonkeyAlreadyInside(const vp::Collider2D& other) const {
  for (const vp::Handle<vp::Collider2D>& h : monkeyInside_) {
    const vp::Collider2D* c = h.Get();
    if (!c || c == &other || !c->enabled() || !c->gameObject()->activeInHierarchy()) continue;
    for (const vp::Collider2D* own : gameObject()->GetComponents<vp::Collider2D>())
      if (own->IsTouching(*c)) return true;
  }
  return false;
}

void Item::OnTriggerEnter2D(vp::Collider2D& other) {
  if (wasEnable || !IsMonkey(other)) return;
  // A ride meets the item with its body and its front trigger at once: one monkey, one touch.
  bool inside = MonkeyAlreadyInside(other);
  // Dead handles and an older entry for this collider go first, so it is listed once. It is
  // recorded even when the touch is ignored: if the ride's body came first and then its front
  // trigger, the trigger still counts as the monkey being inside after the body has left.
  std::erase_if(monkeyInside_, [&](const vp::Handle<vp::Collider2D>& h) { return !h || h.Get() == &other; });
  monkeyInside_.emplace_back(&other);
  if (inside) return;
  PickUp();
}

void Item::OnTriggerExit2D(vp::Collider2D& other) {
  std::erase_if(monkeyInside_, [&](const vp::Handle<vp::Collider2D>& h) { return !h || h.Get() == &other; });
}

void Item::PickUp() {
  // Stops the magnet pull in Update, so the item stays where it was taken while it waits for
  // removal.
  taken_ = true;
  vp::Vec2 at = transform().position();
  vp::Trace::Event("pickup", {{"item", ItemTypeName(itemType)},
                              {"object", gameObject()->name()},
                              {"what", "collected"},
                              {"x", at.x},
                              {"y", at.y}});
  switch (itemType) {
    case ItemType::Skateboard:
      HandleSkateboard();
      break;
    case ItemType::FlyingCarpet:
      HandleFlyingCarpet();
      break;
    case ItemType::Rhino:
      HandleRhino();
      break;
    case ItemType::Boar:
      HandleBoar();
      break;
    case ItemType::Jetpack:
      HandleJetpack();
      break;
    case ItemType::Parachute:
      HandleParachute();
      break;
    case ItemType::Pogo:
      HandlePogo();
      break;
    case ItemType::Magnet:
      HandleMagnet();
      break;
    case ItemType::Revival:
      HandleRevival();
      break;
    case ItemType::Protect:
      HandleProtect();
      break;
    case ItemType::Banana:
      HandleBanana();
      break;
    case ItemType::BananaBunch:
      HandleBananaBunch();
      RunSignals::Get().missionCounted.Emit(MISSION_TYPE::CollectBananaBunch, 1);
      break;
    case ItemType::Key:
      HandleKey();
      break;
    case ItemType::BOX:
      HandleBOX();
      RunSignals::Get().missionCounted.Emit(MISSION_TYPE::CollectBox, 1);
      Modules::bird_out = true;
      break;
    case ItemType::X2Banana:
      HandleX2Banana();
      break;
    // These kinds hand over nothing, but the sound, effect and removal below still follow.
    case ItemType::Bird:
    case ItemType::Apple:
    case ItemType::None:
      break;
  }

  if (!soundCash.empty()) {
    // Sounds at the camera so that distance does not matter. Volume is full for a soundSetting of
    // exactly 1 and zero for any other value.
    at = transform().position();
    if (vp::Camera* cam = vp::Camera::main()) at = cam->transform().position();
    vp::Audio::PlayClipAtPoint(vp::Audio::LoadClip(soundCash), at, Modules::soundSetting == 1 ? 1.0f : 0.0f);
  }
  if (!fxShattered.empty()) {
    // The effect is an object of its own and outlives the item. With timeDestroy at 0 it is not
    // removed from here.
    if (vp::GameObject* fx = vp::Instantiate(fxShattered, transform().position())) {
      if (timeDestroy > 0) vp::Engine::Get().Destroy(fx, timeDestroy);
    }
  }
  float life = m_timeDestroy;
  if (itemType == ItemType::Banana && life <= 0) {
    // A banana counts on the frame after the contact; removed at once it would never count.
    vp::Log::Error("Item \"" + gameObject()->name() + "\": a banana needs m_timeDestroy > 0; using " +
                   std::to_string(kMinBananaLife) + " s");
    life = kMinBananaLife;
  }
  // Steps that a handler has put off need the item alive, so m_timeDestroy must cover them. An x2
  // token shrinks from 1 to 1.5 seconds after its pick-up and needs at least that long.
  vp::Engine::Get().Destroy(gameObject(), life);
}

// The routine belongs to this item, so an action still waiting when the item is removed is lost.
vp::RoutineHandle Item::DelayAction(float seconds, std::function<void()> action) {
  return vp::StartRoutine(this, [seconds, action = std::move(action)]() -> vp::Routine {
    co_await vp::WaitForSeconds(seconds);
    if (action) action();
  });
}

// The flight takes one second, since Update uses flyTime_ directly as the share of the way. From
// (10, 2) the banana is at (7.5, 3.5) after half a second, then reaches (5, 5) and stays there.
void Item::FlyOutPlayer() {
  flyFrom_ = transform().position();
  flyTo_ = flyFrom_ + vp::Vec2{-5, 3};
  flyTime_ = 0;
  flying_ = true;
}

void Item::Update() {
  float dt = vp::Time::deltaTime();
  // The flight comes before the pull, so an eaten banana is not drawn back to the monkey. The pull
  // also skips frames in which no time passes.
  if (flying_) {
    flyTime_ += dt;
    transform().SetPosition(vp::Vec2::Lerp(flyFrom_, flyTo_, vp::Mathf::Clamp01(flyTime_)));
  } else if (flowPlayer && !taken_ && dt > 0) {
    // Once started the pull outlives the magnet: the item follows until the monkey takes it.
    if (PlayerController* player = PlayerController::Instance) {
      vp::Vec2 target = player->transform().position();
      // followVelocity_ carries the speed from one frame to the next; reset each frame, the pull
      // could not build up.
      transform().SetPosition(
          vp::Mathf::SmoothDamp(transform().position(), target, followVelocity_, 1.0f, dt));
    }
  }
  UpdateBananaLook();
}

void Item::UpdateBananaLook() {
  // wasEnable is set at the contact, one frame before "eat" starts. Without this test the idle
  // animation would replace it on the next update.
  if (itemType != ItemType::Banana || wasEnable) return;
  AnimationControl* a = animator_.Get();
  if (!a) return;
  PlayerController* player = PlayerController::Instance;
  bool x2 = player && player->usingX2Banana;
  // Chosen anew each frame, so bananas already in the level change their look when the x2 effect
  // starts or ends.
  a->Play(x2 ? "idlex2" : "idle", true, 1);
}
