/*
 * Maps each enemy type to one shared, constant object whose overrides forward to the steps on the
 * Enemy passed in. A kind overrides just the events it reacts to and inherits empty or harmless
 * answers for the rest, so a missing override means the event is ignored. Walker supplies the
 * common update and waiting rule to the kinds that differ mainly in how they wake and hit.
 */
#include "world/enemies/EnemyKind.h"

#include "platform/physics/Rigidbody2D.h"
#include "world/Enemy.h"

// The kinds reach the enemy's own steps (Enemy befriends EnemyKinds).
struct EnemyKinds {
  // Waits for the monkey, wakes, then walks at speedRun until it is left behind.
  struct Walker : EnemyKind {
    void Update(Enemy& e) const override { e.BaseUpdate(); }
    bool WaitsForTheMonkey() const override { return true; }
  };

  struct Spider : Walker {
    // Starts a cycle that reschedules itself: SpiderMove queues its own next call, so one wake
    // keeps the spider moving.
    void Wake(Enemy& e) const override { e.SpiderMove(); }
    // Trigger and solid contacts share one handler, so the outcome doesn't depend on which way the
    // collider is set.
    void Trigger(Enemy& e) const override { e.HandleSpider(); }
    void Solid(Enemy& e, const vp::Collision2D&) const override { e.HandleSpider(); }
    MISSION_TYPE Mission(const Enemy&) const override { return MISSION_TYPE::Kill_Spider; }
    EnemyDanger Danger() const override { return EnemyDanger::Hanging; }
  };

  // Has no Trigger override on purpose of its contact cycle: WakeNative makes the collider solid,
  // and when the attack ends HandleNative turns it back into a trigger, after which touching the
  // native does nothing.
  struct Native : Walker {
    void Wake(Enemy& e) const override { e.WakeNative(); }
    void Solid(Enemy& e, const vp::Collision2D&) const override { e.HandleNative(); }
    void Smashed(Enemy& e) const override {
      // A static body is no longer moved by physics, so the native stays in place while the
      // animation plays.
      e.SetBodyType(static_cast<int>(vp::RigidbodyType2D::Static));
      e.PlayAnim("chet", false, 1);
    }
    MISSION_TYPE Mission(const Enemy&) const override { return MISSION_TYPE::Kill_Native; }
    EnemyDanger Danger() const override { return EnemyDanger::Charging; }
  };

  // Waits for the monkey like a Walker but has its own update, and its wake-up step is empty.
  struct Wave : EnemyKind {
    void Update(Enemy& e) const override { e.WaveUpdate(); }
    bool WaitsForTheMonkey() const override { return true; }
    void Trigger(Enemy& e) const override { e.HandleWave(); }
    void Solid(Enemy& e, const vp::Collision2D&) const override { e.HandleWave(); }
    EnemyDanger Danger() const override { return EnemyDanger::Wave; }
  };

  struct Mole : Walker {
    void Wake(Enemy& e) const override { e.WakeMole(); }
    void Trigger(Enemy& e) const override { e.HandleMole(); }
    void Solid(Enemy& e, const vp::Collision2D&) const override { e.HandleMole(); }
    void Smashed(Enemy& e) const override {
      // Child 1 is the hit box that WakeMole raises; it is switched off before the mole goes down,
      // so it can't be touched during the animation.
      if (vp::GameObject* hit = e.Child(1)) hit->SetActive(false);
      // The looping pose starts only once "down" has finished. The callback holds the enemy by
      // reference, so the enemy must still exist then.
      e.PlayAnim("down", false, 1, [&e] { e.PlayAnim("prepare", true, 1); });
    }
    MISSION_TYPE Mission(const Enemy&) const override { return MISSION_TYPE::Kill_Mole; }
    EnemyDanger Danger() const override { return EnemyDanger::Burrowing; }
  };

  struct Gorilla : EnemyKind {
    void Update(Enemy& e) const override { e.GorillaUpdate(); }
    bool WaitsForTheMonkey() const override { return true; }
    void Solid(Enemy& e, const vp::Collision2D&) const override { e.HandleGorilla(); }
    // Read from the enemy itself, so two gorillas can credit different missions, unlike kinds with
    // a fixed one.
    MISSION_TYPE Mission(const Enemy& e) const override { return e.missionType; }
    EnemyDanger Danger() const override { return EnemyDanger::Chasing; }
  };

  struct RollingStone : Walker {
    void Wake(Enemy& e) const override { e.WakeRollingStone(); }
    void Trigger(Enemy& e) const override { e.PlayerThowHandle(); }
    // Passes the contact on because the handler needs the side that was hit: anything but LEFT is
    // ignored. The trigger route above has no such test.
    void Solid(Enemy& e, const vp::Collision2D& c) const override { e.HandleRollingStone(c); }
    void Smashed(Enemy& e) const override {
      e.SetBodyType(static_cast<int>(vp::RigidbodyType2D::Static));
      e.PlayAnim("explode", false, 1);
    }
    MISSION_TYPE Mission(const Enemy& e) const override { return e.missionType; }
    EnemyDanger Danger() const override { return EnemyDanger::Charging; }
    bool HeavyRidesSmash() const override { return true; }
  };

  // Doesn't wait for the monkey, so Wake is not its starting point; FishUpdate drives it. Only the
  // trigger area counts, as Solid stays empty.
  struct Fish : EnemyKind {
    void Update(Enemy& e) const override { e.FishUpdate(); }
    void Trigger(Enemy& e) const override { e.HandleFish(); }
    MISSION_TYPE Mission(const Enemy&) const override { return MISSION_TYPE::Kill_Fish; }
    EnemyDanger Danger() const override { return EnemyDanger::Leaping; }
  };

  struct Frog : EnemyKind {
    void Update(Enemy& e) const override { e.FrogUpdate(); }
    void Trigger(Enemy& e) const override { e.HandFrog(); }
    MISSION_TYPE Mission(const Enemy&) const override { return MISSION_TYPE::Kill_Frog; }
    EnemyDanger Danger() const override { return EnemyDanger::Leaping; }
  };

  // Placed for the look only (the gorilla seen from behind, the bird).
  struct Inert : EnemyKind {};
};

// The statics are built once, on the first call, and live until the program ends, so callers may
// keep the reference. All enemies of a type share one object, so a kind must never store anything
// about a single enemy.
const EnemyKind& EnemyKind::For(EnemyType type) {
  static const EnemyKinds::Spider spider;
  static const EnemyKinds::Native native;
  static const EnemyKinds::Wave wave;
  static const EnemyKinds::Mole mole;
  static const EnemyKinds::Gorilla gorilla;
  static const EnemyKinds::RollingStone stone;
  static const EnemyKinds::Fish fish;
  static const EnemyKinds::Frog frog;
  static const EnemyKinds::Inert inert;
  // With no default case, compilers can warn when a new EnemyType has no kind here.
  switch (type) {
    case EnemyType::Spider:
      return spider;
    case EnemyType::Native:
      return native;
    case EnemyType::Wave:
      return wave;
    case EnemyType::Mole:
      return mole;
    case EnemyType::Gorilla:
      return gorilla;
    case EnemyType::RollingStone:
      return stone;
    case EnemyType::Fish:
      return fish;
    case EnemyType::Frog:
      return frog;
    case EnemyType::GorillaBack:
    case EnemyType::Bird:
      return inert;
  }
  return inert;  // a value outside the enum (bad data)
}
