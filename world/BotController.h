#pragma once
// A stand-alone runner's run fields (a scripted monkey without the monkey's behaviour). It only
// sets the world's gravity when it starts; its ground tests read like the monkey's.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/physics/LayerMask.h"

namespace vp {
class Rigidbody2D;
class Collider2D;
}  // namespace vp
class AnimationControl;

enum class BOT_STATE { Idle, Run, Jump, Die };
VP_ENUM_NAMES(BOT_STATE, "Idle", "Run", "Jump", "Die")

class BotController : public vp::Component {
 public:
  vp::Handle<vp::Rigidbody2D> rigid;
  vp::Vec2 gravity{0, -20};
  BOT_STATE BotState = BOT_STATE::Idle;
  float runSpeed = 0;
  float jumpSpeed = 0;
  float distanceSteps = 500;
  std::vector<float> runSpeeds;
  vp::Handle<AnimationControl> animator;
  vp::Vec2 groundCheck;  // local offset of the foot point
  float groundedRadius = 0;
  vp::LayerMask whatIsGround;
  vp::Handle<vp::Collider2D> bodyCollider;
  std::string soundJump, soundDown, soundComplete, soundFail;

  void Serialize(vp::Fields& f) override;
  void Start() override;

  // Circle of groundedRadius at the foot point against whatIsGround.
  bool isGrounded() const;
  // Ray down from the foot point, groundedRadius + 3 long, against whatIsGround.
  bool isGroundedToRun() const;
  // The setters are kept for data symmetry and change nothing.
  void SetIsGrounded(bool) {}
  void SetIsGroundedToRun(bool) {}

 private:
  vp::Vec2 GroundCheckPoint() const;
};
