#pragma once
// A pick-up placed along a level: bananas, bunches, x2-banana tokens, the power-ups, keys, mystery
// boxes and the ride tokens. `itemType` selects what the monkey gets when it runs into the item's
// trigger; then the item sounds, leaves its effect and is removed. Split by job: Item.cpp (life,
// contact, magnet pull, banana look), ItemPickups.cpp (what each kind hands to the monkey).
#include <functional>
#include <string>
#include <vector>

#include "core/Enums.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/tween/RoutineHandle.h"

namespace vp {
class Collider2D;
}
class AnimationControl;

// The kind's name as level data writes it ("BananaBunch"); ItemTypeFromName gives None for an unknown name.
const char* ItemTypeName(ItemType type);
bool ItemTypeFromName(const std::string& name, ItemType& out);

class Item : public vp::Component {
 public:
  ItemType itemType = ItemType::None;
  float m_timeDestroy = 0;
  std::string soundCash;      // clip resource path ("Sounds/banana"); empty plays nothing
  vp::PrefabRef fxShattered;  // effect left where the item was taken
  float timeDestroy = 0;      // the effect's lifetime when > 0
  vp::PrefabRef banana;       // what a bunch spreads
  vp::Vec2 Offset;            // a bunch's spawn offset (x right, y down) and spreading step
  // The mystery box's draw weights, out of 140.
  float abilityParachute = 20, abilityBoar = 20, abilityRhino = 20, abilityCarpet = 20,
        abilitySkateboard = 20, abilityJetpack = 20, abilityPogo = 20;
  bool flowPlayer = false;  // pulled toward the monkey (set by the magnet's area)
  bool wasEnable = false;   // taken (bananas and x2-banana tokens)

  static constexpr float kBoxRange = 140;
  // What a banana with m_timeDestroy 0 lives after its pick-up, so that it is still counted.
  static constexpr float kMinBananaLife = 0.1f;

  void Serialize(vp::Fields& f) override;
  void Awake() override;
  void Update() override;
  void OnTriggerEnter2D(vp::Collider2D& other) override;
  void OnTriggerExit2D(vp::Collider2D& other) override;

  // The whole pick-up: the kind's handler, sound, effect and removal.
  void PickUp();

  void HandleSkateboard();
  void HandleFlyingCarpet();
  void HandleRhino();
  void HandleBoar();
  void HandleJetpack();
  void HandleParachute();
  void HandlePogo();
  void HandleBird();
  void HandleMagnet();
  void HandleRevival();
  void HandleProtect();
  void HandleBanana();
  void HandleBananaBunch();
  void HandleX2Banana();
  void HandleKey();
  void HandleBOX();

  // The ride the box gives for a draw `v` in [0, 140]; None when v passes every weight.
  ItemType BoxChoice(float v) const;
  // One draw of the box with the game's random generator.
  ItemType DrawBox() const;
  // Starts `ride` as its own pick-up would (every ride ended first, the new-ride pop-up request on
  // its introduction level). Other kinds do nothing.
  void StartRide(ItemType ride);
  // The level that introduces a ride, 0 for kinds that are not introduced.
  static int IntroductionLevel(ItemType ride);

  vp::RoutineHandle DelayAction(float seconds, std::function<void()> action);
  void FlyOutPlayer();

  AnimationControl* animator() const;
  bool flyingOut() const { return flying_; }

 private:
  void UpdateBananaLook();
  // The monkey itself or a ride it stands on ("Player" or one of the monkey's body colliders).
  static bool IsMonkey(const vp::Collider2D& other);
  // Another of the monkey's colliders that came in before `other` and still touches the item.
  bool MonkeyAlreadyInside(const vp::Collider2D& other) const;

  vp::Handle<AnimationControl> animator_;
  vp::Vec2 followVelocity_;
  bool taken_ = false;
  bool flying_ = false;
  float flyTime_ = 0;
  vp::Vec2 flyFrom_, flyTo_;
  std::vector<vp::Handle<vp::Collider2D>> monkeyInside_;
};
