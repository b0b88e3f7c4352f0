/*
 * Decides what happens when a ride, the magnet's area or the shield's bubble touches something.
 * Solid contacts matter only to the skateboard, rhino and boar, while trigger contacts also serve
 * the carpet, magnet and shield; itemType selects the handler. Handlers look up an Obstacle on the
 * touched object and an Enemy on it or its parents, smash them through PlayerThowHandle, and
 * charge the hit to the counters on PlayerController. Those counters and the ride flags live on
 * the player, so the order of smashing and cancelling a ride affects the outcome.
 */
#include "world/Sparepart.h"

#include <array>
#include <string>
#include <string_view>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Trace.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "run/AnimationControl.h"
#include "run/GroundController.h"
#include "run/PlayerController.h"
#include "world/Enemy.h"
#include "world/Item.h"
#include "world/Obstacle.h"

namespace {
// The position in this table is the numeric ItemType value, used both to load names and to write
// traces. Entries must therefore keep the enum's order, with "None" last because Serialize takes
// it as the upper bound.
constexpr std::array<std::string_view, 18> kItemNames{
    "Skateboard",  "FlyingCarpet", "Rhino", "Bird",     "Apple",   "Magnet", "Revival",   "Protect", "Banana",
    "BananaBunch", "Key",          "BOX",   "X2Banana", "Jetpack", "Boar",   "Parachute", "Pogo",    "None"};

// Accepts null, so handlers can pass both of their lookups without checking which one was found.
void Smash(Obstacle* o) {
  if (o) o->PlayerThowHandle();
}
void Smash(Enemy* e) {
  if (e) e->PlayerThowHandle();
}

void Trace(ItemType type, const vp::GameObject* other, const char* what) {
  // The table is indexed without a bounds check; it relies on Serialize having forced itemType
  // into range.
  vp::Trace::Event("contact", {{"by", std::string(kItemNames[static_cast<size_t>(type)])},
                               {"with", other ? other->name() : std::string()},
                               {"what", what}});
}
}  // namespace

// Reads the type either as a name or as a number. "Rhino" matches index 2 and becomes the ItemType
// with value 2. An unknown name or a number outside 0 to None reports an error and leaves the part
// inert.
void Sparepart::Serialize(vp::Fields& f) {
  if (f.has("itemType") && f.data()["itemType"].is_string()) {
    std::string name;
    f("itemType", name);
    for (size_t i = 0; i < kItemNames.size(); ++i)
      if (kItemNames[i] == name) {
        itemType = static_cast<ItemType>(i);
        return;
      }
    f.Error("unknown item type \"" + name + "\"");
    itemType = ItemType::None;
    return;
  }
  f("itemType", itemType);
  if (static_cast<int>(itemType) < 0 || static_cast<int>(itemType) > static_cast<int>(ItemType::None)) {
    f.Error("item type out of range");
    itemType = ItemType::None;
  }
}

bool Sparepart::IsWall(const Obstacle* o) {
  if (!o) return false;
  switch (o->obstacleType) {
    case ObstacleType::Rock:
    case ObstacleType::StoneColumn:
    case ObstacleType::Cliff:
    case ObstacleType::Fire:
      return true;
    default:
      return false;
  }
}

bool Sparepart::IsBouncy(const Obstacle* o) {
  if (!o) return false;
  switch (o->obstacleType) {
    case ObstacleType::Springs:
    case ObstacleType::Vines:
    case ObstacleType::BridgeCollapsed:
    case ObstacleType::Turtle:
    case ObstacleType::JumpPad:
      return true;
    default:
      return false;
  }
}

bool Sparepart::IsActive(const Enemy* e) {
  return e && !e->wasEnable;
}

bool Sparepart::IsRollingStone(const Enemy* e) {
  return e && e->enemyType == EnemyType::RollingStone;
}

// --- solid contacts ---

void Sparepart::OnCollisionEnter2D(const vp::Collision2D& contact) {
  Solid(contact);
}

void Sparepart::OnCollisionStay2D(const vp::Collision2D& contact) {
  Solid(contact);
}

// Runs for both enter and stay, so a lasting contact is judged again on each stay callback. The
// active check drops contacts that arrive after the ride's object was hidden.
void Sparepart::Solid(const vp::Collision2D& contact) {
  PlayerController* p = PlayerController::Instance;
  if (!p || !contact.gameObject || !gameObject()->activeInHierarchy()) return;
  switch (itemType) {
    case ItemType::Skateboard:
      SkateboardSolid(*p, contact);
      break;
    case ItemType::Rhino:
    case ItemType::Boar:
      HeavySolid(*p, contact);
      break;
    default:
      break;
  }
}

void Sparepart::SkateboardSolid(PlayerController& p, const vp::Collision2D& contact) {
  vp::GameObject* other = contact.gameObject;
  auto* obstacle = other->GetComponent<Obstacle>();
  auto* enemy = other->GetComponentInParent<Enemy>();
  bool ground = other->CompareTag("Ground");
  bool water = other->CompareTag("Water");
  // An enemy counts from any side, but ground and walls only when hit on the RIGHT side. Rolling
  // along the top of the ground therefore does not break the board.
  if ((ground || IsWall(obstacle) || enemy) &&
      (enemy || GroundController::DetectSide(contact) == Direction::RIGHT)) {
    // A rolling stone is an Enemy but is paid for with obstacle credit; other active enemies use
    // enemy credit below.
    if (IsRollingStone(enemy) && IsActive(enemy)) {
      if (p.counterWObstacle > 0) {
        Smash(obstacle);
        Smash(enemy);
        p.UpdateCounterCollision("obstacle");
        // The counter is read again after the update: if it drops from 1 to 0, this hit is still a
        // smash but also ends the ride.
        if (p.counterWObstacle <= 0) p.CancelSkateboard(true, false);
        Trace(itemType, other, "smashed");
      } else {
        if (obstacle && obstacle->obstacleType != ObstacleType::WoodBox) p.CancelSkateboard(false, false);
        Smash(obstacle);
        Smash(enemy);
        Trace(itemType, other, "knocked off");
      }
    } else if (IsActive(enemy)) {
      if (p.counterWEnemy > 0) {
        Smash(enemy);
        p.UpdateCounterCollision("enemy");
        if (p.counterWEnemy <= 0) p.CancelSkateboard(true, false);
        Trace(itemType, other, "smashed");
      } else {
        // The ride ends before the enemy is handled, the reverse of the paid case above, so the
        // enemy meets a monkey whose ride has already been cancelled.
        p.CancelSkateboard(false, false);
        Smash(enemy);
        Trace(itemType, other, "knocked off");
      }
    } else {
      // The board breaks on the wall and the monkey hops off; the wall itself stays.
      p.CancelSkateboard(true, false);
      Trace(itemType, other, "broke");
    }
  }
  if (water || ground)
    if (auto* board = gameObject()->GetComponentInChildren<AnimationControl>(true))
      board->Play(water ? "water" : "ground", true, 1);
}

void Sparepart::HeavySolid(PlayerController& p, const vp::Collision2D& contact) {
  vp::GameObject* other = contact.gameObject;
  if (!other->CompareTag("Water")) return;
  // The river reacts to a touch from any side, but the ride is lost only when the water is
  // underneath. The call goes straight to the river's behaviour, because SolidDispatch would
  // reject a contact whose tag is not "Player".
  if (auto* obstacle = other->GetComponent<Obstacle>()) obstacle->HandleRiver(contact);
  if (GroundController::DetectSide(contact) == Direction::DOWN) {
    CancelHeavy(p, true);
    Trace(itemType, other, "splashed");
  }
}

// Anything but Rhino is treated as Boar, which holds because the heavy handlers are reached only
// for those two types.
void Sparepart::CancelHeavy(PlayerController& p, bool isForced) {
  if (itemType == ItemType::Rhino)
    p.CancelRhino(isForced, false);
  else
    p.CancelBoar(isForced, false);
}

// --- trigger contacts ---

void Sparepart::OnTriggerEnter2D(vp::Collider2D& other) {
  if (!gameObject()->activeInHierarchy()) return;
  // Magnet and shield are handled before the player lookup because their handlers do not need a
  // PlayerController.
  switch (itemType) {
    case ItemType::Magnet:
      MagnetTrigger(other);
      return;
    case ItemType::Protect:
      ShieldTrigger(other);
      return;
    default:
      break;
  }
  PlayerController* p = PlayerController::Instance;
  if (!p) return;
  switch (itemType) {
    case ItemType::Skateboard:
      SkateboardTrigger(*p, other);
      break;
    case ItemType::FlyingCarpet:
      CarpetTrigger(*p, other);
      break;
    case ItemType::Rhino:
    case ItemType::Boar:
      HeavyTrigger(*p, other);
      break;
    default:
      break;
  }
}

void Sparepart::SkateboardTrigger(PlayerController& p, vp::Collider2D& other) {
  vp::GameObject* go = other.gameObject();
  auto* obstacle = go->GetComponent<Obstacle>();
  auto* enemy = go->GetComponentInParent<Enemy>();
  if (!(go->CompareTag("Ground") || IsWall(obstacle) || IsActive(enemy))) return;
  // Tagged ground with neither component is ignored here; running into plain ground is left to
  // SkateboardSolid.
  if (!obstacle && !enemy) return;
  if ((obstacle && obstacle->obstacleType != ObstacleType::River) || IsRollingStone(enemy)) {
    if (p.counterWObstacle > 0) {
      Smash(obstacle);
      Smash(enemy);
      p.UpdateCounterCollision("obstacle");
      if (p.counterWObstacle <= 0) p.CancelSkateboard(true, false);
      Trace(itemType, go, "smashed");
    } else {
      // A wood box is still smashed while the board goes on.
      if ((obstacle && obstacle->obstacleType != ObstacleType::WoodBox) || IsRollingStone(enemy))
        p.CancelSkateboard(false, false);
      Smash(obstacle);
      Smash(enemy);
      Trace(itemType, go, p.usingSkateboard ? "smashed" : "knocked off");
    }
    return;
  }
  // Other obstacles returned above, so with no enemy this can only be a River tagged "Ground".
  if (!enemy) {
    p.CancelSkateboard(true, false);
    Trace(itemType, go, "broke");
  } else if (p.counterWEnemy > 0) {
    Smash(enemy);
    p.UpdateCounterCollision("enemy");
    if (p.counterWEnemy <= 0) p.CancelSkateboard(true, false);
    Trace(itemType, go, "smashed");
  } else {
    p.CancelSkateboard(false, false);
    Smash(enemy);
    Trace(itemType, go, "knocked off");
  }
}

void Sparepart::CarpetTrigger(PlayerController& p, vp::Collider2D& other) {
  vp::GameObject* go = other.gameObject();
  auto* obstacle = go->GetComponent<Obstacle>();
  auto* enemy = go->GetComponentInParent<Enemy>();
  if (!IsWall(obstacle) && !enemy) return;
  if (obstacle) {
    // Credit is noted before Smash so that the choice below rests on the state at impact. Smash
    // comes before either cancel, so a wall is broken by a monkey still on the carpet, even when
    // no credit is left.
    bool credit = p.counterWObstacle > 0;
    Smash(obstacle);
    if (credit) {
      p.UpdateCounterCollision("obstacle");
      if (p.counterWObstacle <= 0) p.CancelFlyingCarpet(true, false);
    } else {
      p.CancelFlyingCarpet(false, false);
    }
    Trace(itemType, go, "smashed");
    return;
  }
  if (!IsActive(enemy)) return;
  if (p.counterWEnemy > 0) {
    Smash(enemy);
    p.UpdateCounterCollision("enemy");
    if (p.counterWEnemy <= 0) p.CancelFlyingCarpet(true, false);
    Trace(itemType, go, "smashed");
  } else {
    p.CancelFlyingCarpet(false, false);
    Smash(enemy);
    Trace(itemType, go, "knocked off");
  }
}

void Sparepart::HeavyTrigger(PlayerController& p, vp::Collider2D& other) {
  vp::GameObject* go = other.gameObject();
  auto* obstacle = go->GetComponent<Obstacle>();
  auto* enemy = go->GetComponentInParent<Enemy>();
  // There is no return here: an object that also carries an active enemy goes on to the enemy
  // rules below.
  if (obstacle && !IsBouncy(obstacle)) {
    Smash(obstacle);  // at no cost
    Trace(itemType, go, "smashed");
  }
  if (!IsActive(enemy)) return;
  // Rolling stones are free for the rhino and boar, while any other active enemy ends the ride.
  // With 3 credits the enemy is smashed and the ride is cancelled as forced; with 0 the cancel is
  // unforced and comes before the smash.
  if (IsRollingStone(enemy)) {
    Smash(enemy);
    Trace(itemType, go, "smashed");
  } else if (p.counterWEnemy > 0) {
    Smash(enemy);
    p.UpdateCounterCollision("enemy");
    CancelHeavy(p, true);  // whatever credit remains
    Trace(itemType, go, "smashed");
  } else {
    CancelHeavy(p, false);
    Smash(enemy);
    Trace(itemType, go, "knocked off");
  }
}

void Sparepart::MagnetTrigger(vp::Collider2D& other) {
  vp::GameObject* go = other.gameObject();
  if (!go->CompareTag("Item")) return;
  // Only marks the item as drawn to the player; nothing is collected or moved here.
  if (auto* item = go->GetComponent<Item>()) item->flowPlayer = true;
}

// Spends no credit. Obstacles explode because Obstacle::Smashes accepts usingProtect, so the
// result depends on that flag still being set when the bubble touches them.
void Sparepart::ShieldTrigger(vp::Collider2D& other) {
  vp::GameObject* go = other.gameObject();
  auto* obstacle = go->GetComponent<Obstacle>();
  auto* enemy = go->GetComponentInParent<Enemy>();
  if (obstacle && !IsBouncy(obstacle)) {
    Smash(obstacle);
    Trace(itemType, go, "smashed");
  }
  // Other enemies meet the shielded monkey themselves and are smashed there.
  if (IsRollingStone(enemy)) {
    Smash(enemy);
    Trace(itemType, go, "smashed");
  }
}

void RegisterSparepartComponents() {
  vp::ComponentRegistry::Register<Sparepart>("Sparepart");
}
