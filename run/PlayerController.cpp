// The monkey's motion: states, running, jumping, landing, dropping, rolling, gliding, the
// per-frame update, the reports to the page and the level finish.
#include "run/PlayerController.h"

#include <cmath>
#include <string>

#include "core/Achievements.h"
#include "core/DataManager.h"
#include "core/Modules.h"
#include "core/SaveLoadData.h"
#include "platform/audio/Audio.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Trace.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PlatformEffector2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/tween/RoutineSystem.h"
#include "play/PagePlay.h"
#include "run/AnimationControl.h"
#include "run/EffectorPassThrough.h"
#include "run/GroundController.h"
#include "run/RunSignals.h"

namespace {
const char* StateName(PlayerStates s) {
  switch (s) {
    case PlayerStates::Idle:
      return "Idle";
    case PlayerStates::Run:
      return "Run";
    case PlayerStates::Jump:
      return "Jump";
    case PlayerStates::Parachute:
      return "Parachute";
    case PlayerStates::Fall:
      return "Fall";
    case PlayerStates::Down:
      return "Down";
    case PlayerStates::Surf:
      return "Surf";
    case PlayerStates::Dead:
      return "Dead";
  }
  return "?";
}

// Layer 3 gives 8. An unknown name gives an empty mask, which matches no layer, instead of a shift
// by a negative number.
unsigned LayerBit(const char* name) {
  int l = vp::Layers::NameToLayer(name);
  return l >= 0 ? 1u << l : 0u;
}
}  // namespace

void PlayerController::Serialize(vp::Fields& f) {
  // Core.
  f("rigid", rigid)("gravity", gravity)("playerStates", playerStates)("runSpeed", runSpeed)(
      "jumpSpeed", jumpSpeed)("distanceSteps", distanceSteps)("runSpeeds", runSpeeds)("animator", animator)(
      "coliderLimit", coliderLimit)("groundCheck", groundCheck)("groundCheckToRun", groundCheckToRun)(
      "groundedRadius", groundedRadius)("whatIsGround", whatIsGround)("bodyCollider", bodyCollider)(
      "parachuteScale", parachuteScale)("parachute", parachute)("soundJump", soundJump)(
      "soundDown", soundDown)("soundComplete", soundComplete)("soundFail", soundFail)("pagePlay", pagePlay)(
      "isRolling", isRolling)("jumpCount", jumpCount)("isCompleted", isCompleted);
  // Rides.
  f("skateboard", skateboard)("flyingCarpet", flyingCarpet)("Rhino", Rhino)("Boar", Boar)("Bird", Bird)(
      "Pogo", Pogo)("jetpackEffect", jetpackEffect)("SuftjetpackEffect", SuftjetpackEffect)(
      "skaterboardTime", skaterboardTime)("flyingTime", flyingTime)("rhinoTime", rhinoTime)(
      "boarTime", boarTime)("birdTime", birdTime)("pogoTime", pogoTime)("jetpackTime", jetpackTime)(
      "paraTime", paraTime)("appleTime", appleTime)("sAddSpeed", sAddSpeed)("fAddSpeed", fAddSpeed)(
      "rAddSpeed", rAddSpeed)("bAddSpeed", bAddSpeed)("pAddspeed", pAddspeed)(
      "flyingSensitivity", flyingSensitivity)("rhinoRadius", rhinoRadius)("speedJackpack", speedJackpack)(
      "speedXVines", speedXVines)("speedYVines", speedYVines)("sBananaRequire", sBananaRequire)(
      "timeSuft", timeSuft)("speedSuft", speedSuft)("fxSurt", fxSurt)("soundSuft", soundSuft)(
      "counterWObstacle", counterWObstacle)("counterWEnemy", counterWEnemy);
  // Power-ups and death.
  f("magnet", magnet)("protect", protect)("EffectSlow", EffectSlow)("magnetTime", magnetTime)(
      "protectTime", protectTime)("x2BananaTime", x2BananaTime)("deadClips", deadClips)(
      "soundReborn", soundReborn)("crashHoldTime", crashHoldTime)("crashMinProgress", crashMinProgress);
}

void PlayerController::Awake() {
  // A second controller leaves here with nothing set up, so only the one holding the slot is
  // prepared.
  if (!Instance.Claim(this)) return;
  // Starting from the scene's state keeps the first update from tracing a change that did not
  // happen.
  tracedState_ = playerStates;
  if (!rigid)
    if (auto* rb = GetComponent<vp::Rigidbody2D>()) rigid = rb;
  if (rigid) rigid->SetDrag(0);
  if (!animator)
    if (auto* a = gameObject()->GetComponentInChildren<AnimationControl>(true)) animator = a;
  if (fxSurt) fxSurt->transform().SetLocalScale({0, 0});
}

void PlayerController::Start() {
  vp::Physics2D::SetGravity(gravity);
  if (!pagePlay && PagePlay::Instance) pagePlay = PagePlay::Instance;

  // An endless run stopped from the pause box goes on from the saved metres, once.
  startPoint = 0;
  std::string saved = SaveLoadData::LoadData("EndlessMetter", true);
  try {
    size_t used = 0;
    int v = std::stoi(saved, &used);
    // stoi stops at the first character that is not a digit, so "12a" would pass as 12; comparing
    // the used length rejects it. Text without a number throws and gives 0.
    if (used == saved.size()) startPoint = v;
  } catch (...) {
    startPoint = 0;
  }
  // Must follow the read above, since it overwrites the saved metres.
  SaveLoadData::SaveData("EndlessMetter", "0", true);

  updateSpeed = 0;
  // Level 10 adds 0.4 and level 75 about 3, where the cap takes over. An endless run keeps 0 here
  // and takes its speed from the distance tiers.
  if (!Modules::runEndless) updateSpeed = static_cast<float>(Modules::levelRun) * 0.04f;
  if (updateSpeed > 3) updateSpeed = 3;
}

void PlayerController::OnDestroy() {
  Instance.Release(this);
}

// --- small helpers ---

void PlayerController::SetState(PlayerStates s) {
  // Reports a change made directly to the field first, so that the "from" of the next event
  // matches the "to" of the last one.
  TraceOutsideStateChange();
  if (playerStates == s) return;
  vp::Trace::Event("state", {{"from", StateName(playerStates)}, {"to", StateName(s)}});
  playerStates = s;
  tracedState_ = s;
}

void PlayerController::TraceOutsideStateChange() {
  // The page sets the state field directly (Idle, Run); those changes are traced when seen.
  if (playerStates == tracedState_) return;
  vp::Trace::Event("state", {{"from", StateName(tracedState_)}, {"to", StateName(playerStates)}});
  tracedState_ = playerStates;
}

void PlayerController::PlayAnim(const std::string& name, bool loop, float speed,
                                std::function<void()> onEnd) {
  // Without an animator nothing plays and `onEnd` is dropped, so game logic must not depend on it
  // being called.
  if (AnimationControl* a = animator.Get()) a->Play(name, loop, speed, std::move(onEnd));
}

void PlayerController::PlaySound(const std::string& clip) const {
  if (clip.empty()) return;
  vp::Vec2 at = transform().position();
  // Played at the camera when there is one, otherwise at the monkey. With sound off the clip still
  // plays, at volume 0.
  if (vp::Camera* cam = vp::Camera::main()) at = cam->transform().position();
  vp::Audio::PlayClipAtPoint(vp::Audio::LoadClip(clip), at, Modules::soundSetting == 1 ? 1.0f : 0.0f);
}

void PlayerController::SetVelocity(vp::Vec2 v) {
  if (vp::Rigidbody2D* rb = rigid.Get()) rb->SetVelocity(v);
}

vp::Vec2 PlayerController::velocity() const {
  vp::Rigidbody2D* rb = rigid.Get();
  return rb ? rb->velocity() : vp::Vec2{};
}

void PlayerController::SetGravityScale(float s) {
  if (vp::Rigidbody2D* rb = rigid.Get()) rb->SetGravityScale(s);
}

vp::Vec2 PlayerController::GroundCheckPoint() const {
  // `groundCheck` is an offset in the monkey's own space, so the point follows its position,
  // rotation and scale.
  return transform().TransformPoint(groundCheck);
}

vp::Vec2 PlayerController::GroundCheckToRunPoint() const {
  return transform().TransformPoint(groundCheckToRun);
}

bool PlayerController::InTutorial() const {
  PagePlay* p = pagePlay.Get();
  return p && p->TutorialSence;
}

// The returned handle lets the caller stop the wait before the action runs, as Roll() does with
// its timer.
vp::RoutineHandle PlayerController::DelayAction(float timeDelay, std::function<void()> action) {
  return vp::StartRoutine(this, [timeDelay, action = std::move(action)]() -> vp::Routine {
    co_await vp::WaitForSeconds(timeDelay);
    if (action) action();
  });
}

// --- ground tests ---

bool PlayerController::isGrounded() const {
  // The rhino and boar widen the circle by `rhinoRadius`, so they count as grounded from further
  // away.
  float r = groundedRadius + ((usingRhino || usingBoar) ? rhinoRadius : 0.0f);
  return vp::Physics2D::OverlapCircle(GroundCheckPoint(), r, whatIsGround) != nullptr;
}

// Looks further down than isGrounded() and only at the "Ground" layer, so it turns true shortly
// before touchdown. Landing animations and rolls start on it.
bool PlayerController::isGroundedToRun() const {
  return static_cast<bool>(
      vp::Physics2D::Raycast(GroundCheckToRunPoint(), {0, -1}, groundedRadius + 2, LayerBit("Ground")));
}

// A shorter look ahead than isGroundedToRun(), for the separate "Ground-Force" layer.
bool PlayerController::isGroundedToRun2() const {
  return static_cast<bool>(vp::Physics2D::Raycast(GroundCheckToRunPoint(), {0, -1}, groundedRadius + 0.75f,
                                                  LayerBit("Ground-Force")));
}

// --- run lifecycle ---

void PlayerController::ResetState() {
  if (!pagePlay && PagePlay::Instance) pagePlay = PagePlay::Instance;
  // Rides and power-ups of the previous run end before the new durations are read below.
  CancelAllTranform(true, true);
  CancelMagnet();
  CancelProtect();
  SetSortingOrder(2);
  lastTime = vp::Time::time();

  if (DataManager* dm = DataManager::Instance) {
    const ShopModel& shop = dm->shopModel;
    // The index is the position in the shop's list, so the order of that list must match the calls
    // below. A list that is too short leaves the field as it was.
    auto item = [&](size_t i, float& field) {
      if (i < shop.shop_Upgrade_Items.size()) field = static_cast<float>(shop.shop_Upgrade_Items[i].effect());
    };
    auto object = [&](size_t i, float& field) {
      if (i < shop.shop_Upgrade_Objects.size())
        field = static_cast<float>(shop.shop_Upgrade_Objects[i].effect());
    };
    item(0, magnetTime);
    item(1, x2BananaTime);
    item(2, protectTime);
    // Unlike its neighbours this is a speed, used as the horizontal velocity while surfing.
    item(3, speedSuft);
    object(0, rhinoTime);
    object(1, flyingTime);
    object(2, boarTime);
    object(3, skaterboardTime);
    object(4, jetpackTime);
    object(5, pogoTime);
  }
  RunSignals::Get().rideTimer.Emit(0, ItemType::None);
  isCompleted = false;
  // From here on isGrounded() accepts water as ground, so the monkey can jump off it.
  if (Modules::waterBounce && jumpWaterCount == 0) whatIsGround.Add(vp::Layers::NameToLayer("Water"));
  totalLuckyCharm = Modules::luckyCharm ? 1.0f : 0.0f;
}

// --- every frame ---

void PlayerController::Update() {
  TraceOutsideStateChange();
  // Runs before the early returns, so a monkey stuck on the carpet, on the pogo or in the tutorial
  // is caught too.
  CheckHeldAgainstFace();
  if (InTutorial()) {
    // The tutorial counts no metres and leaves `runSpeed` alone.
    UpdateTutorial();
    return;
  }
  if (coliderLimit) coliderLimit->SetActive(usingJetpack || usingFlyingCarpet);
  UpdateDistanceAndSpeed();

  // The drag steps set the carpet's velocity. Returning here keeps UpdateByState() from
  // overwriting it.
  if (usingFlyingCarpet) {
    SetGravityScale(0);
    PlayAnim("flying_carpet", true, 1);
    return;
  }
  if (usingPogo) {
    UpdatePogo();
    return;
  }
  UpdateByState(false);
  // The object follows the state, so whatever ends the glide also hides it.
  if (parachute) parachute->SetActive(playerStates == PlayerStates::Parachute);
  UpdateRideVisuals();
}

// The forward speed the monkey is meant to have now, or 0 where standing still is expected and
// must not count as being held.
float PlayerController::ForwardDrive() const {
  if (isCompleted || usingVines || isWaitingBird) return 0;
  switch (playerStates) {
    case PlayerStates::Run:
    case PlayerStates::Fall:
    case PlayerStates::Jump:
    case PlayerStates::Parachute:
    case PlayerStates::Down:
      if (usingFlyingCarpet) return runSpeed + addRate;
      if (usingPogo) return MoveSpeedX() + pAddspeed;
      return MoveSpeedX();
    default:  // a surf held at a face ends on its own timer; the check resumes after it
      return 0;
  }
}

void PlayerController::CheckHeldAgainstFace() {
  // The body is driven forward every frame; a face it cannot climb holds it in place for good,
  // so being held counts as a crash instead of a run that never ends.
  constexpr float kMinDrive = 0.5f;  // slower than this the monkey is not trying to advance
  constexpr float kClimb = 0.3f;     // rising this much up a face is getting over it
  // Progress is measured from the anchor and not from the last frame, so slow movement adds up.
  // Only a monkey that stays within `crashMinProgress` and kClimb of the anchor for the whole of
  // `crashHoldTime` crashes.
  vp::Vec2 at = transform().position();
  if (ForwardDrive() < kMinDrive || at.x > heldAnchor_.x + crashMinProgress ||
      at.y > heldAnchor_.y + kClimb) {
    heldAnchor_ = at;
    heldClock_ = 0;
    return;
  }
  heldClock_ += vp::Time::deltaTime();
  if (heldClock_ < crashHoldTime) return;
  float x = at.x;
  // Clock and anchor start afresh before Dead(), so a monkey that plays on has the full hold time
  // again.
  heldClock_ = 0;
  heldAnchor_ = at;
  vp::Trace::Event("held_against_face", {{"x", x}});
  Dead("Crash");
}

void PlayerController::UpdateTutorial() {
  UpdateByState(true);
}

// Index into `runSpeeds` for a distance, or -1 when the list is empty. With steps of 100 and four
// speeds, 250 m gives (250 - 50) / 100 = 2, and 950 m is held at the last index, 3.
int PlayerController::SpeedTier(float a) const {
  if (runSpeeds.empty()) return -1;
  int last = static_cast<int>(runSpeeds.size()) - 1;
  // Negated so that NaN is caught along with zero and negative steps, before the division.
  if (!(distanceSteps > 0)) return 0;
  auto tier = static_cast<int>((a - std::fmod(a, distanceSteps)) / distanceSteps);
  // Behind the start (negative metres) counts as the first tier, not an index before it.
  if (tier < 0) tier = 0;
  return tier > last ? last : tier;
}

// The order decides which ride gets the metres if several flags are set. Rides not listed, such as
// the boar, count as the plain marathon.
TypeTask PlayerController::RunTask() const {
  if (usingBird) return TypeTask::RunStupidBird;
  if (usingFlyingCarpet) return TypeTask::RunFlying;
  if (usingRhino) return TypeTask::RunRhino;
  if (usingSkateboard) return TypeTask::RunSkateboard;
  return TypeTask::RunMarathon;
}

void PlayerController::UpdateDistanceAndSpeed() {
  float x = transform().position().x;
  if (Modules::runEndless) {
    float a = x + static_cast<float>(startPoint);
    int m = static_cast<int>(a);
    // -1 means no metre seen yet. A run resumed at 500 starts from 500, so the saved metres are
    // not credited to the tasks again.
    if (lastd == -1) lastd = m;
    RunSignals::Get().metres.Emit(m);
    // Several metres passed in one frame are reported together as the difference.
    if (m > lastd) Achievements::CheckTaskByType(RunTask(), m - lastd);
    lastd = m;
    int tier = SpeedTier(a);
    if (tier >= 0) {
      runSpeed = runSpeeds[static_cast<size_t>(tier)];
    } else {
      // Static, so the message appears once and not every frame.
      static bool reported = false;
      if (!reported) vp::Log::Error("PlayerController: runSpeeds is empty; the run speed keeps ", runSpeed);
      reported = true;
    }
  } else {
    GroundController* ground = GroundController::Instance;
    if (ground && ground->endGround) {
      float endX = ground->endGround->transform().position().x;
      // With the end block at x = 200, a monkey at 50 reports 25 percent. The test for 0 guards
      // the division.
      if (endX != 0) RunSignals::Get().progress.Emit(x / endX * 100.0f);
    }
    // Level 10 runs at 5.4; the cap in Start() limits this to 8.
    runSpeed = updateSpeed + 5;
  }
}

void PlayerController::UpdateByState(bool tutorial) {
  // Most states set only the horizontal speed and hand `vy` back unchanged, so that gravity and
  // jumps keep working. Surf is the exception: it flies level at 0.
  float vx = MoveSpeedX();
  float vy = velocity().y;
  switch (playerStates) {
    case PlayerStates::Idle:
      SetVelocity({0, vy});
      if (!tutorial) PlayAnim("run", true, 1.5f);
      break;
    case PlayerStates::Run:
    case PlayerStates::Fall:
      // After running off a ledge Run() finds no ground and the state stays Run with `jumpCount`
      // 0, so a jump in the air still counts as the first one.
      SetVelocity({vx, vy});
      Run();
      break;
    case PlayerStates::Jump:
      SetVelocity({vx, vy});
      // At take-off the ground circle can still touch the ground. Testing for landing while rising
      // would end the jump at once.
      if (vy <= 0 && !usingVines && !isWaitingBird) {
        if (usingBird)
          Run();
        else
          CheckJumpDown();
      }
      break;
    case PlayerStates::Parachute:
      SetVelocity({vx, vy});
      // Set each frame, since Parachute() changes only the state and the velocity.
      SetGravityScale(parachuteScale);
      if (vy <= 0) Run();
      break;
    case PlayerStates::Down:
      SetVelocity({vx, vy});
      // Roll() is tried every frame until the ground is near; `isRolling` then keeps it from
      // starting again.
      if (vy <= 0 && !isRolling) Roll();
      break;
    case PlayerStates::Surf:
      SetVelocity({speedSuft, 0});
      PlayAnim("Surfing", true, 1);
      break;
    case PlayerStates::Dead:
      // Dead together with `isCompleted` is the finished level: the monkey runs on instead of
      // stopping.
      if (isCompleted) {
        PlayAnim("run", true, 1.5f);
        SetVelocity({runSpeed, vy});
      } else {
        SetVelocity({0, vy});
      }
      break;
  }
}

// --- operations ---

void PlayerController::Run() {
  // States and rides that end by their own rules are left alone; a landing must not turn them into
  // a run.
  if (playerStates == PlayerStates::Dead || playerStates == PlayerStates::Down || usingFlyingCarpet ||
      isRolling || usingVines || isWaitingBird)
    return;
  if (!isGrounded()) {
    FloatingAnimator();
    return;
  }
  // The animation keeps pace with the level: 1.35 at no extra speed, 1.86 at the cap of 3.
  if (!usingSkateboard && !usingRhino && !usingBoar) PlayAnim("run", true, updateSpeed * 0.17f + 1.35f);
  SetState(PlayerStates::Run);
  // Standing on the ground again: the next jump is a first jump, even after running off a ledge.
  jumpCount = 0;
  // Undoes the light gravity of a glide or the heavy gravity of a drop.
  SetGravityScale(1);
  if (usingBird) CancelBird(false, false);
  if (usingSkateboard) SkateboardGroundAnimation();
}

void PlayerController::Jump() {
  if (playerStates == PlayerStates::Dead) return;
  // A jump breaks off a roll. The roll's timer may still fire, but EndRoll() does nothing once
  // this flag is cleared.
  isRolling = false;
  if (usingPogo) {
    if (canJumpogo) {
      // Spent on the jump, so further taps do nothing until the flag is set again.
      canJumpogo = false;
      SetVelocity({velocity().x, 17});
    }
    return;
  }
  if (usingJetpack) {
    Jump(speedJackpack);
    return;
  }
  bool grounded = isGrounded();
  // After the first jump the count is 1 and a second is let through; that makes it 2, and a third
  // in the air is refused.
  if (usingFlyingCarpet || (!grounded && jumpCount > 1)) return;
  SetVelocity({velocity().x, 0});
  SetGravityScale(1);
  bool heavy = usingRhino || usingBoar;
  float bonus = heavy ? 4.0f : 0.0f;
  // The rhino and boar jump 4 faster but get no second jump in the air. A first jump taken in
  // mid-air, after a ledge, has the same strength as one from the ground.
  if (grounded) {
    jumpCount = 0;
    Jump(bonus + jumpSpeed);
  } else if (jumpCount == 0) {
    Jump(bonus + jumpSpeed);
  } else if (!heavy) {
    Jump(jumpSpeed);
    RunSignals::Get().missionCounted.Emit(MISSION_TYPE::Doublejump, 1);
  }
}

void PlayerController::Jump(float v) {
  if (playerStates == PlayerStates::Surf || playerStates == PlayerStates::Dead || usingFlyingCarpet) return;
  // 0 stands for the normal jump speed.
  if (v == 0) v = jumpSpeed;
  // A bouncer met while gliding ends the glide: with the glide's light gravity the launch
  // would carry the monkey up off the screen for as long as the touch is held.
  if (playerStates == PlayerStates::Parachute) SetGravityScale(1);
  SetVelocity({velocity().x, v});
  // The number of jumps before this one: 0 picks the take-off animation, anything higher the one
  // for a double jump.
  int n = jumpCount;
  SetState(PlayerStates::Jump);
  jumpCount = n + 1;

  if (usingSkateboard) {
    SkateboardTrick();
  } else if (!usingRhino && !usingBoar && !usingBird && !usingJetpack) {
    // Tested when an animation ends, not when it starts: by then the monkey may have landed,
    // dropped or begun to roll, and the jump loop must not replace that.
    auto stillAirborne = [this] { return !isGrounded() && playerStates == PlayerStates::Jump && !isRolling; };
    if (n == 0) {
      PlayAnim("jump_up", false, 1, [this, stillAirborne] {
        if (stillAirborne()) PlayAnim("jump", true, 1);
      });
    } else if (!isGrounded()) {
      PlayAnim("jump_down", true, 1.45f, [this, stillAirborne] {
        if (stillAirborne()) PlayAnim("jump_down", true, 1.45f);
      });
    }
  }
  PlaySound(soundJump);
}

void PlayerController::CheckJumpDown() {
  if (usingVines || playerStates == PlayerStates::Dead || usingRhino || usingBoar ||
      playerStates != PlayerStates::Jump)
    return;
  // Only the landing animation starts here, while the ground is still a little way below; the
  // state changes further down, on contact.
  if (isGroundedToRun())
    PlayAnim("jump_ down_2", false, 1.45f, [this] {
      // A drop right after landing has started a roll of its own; its end belongs to the roll.
      if (playerStates == PlayerStates::Down) return;
      isRolling = false;
      FloatingAnimator();
    });
  // Near a "Ground-Force" surface FloatingAnimator() decides: it keeps the air animation until the
  // monkey is grounded, then calls Run().
  if (isGroundedToRun2())
    FloatingAnimator();
  else if (isGrounded())
    Run();
}

void PlayerController::FloatingAnimator() {
  // Rides, rolls and surfing have animations of their own, which the jump loops must not replace.
  if (usingBird || usingFlyingCarpet || usingSkateboard || usingRhino || usingBoar || usingJetpack ||
      usingPogo || usingVines || isRolling || playerStates == PlayerStates::Surf ||
      playerStates == PlayerStates::Dead)
    return;
  bool grounded = isGrounded();
  if (playerStates == PlayerStates::Jump && !grounded) {
    if (jumpCount == 1)
      PlayAnim("jump", true, 1);
    else
      PlayAnim("jump_down", true, 1.45f);
  } else if (grounded) {
    // Run() calls this method only without ground and this one calls Run() only with it, so the
    // two do not call each other in circles.
    Run();
  }
}

void PlayerController::Down() {
  if (usingFlyingCarpet || usingBird || usingJetpack || usingVines || playerStates == PlayerStates::Down ||
      playerStates == PlayerStates::Surf || playerStates == PlayerStates::Dead)
    return;
  // Finds the platform under the feet within 25 units. With nothing there, or with solid ground,
  // the monkey still drops, but no mask is changed.
  vp::RaycastHit2D hit = vp::Physics2D::Raycast(GroundCheckPoint(), {0, -1}, 25, whatIsGround);
  if (hit) {
    if (auto* effector = hit.collider->gameObject()->GetComponent<vp::PlatformEffector2D>()) {
      // The monkey and its rides fall through; the platform takes them again 1 s later.
      // A platform with EffectorPassThrough restores its own mask once resetMask is set again.
      auto* pass = hit.collider->gameObject()->GetComponent<EffectorPassThrough>();
      if (pass) {
        pass->resetMask = false;
        pass->wasEnable = true;
      }
      unsigned through = LayerBit("Player") | LayerBit("Skateboard") | LayerBit("Transform");
      // Only the bits that were really set are remembered, so the restore cannot add a layer the
      // platform did not accept before.
      unsigned removed = effector->colliderMask.value & through;
      effector->colliderMask.value &= ~through;
      PlaySound(soundDown);
      // Handles, because the platform may be gone when the second is over.
      vp::Handle<vp::PlatformEffector2D> platform(effector);
      vp::Handle<EffectorPassThrough> passHandle(pass);
      DelayAction(1, [platform, passHandle, removed] {
        if (EffectorPassThrough* p = passHandle.Get())
          p->resetMask = true;
        else if (vp::PlatformEffector2D* e = platform.Get())
          e->colliderMask.value |= removed;
      });
    }
  }
  SetState(PlayerStates::Down);
  // Pulls the monkey down five times as hard; Roll() sets it back to 1.
  SetGravityScale(5);
}

void PlayerController::Roll() {
  // Still too high: the state stays Down and the next update tries again.
  if (!isGroundedToRun()) {
    FloatingAnimator();
    return;
  }
  // These rides do not roll, so they leave Down for Run straight away.
  if (usingSkateboard || usingRhino || usingBoar) {
    SetState(PlayerStates::Run);
  } else {
    PlayAnim("jump_down", true, 1.25f);
    isRolling = true;
    // A timer left from an earlier roll would otherwise end this one too soon.
    rollEnd_.Stop();
    rollEnd_ = DelayAction(0.75f, [this] { EndRoll(); });
  }
  SetGravityScale(1);
  if (usingBird) CancelBird(false, false);
}

void PlayerController::EndRoll() {
  // The surf has taken over the state, so only the flag is cleared.
  if (playerStates == PlayerStates::Surf) {
    isRolling = false;
    return;
  }
  if (playerStates != PlayerStates::Dead && isRolling) {
    // The state must leave Down and the flag must be cleared before FloatingAnimator(), since
    // Run() refuses both.
    SetState(PlayerStates::Run);
    isRolling = false;
    FloatingAnimator();
  }
}

void PlayerController::Parachute() {
  // Opens only from a jump, off the ground and no longer rising, which makes it harmless for
  // HoldStep() to call this every frame.
  if (usingBird || usingFlyingCarpet || usingRhino || usingBoar || usingSkateboard || usingVines ||
      playerStates == PlayerStates::Dead || playerStates != PlayerStates::Jump || isGrounded() ||
      velocity().y > 0)
    return;
  PlayAnim("fly", true, 1.5f);
  SetState(PlayerStates::Parachute);
  // Stops the fall first; from the next update the light gravity lets the monkey sink slowly.
  SetVelocity({MoveSpeedX(), 0});
}

void PlayerController::InputRelease() {
  // Letting go of the carpet keeps its height: only the vertical speed is cleared.
  if (usingFlyingCarpet) {
    SetVelocity({velocity().x, 0});
    return;
  }
  // Leaves the glide with a gentle fall instead of a sudden one.
  if (playerStates == PlayerStates::Parachute) SetVelocity({velocity().x, -1});
  if (usingPogo) return;
  if (isGrounded()) {
    Run();
  } else {
    // Ends the glide and must come before FloatingAnimator(), which plays the air animations only
    // in Jump.
    SetState(PlayerStates::Jump);
    FloatingAnimator();
    // The bird falls at half gravity.
    SetGravityScale(usingBird ? 0.5f : 1.0f);
  }
}

void PlayerController::InputDrag(Direction dragDirection) {
  switch (dragDirection) {
    case Direction::UP:
      Jump();
      break;
    case Direction::RIGHT:
      if (InTutorial()) RunSignals::Get().swipedRight.Emit();
      Surf(false);
      break;
    case Direction::DOWN:
      // Down() may refuse the drop; the tutorial hears of the swipe either way.
      Down();
      if (InTutorial()) RunSignals::Get().swipedDown.Emit();
      break;
    default:
      break;
  }
}

void PlayerController::Draging(vp::Vec2 vector) {
  vp::Vec2 body = rigid ? rigid->position() : transform().position();
  // The vertical speed grows with the distance to the finger: with a sensitivity of 5, a finger 2
  // units above gives 10, and it shrinks to 0 as the carpet arrives.
  SetVelocity({runSpeed + addRate, (vector.y - body.y) * flyingSensitivity});
}

void PlayerController::DragingWithButton(vp::Vec2 vector) {
  // `vector.y` is -1 or 1 from the keys. With a sensitivity of 5 and a frame of 0.02 s, the speed
  // is 4.5 up or down.
  SetVelocity({runSpeed + addRate, vp::Time::deltaTime() * flyingSensitivity * vector.y * 45});
}
