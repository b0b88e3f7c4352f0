#pragma once
// The shared, read-only part of a skeleton: setup pose of bones and slots, skins with their
// region attachments, event definitions and animations. Loaded once per file and shared by
// every Skeleton made from it.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"
#include "platform/skeleton/Animation.h"

namespace vp {

struct BoneData {
  std::string name;
  int index = 0;
  int parent = -1;  // parents always come before their children
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, length = 0;
};

// A textured rectangle centred on (x, y) in its bone's space.
struct RegionAttachment {
  std::string name;
  std::string region;      // "<atlas>/<name>"
  std::string atlas;       // the part before the '/'
  std::string regionName;  // the part after it
  float x = 0, y = 0, rotation = 0, width = 1, height = 1, scaleX = 1, scaleY = 1;
  // Corners in bone space: bottom-left, bottom-right, top-right, top-left of the region.
  Vec2 corners[4];
};

struct SlotData {
  std::string name;
  int index = 0;
  int bone = 0;
  std::string attachment;  // setup attachment; empty for none
  Color color;
};

struct EventData {
  std::string name;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
};

struct Skin {
  std::string name;
  // Per slot index: attachment name -> attachment.
  std::vector<std::unordered_map<std::string, RegionAttachment>> attachments;
  const RegionAttachment* Find(int slot, const std::string& name) const;
};

class SkeletonData {
 public:
  // Parses skeleton JSON text; `fileName` names the source in error lines. Null on any error.
  static std::shared_ptr<const SkeletonData> Parse(const std::string& text, const std::string& fileName);
  // Loads "Skeletons/<name>" (or a full resource path containing '/') and caches it by the file
  // found; a malformed file is cached as null so it is reported once. A missing file is
  // reported on every call (callers such as SkeletonAnimation ask once).
  static std::shared_ptr<const SkeletonData> Load(const std::string& name);
  static void ClearCache();

  const std::string& name() const { return name_; }
  const std::string& atlas() const { return atlas_; }
  int version() const { return version_; }
  const std::vector<BoneData>& bones() const { return bones_; }
  const std::vector<SlotData>& slots() const { return slots_; }
  const std::vector<Skin>& skins() const { return skins_; }
  const std::vector<EventData>& events() const { return events_; }
  const std::vector<Animation>& animations() const { return animations_; }

  int FindBoneIndex(const std::string& name) const;
  int FindSlotIndex(const std::string& name) const;
  int FindEventIndex(const std::string& name) const;
  const BoneData* FindBone(const std::string& name) const;
  const SlotData* FindSlot(const std::string& name) const;
  const Skin* FindSkin(const std::string& name) const;
  const Skin* defaultSkin() const { return skins_.empty() ? nullptr : &skins_[0]; }
  const Animation* FindAnimation(const std::string& name) const;

  // Region names ("<atlas>/<name>") used by any attachment, sorted and without repeats.
  std::vector<std::string> RegionNames() const;
  // Those of RegionNames() that the atlas indexes ("Atlases/<atlas>") do not list, for content
  // checks. A missing or unreadable index is logged and all of its regions count as missing.
  std::vector<std::string> MissingRegions() const;

 private:
  friend class SkeletonJsonReader;
  std::vector<const RegionAttachment*> AllAttachments() const;
  std::string name_;
  std::string atlas_;
  int version_ = 1;
  std::vector<BoneData> bones_;
  std::vector<SlotData> slots_;
  std::vector<Skin> skins_;  // "default" first
  std::vector<EventData> events_;
  std::vector<Animation> animations_;
  std::unordered_map<std::string, int> boneIndex_, slotIndex_, animIndex_;
};

}  // namespace vp
