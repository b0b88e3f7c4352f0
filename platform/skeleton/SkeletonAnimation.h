#pragma once
// A skeleton on a game object: loads the skeleton data named in the scene, plays one animation
// track and poses the skeleton every frame. Switched off (component disabled or object
// inactive) it neither advances nor draws. Skeleton space sits in the object's transform
// (position, rotation, lossy scale); a negative scale or flipX/flipY mirrors it.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/Skeleton.h"

namespace vp {

class SkeletonAnimation : public Component {
 public:
  std::string skeletonDataName;  // "DemoWalker" -> Skeletons/DemoWalker
  std::string animationName;     // started when the component starts; empty for none
  bool loop = true;
  float timeScale = 1;
  bool flipX = false, flipY = false;  // copied onto the skeleton at every pose
  std::string skin;                   // empty: the default skin

  void Serialize(Fields& f) override;
  void Awake() override;
  void Start() override;
  void Update() override;

  // Loads skeletonDataName (again, with overwrite) and builds a fresh skeleton and state.
  // False (logged by the loader) when the data is missing or malformed.
  bool Initialize(bool overwrite = false);
  bool valid() const { return skeleton_ != nullptr; }
  // Null while no data is loaded; loads on first use.
  Skeleton* skeleton();
  AnimationState* state();

  // Starts an animation on the track and poses the skeleton at its first frame.
  bool SetAnimation(const std::string& name, bool loop);
  // Advances by `delta` seconds of skeleton time (already scaled), then poses the skeleton.
  void Advance(float delta);
  // Poses the skeleton from the track's current time without advancing it.
  void Pose();

  Vec2 SkeletonToWorld(Vec2 p) const;
  // World direction, in degrees, of a skeleton-space direction given in degrees.
  float SkeletonToWorldRotation(float degrees) const;
  // Quads in world space; empty while switched off or without data.
  void ComputeWorldQuads(std::vector<SkeletonQuad>& out);

 private:
  std::unique_ptr<Skeleton> skeleton_;
  std::unique_ptr<AnimationState> state_;
  std::string failedName_;
  bool startedInitial_ = false;
};

}  // namespace vp
