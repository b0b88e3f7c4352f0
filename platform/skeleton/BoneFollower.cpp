/*
 * Moves a component's object to a bone: Follow looks the bone up, converts its skeleton-space pose
 * to world space through the SkeletonAnimation and writes the object's transform.
 */
#include "platform/skeleton/BoneFollower.h"

#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace vp {

void BoneFollower::Serialize(Fields& f) {
  f("skeletonAnimation", skeletonAnimation)("boneName", boneName)("followRotation", followRotation);
}

void BoneFollower::LateUpdate() {
  Follow();
}

const Bone* BoneFollower::FindBone() {
  SkeletonAnimation* anim = skeletonAnimation.Get();
  Skeleton* sk = anim ? anim->skeleton() : nullptr;
  if (!sk) return nullptr;
  // The name lookup reruns only when the data or boneName changes, so an unknown bone is logged
  // once per change, not on every frame.
  if (resolvedFor_ != &sk->data() || resolvedName_ != boneName) {
    resolvedFor_ = &sk->data();
    resolvedName_ = boneName;
    boneIndex_ = sk->data().FindBoneIndex(boneName);
    if (boneIndex_ < 0)
      Log::Error(gameObject()->name(), ": skeleton ", sk->data().name(), " has no bone \"", boneName,
                 "\" to follow");
  }
  return boneIndex_ < 0 ? nullptr : &sk->bones()[boneIndex_];
}

bool BoneFollower::Follow() {
  const Bone* bone = FindBone();
  if (!bone) return false;
  // FindBone returned a bone, so this handle has already yielded a non-null component.
  SkeletonAnimation& anim = *skeletonAnimation.Get();
  transform().SetPosition(anim.SkeletonToWorld(bone->worldPosition()));
  if (followRotation) transform().SetRotation(anim.SkeletonToWorldRotation(bone->worldRotation()));
  return true;
}

}  // namespace vp
