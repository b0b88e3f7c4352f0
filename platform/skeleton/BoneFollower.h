#pragma once
// Places its own object, each LateUpdate, at a bone of a SkeletonAnimation (world position and,
// optionally, the bone's world rotation): hats, held items, effects attached to a hand.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace vp {

class SkeletonAnimation;
struct Bone;
class SkeletonData;

class BoneFollower : public Component {
 public:
  Handle<SkeletonAnimation> skeletonAnimation;
  std::string boneName;
  bool followRotation = true;

  void Serialize(Fields& f) override;
  void LateUpdate() override;
  // Moves the object now; false when the skeleton or the bone is missing.
  bool Follow();

 private:
  const Bone* FindBone();
  const SkeletonData* resolvedFor_ = nullptr;  // the data the bone index belongs to
  std::string resolvedName_;
  int boneIndex_ = -1;
};

}  // namespace vp
