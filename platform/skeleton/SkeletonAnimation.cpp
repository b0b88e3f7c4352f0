/*
 * Connects a skeleton and its animation state to a game object. Initialize builds both from the
 * same loaded data, and each Update moves the track on and calls Pose, which rewrites the
 * skeleton's world transforms. Drawing and bone following then map those results through the
 * object's transform. The accessors load on demand, whereas Update, Advance and Pose do nothing
 * until a skeleton exists.
 */
#include "platform/skeleton/SkeletonAnimation.h"

#include <cmath>

#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Trace.h"
#include "platform/core/Transform.h"

namespace vp {

void SkeletonAnimation::Serialize(Fields& f) {
  f("skeletonData", skeletonDataName)("animationName", animationName)("loop", loop)("timeScale", timeScale)(
      "flipX", flipX)("flipY", flipY)("skin", skin);
}

void SkeletonAnimation::Awake() {
  Initialize();
}

void SkeletonAnimation::Start() {
  if (!skeleton()) return;
  // An animation already chosen by code, before Start runs, wins over the one named in the scene.
  if (!startedInitial_ && !animationName.empty() && !state_->current()) SetAnimation(animationName, loop);
  startedInitial_ = true;
}

bool SkeletonAnimation::Initialize(bool overwrite) {
  if (skeleton_ && !overwrite) return true;
  // A name that failed is not retried every frame (the loader has logged it once).
  if (!overwrite && (skeletonDataName.empty() || skeletonDataName == failedName_)) return false;
  skeleton_.reset();
  state_.reset();
  // The name is marked as failed before loading and cleared only on success, so every early return
  // below leaves it marked. Changing skeletonDataName or passing overwrite allows another attempt.
  failedName_ = skeletonDataName;
  if (skeletonDataName.empty()) return false;
  std::shared_ptr<const SkeletonData> data = SkeletonData::Load(skeletonDataName);
  if (!data) return false;
  skeleton_ = std::make_unique<Skeleton>(data);
  state_ = std::make_unique<AnimationState>(data);
  if (!skin.empty()) skeleton_->SetSkin(skin);
  failedName_.clear();
  startedInitial_ = false;
  Pose();
  return true;
}

Skeleton* SkeletonAnimation::skeleton() {
  if (!skeleton_) Initialize();
  return skeleton_.get();
}

AnimationState* SkeletonAnimation::state() {
  if (!state_) Initialize();
  return state_.get();
}

bool SkeletonAnimation::SetAnimation(const std::string& name, bool looping) {
  if (!state()) {
    Log::Error(gameObject() ? gameObject()->name() : std::string("?"), ": no skeleton to play \"", name,
               "\" on");
    return false;
  }
  if (!state_->SetAnimation(name, looping)) return false;
  animationName = name;
  loop = looping;
  if (Trace::enabled())
    Trace::Event("animation", {{"object", gameObject() ? gameObject()->name() : std::string()},
                               {"animation", name},
                               {"loop", looping}});
  startedInitial_ = true;
  Pose();
  return true;
}

void SkeletonAnimation::Update() {
  if (!skeleton_) return;
  // With a frame of 0.02 s and timeScale 0.5 the track moves 0.01 s.
  Advance(Time::deltaTime() * timeScale);
}

void SkeletonAnimation::Advance(float delta) {
  if (!skeleton_) return;
  state_->Update(delta);
  Pose();
}

void SkeletonAnimation::Pose() {
  if (!skeleton_) return;
  state_->Apply(*skeleton_);
  skeleton_->SetFlipX(flipX);
  skeleton_->SetFlipY(flipY);
  // This comes last because it reads both the local poses and the flip flags set just above.
  skeleton_->UpdateWorldTransform();
}

Vec2 SkeletonAnimation::SkeletonToWorld(Vec2 p) const {
  return transform().TransformPoint(p);
}

float SkeletonAnimation::SkeletonToWorldRotation(float degrees) const {
  // Through the linear part of the transform, so mirroring scales turn directions correctly.
  const Transform& t = transform();
  Vec2 s = t.lossyScale();
  float r = degrees * kDeg2Rad, tr = t.rotation() * kDeg2Rad;
  // Example: with scale (-1, 1) and no object rotation, 30 degrees becomes the vector (-0.87,
  // 0.5), which is 150 degrees.
  float x = std::cos(r) * s.x, y = std::sin(r) * s.y;
  float wx = x * std::cos(tr) - y * std::sin(tr), wy = x * std::sin(tr) + y * std::cos(tr);
  return std::atan2(wy, wx) * kRad2Deg;
}

void SkeletonAnimation::ComputeWorldQuads(std::vector<SkeletonQuad>& out) {
  // Clearing before the early return keeps a switched-off object from showing quads left in the
  // caller's buffer.
  out.clear();
  if (!skeleton_ || !isActiveAndEnabled()) return;
  skeleton_->ComputeQuads(out);
  const Transform& t = transform();
  for (SkeletonQuad& q : out)
    for (Vec2& p : q.corners) p = t.TransformPoint(p);
}

}  // namespace vp
