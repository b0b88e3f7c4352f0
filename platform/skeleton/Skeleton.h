#pragma once
// A posed instance of SkeletonData: bones with local and world transforms, slots with their
// current attachment and colour, the active skin and the flip.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/skeleton/Bone.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonQuad.h"
#include "platform/skeleton/Slot.h"

namespace vp {

class Skeleton {
 public:
  explicit Skeleton(std::shared_ptr<const SkeletonData> data);

  const SkeletonData& data() const { return *data_; }
  const std::shared_ptr<const SkeletonData>& sharedData() const { return data_; }
  std::vector<Bone>& bones() { return bones_; }
  const std::vector<Bone>& bones() const { return bones_; }
  std::vector<Slot>& slots() { return slots_; }
  const std::vector<Slot>& slots() const { return slots_; }
  Bone* FindBone(const std::string& name);
  const Bone* FindBone(const std::string& name) const;
  Slot* FindSlot(const std::string& name);

  void SetToSetupPose();
  void SetBonesToSetupPose();
  void SetSlotsToSetupPose();
  // Recomputes every bone's skeleton-space transform from the local poses and the flip.
  void UpdateWorldTransform();

  // Attachments are looked up in the active skin first, then in the default skin.
  bool SetSkin(const std::string& name);
  const Skin* skin() const { return skin_; }
  const RegionAttachment* GetAttachment(int slot, const std::string& name) const;
  // Empty name clears the slot. False (and logged) when the slot or attachment is unknown.
  bool SetAttachment(const std::string& slot, const std::string& attachment);
  void SetAttachment(int slot, const std::string& attachment);

  // Flipping mirrors the whole skeleton about its origin (x = 0 or y = 0).
  bool flipX() const { return flipX_; }
  bool flipY() const { return flipY_; }
  void SetFlipX(bool f) { flipX_ = f; }
  void SetFlipY(bool f) { flipY_ = f; }
  // Tint multiplied into every slot colour.
  Color color;

  // Clears `out` and fills it with one quad per slot showing a region (alpha above 0), in
  // draw order, from the current world transforms.
  void ComputeQuads(std::vector<SkeletonQuad>& out) const;
  // Bounding box of those quads; false when nothing is drawn.
  bool ComputeBounds(Rect& out) const;

 private:
  void ResolveSetupAttachments();
  std::shared_ptr<const SkeletonData> data_;
  std::vector<Bone> bones_;
  std::vector<Slot> slots_;
  std::vector<const RegionAttachment*> setupAttachments_;  // per slot, in the active skin
  const Skin* skin_ = nullptr;
  bool flipX_ = false, flipY_ = false;
};

}  // namespace vp
