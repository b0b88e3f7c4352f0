/*
 * Holds one pose of shared skeleton data and turns it into drawable quads. The constructor copies
 * the hierarchy, resolves the setup attachments and applies the setup pose; callers then change
 * local poses, skin, attachments or flip. Changed local poses and flips reach the world transforms
 * only when UpdateWorldTransform runs, and ComputeQuads and ComputeBounds place corners by its
 * last result. Attachment pointers lead into the shared data, which data_ keeps alive.
 */
#include "platform/skeleton/Skeleton.h"

#include <cmath>

#include "platform/core/Log.h"

namespace vp {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
  bones_.resize(data_->bones().size());
  for (size_t i = 0; i < bones_.size(); ++i) {
    bones_[i].data = &data_->bones()[i];
    bones_[i].parent = data_->bones()[i].parent;
  }
  slots_.resize(data_->slots().size());
  for (size_t i = 0; i < slots_.size(); ++i) {
    slots_[i].data = &data_->slots()[i];
    slots_[i].bone = data_->slots()[i].bone;
  }
  // SetToSetupPose copies setupAttachments_, so they must be resolved first; the world transforms
  // are then derived from the local pose it sets.
  ResolveSetupAttachments();
  SetToSetupPose();
  UpdateWorldTransform();
}

Bone* Skeleton::FindBone(const std::string& name) {
  int i = data_->FindBoneIndex(name);
  return i < 0 ? nullptr : &bones_[i];
}

const Bone* Skeleton::FindBone(const std::string& name) const {
  int i = data_->FindBoneIndex(name);
  return i < 0 ? nullptr : &bones_[i];
}

Slot* Skeleton::FindSlot(const std::string& name) {
  int i = data_->FindSlotIndex(name);
  return i < 0 ? nullptr : &slots_[i];
}

void Skeleton::SetToSetupPose() {
  SetBonesToSetupPose();
  SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
  for (Bone& b : bones_) {
    const BoneData& d = *b.data;
    b.x = d.x;
    b.y = d.y;
    b.rotation = d.rotation;
    b.scaleX = d.scaleX;
    b.scaleY = d.scaleY;
  }
}

void Skeleton::SetSlotsToSetupPose() {
  for (size_t i = 0; i < slots_.size(); ++i) {
    slots_[i].color = slots_[i].data->color;
    slots_[i].attachment = setupAttachments_[i];
  }
}

void Skeleton::ResolveSetupAttachments() {
  setupAttachments_.resize(slots_.size());
  for (size_t i = 0; i < slots_.size(); ++i) {
    const std::string& name = slots_[i].data->attachment;
    // This can be null for a named attachment too: the loader only checks that some skin has it,
    // not the active or default one.
    setupAttachments_[i] = name.empty() ? nullptr : GetAttachment(static_cast<int>(i), name);
  }
}

void Skeleton::UpdateWorldTransform() {
  const float fx = flipX_ ? -1.0f : 1.0f, fy = flipY_ ? -1.0f : 1.0f;
  // One pass is enough because parents precede their children, so bones_[b.parent] already holds
  // this pass's result.
  for (Bone& b : bones_) {
    float r = b.rotation * kDeg2Rad;
    float cs = std::cos(r), sn = std::sin(r);
    float la = cs * b.scaleX, lb = -sn * b.scaleY, lc = sn * b.scaleX, ld = cs * b.scaleY;
    if (b.parent < 0) {
      // The flip is applied to root bones only. Children inherit it through the parent's matrix,
      // and applying it again there would undo it.
      b.a = fx * la;
      b.b = fx * lb;
      b.c = fy * lc;
      b.d = fy * ld;
      b.worldX = fx * b.x;
      b.worldY = fy * b.y;
    } else {
      const Bone& p = bones_[b.parent];
      b.a = p.a * la + p.b * lc;
      b.b = p.a * lb + p.b * ld;
      b.c = p.c * la + p.d * lc;
      b.d = p.c * lb + p.d * ld;
      // Example: a parent at (10, 0) turned 90 degrees has a=0, b=-1, c=1, d=0, so a child at
      // local (5, 0) lands at (10, 5).
      b.worldX = p.a * b.x + p.b * b.y + p.worldX;
      b.worldY = p.c * b.x + p.d * b.y + p.worldY;
    }
  }
}

bool Skeleton::SetSkin(const std::string& name) {
  const Skin* s = data_->FindSkin(name);
  if (!s) {
    Log::Error("skeleton ", data_->name(), ": unknown skin ", name);
    return false;
  }
  // The default skin is stored as null, which spares GetAttachment from searching it twice.
  skin_ = s == data_->defaultSkin() ? nullptr : s;
  ResolveSetupAttachments();
  // Slots keep their attachment by name, now taken from the new skin where it has one.
  for (size_t i = 0; i < slots_.size(); ++i)
    if (slots_[i].attachment)
      slots_[i].attachment = GetAttachment(static_cast<int>(i), slots_[i].attachment->name);
  return true;
}

const RegionAttachment* Skeleton::GetAttachment(int slot, const std::string& name) const {
  if (skin_)
    if (const RegionAttachment* a = skin_->Find(slot, name)) return a;
  const Skin* def = data_->defaultSkin();
  return def ? def->Find(slot, name) : nullptr;
}

bool Skeleton::SetAttachment(const std::string& slot, const std::string& attachment) {
  int i = data_->FindSlotIndex(slot);
  if (i < 0) {
    Log::Error("skeleton ", data_->name(), ": unknown slot ", slot);
    return false;
  }
  if (attachment.empty()) {
    slots_[i].attachment = nullptr;
    return true;
  }
  const RegionAttachment* a = GetAttachment(i, attachment);
  if (!a) {
    Log::Error("skeleton ", data_->name(), ": slot ", slot, " has no attachment ", attachment);
    return false;
  }
  slots_[i].attachment = a;
  return true;
}

void Skeleton::SetAttachment(int slot, const std::string& attachment) {
  // The index is not checked, so the caller must pass a valid slot. An unknown attachment name
  // empties the slot without a log line, while the overload taking a slot name leaves the slot as
  // it was.
  Slot& s = slots_[slot];
  if (attachment.empty()) {
    s.attachment = nullptr;
  } else if (!s.attachment || s.attachment->name != attachment) {
    s.attachment = GetAttachment(slot, attachment);
  }
}

void Skeleton::ComputeQuads(std::vector<SkeletonQuad>& out) const {
  out.clear();
  for (size_t i = 0; i < slots_.size(); ++i) {
    const Slot& s = slots_[i];
    if (!s.attachment) continue;
    Color c{s.color.r * color.r, s.color.g * color.g, s.color.b * color.b, s.color.a * color.a};
    // Slot alpha and tint alpha multiply, so either one at 0 hides the slot.
    if (c.a <= 0) continue;
    const RegionAttachment& att = *s.attachment;
    const Bone& b = bones_[s.bone];
    SkeletonQuad& q = out.emplace_back();
    q.region = att.region;
    q.atlas = att.atlas;
    q.regionName = att.regionName;
    for (int k = 0; k < 4; ++k) q.corners[k] = b.LocalToWorld(att.corners[k]);
    q.color = c;
    q.slot = static_cast<int>(i);
  }
}

bool Skeleton::ComputeBounds(Rect& out) const {
  std::vector<SkeletonQuad> quads;
  ComputeQuads(quads);
  if (quads.empty()) return false;
  // The box starts inside out so that the first corner replaces the limits; corners spanning x
  // from 2 to 6 give x 2 and width 4.
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (const SkeletonQuad& q : quads)
    for (const Vec2& p : q.corners) {
      x0 = std::min(x0, p.x);
      y0 = std::min(y0, p.y);
      x1 = std::max(x1, p.x);
      y1 = std::max(y1, p.y);
    }
  out = {x0, y0, x1 - x0, y1 - y0};
  return true;
}

}  // namespace vp
