/*
 * Loads skeleton files, shares the parsed result and answers lookups by name. Load resolves a name
 * to a file, consults the cache and otherwise passes the text through Parse to the JSON reader.
 * The finished data is handed out as const, so skeletons can keep pointers into it for as long as
 * they hold the shared pointer. The region queries walk the attachments of all skins.
 */
#include "platform/skeleton/SkeletonData.h"

#include <algorithm>
#include <map>

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/skeleton/SkeletonJson.h"

namespace vp {

namespace {
// Keyed by the file found, so tests that switch asset roots get the right data.
std::map<std::string, std::shared_ptr<const SkeletonData>>& Cache() {
  static std::map<std::string, std::shared_ptr<const SkeletonData>> cache;
  return cache;
}
}  // namespace

const RegionAttachment* Skin::Find(int slot, const std::string& name) const {
  // Out-of-range slots, including the -1 of a failed name lookup, simply find nothing.
  if (slot < 0 || slot >= static_cast<int>(attachments.size())) return nullptr;
  auto it = attachments[slot].find(name);
  return it == attachments[slot].end() ? nullptr : &it->second;
}

std::shared_ptr<const SkeletonData> SkeletonData::Parse(const std::string& text,
                                                        const std::string& fileName) {
  std::optional<Json> root = ParseJson(text, fileName);
  if (!root) return nullptr;
  return SkeletonJson::Read(*root, fileName);
}

std::shared_ptr<const SkeletonData> SkeletonData::Load(const std::string& name) {
  // A bare name such as "DemoWalker" becomes "Skeletons/DemoWalker"; a name with a slash is used
  // unchanged.
  std::string path = name.find('/') == std::string::npos ? "Skeletons/" + name : name;
  auto file = Resources::Find(path, {".json", ""});
  if (!file) {
    Log::Error("skeleton data not found: ", path);
    return nullptr;
  }
  std::string key = file->string();
  auto it = Cache().find(key);
  if (it != Cache().end()) return it->second;
  std::shared_ptr<const SkeletonData> data;
  if (std::optional<std::string> text = ReadFile(*file)) data = Parse(*text, key);
  // A null result is stored as well, so an unreadable or malformed file is not read again until
  // ClearCache.
  Cache()[key] = data;
  return data;
}

void SkeletonData::ClearCache() {
  // Skeletons already built keep their data through their own shared pointers; only later loads
  // read the files again.
  Cache().clear();
}

int SkeletonData::FindBoneIndex(const std::string& name) const {
  auto it = boneIndex_.find(name);
  return it == boneIndex_.end() ? -1 : it->second;
}

int SkeletonData::FindSlotIndex(const std::string& name) const {
  auto it = slotIndex_.find(name);
  return it == slotIndex_.end() ? -1 : it->second;
}

int SkeletonData::FindEventIndex(const std::string& name) const {
  for (size_t i = 0; i < events_.size(); ++i)
    if (events_[i].name == name) return static_cast<int>(i);
  return -1;
}

const BoneData* SkeletonData::FindBone(const std::string& name) const {
  int i = FindBoneIndex(name);
  return i < 0 ? nullptr : &bones_[i];
}

const SlotData* SkeletonData::FindSlot(const std::string& name) const {
  int i = FindSlotIndex(name);
  return i < 0 ? nullptr : &slots_[i];
}

const Skin* SkeletonData::FindSkin(const std::string& name) const {
  for (const Skin& s : skins_)
    if (s.name == name) return &s;
  return nullptr;
}

const Animation* SkeletonData::FindAnimation(const std::string& name) const {
  auto it = animIndex_.find(name);
  return it == animIndex_.end() ? nullptr : &animations_[it->second];
}

std::vector<std::string> SkeletonData::RegionNames() const {
  std::vector<std::string> out;
  for (const RegionAttachment* a : AllAttachments()) out.push_back(a->region);
  // std::unique removes only neighbouring repeats, so the names must be sorted first.
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

std::vector<std::string> SkeletonData::MissingRegions() const {
  std::vector<std::string> missing;
  std::map<std::string, std::optional<Json>> indexes;  // by atlas name; nullopt: unusable
  for (const RegionAttachment* a : AllAttachments()) {
    // The first attachment of an atlas inserts an empty entry and tries to load its index; later
    // ones reuse the entry, so a bad index is logged once per call.
    auto [it, added] = indexes.try_emplace(a->atlas);
    if (added) {
      std::string path = "Atlases/" + a->atlas;
      if (auto file = Resources::Find(path, {".json"})) {
        if (auto text = ReadFile(*file)) it->second = ParseJson(*text, file->string());
        // The root is tested first because indexing a JSON array by key throws. On an object, a
        // missing "regions" reads as null and fails the second test.
        if (it->second && !(it->second->is_object() && (*it->second)["regions"].is_object())) {
          Log::Error("atlas index ", file->string(), " has no \"regions\" object");
          it->second.reset();
        }
      } else {
        Log::Error("skeleton ", name_, ": atlas index not found: ", path);
      }
    }
    if (!it->second || !(*it->second)["regions"].contains(a->regionName)) missing.push_back(a->region);
  }
  std::sort(missing.begin(), missing.end());
  missing.erase(std::unique(missing.begin(), missing.end()), missing.end());
  return missing;
}

std::vector<const RegionAttachment*> SkeletonData::AllAttachments() const {
  // The pointers lead into skins_ and last as long as this object. Order within a slot is that of
  // an unordered_map, hence the sorting in the callers.
  std::vector<const RegionAttachment*> out;
  for (const Skin& s : skins_)
    for (const auto& slot : s.attachments)
      for (const auto& [name, a] : slot) out.push_back(&a);
  return out;
}

}  // namespace vp
