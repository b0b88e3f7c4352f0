/*
 * Turns a parsed JSON document into SkeletonData, checking it on the way so that playback can rely
 * on valid indexes and ordered keys. SkeletonJsonReader fills the object section by section, and
 * each section may refer only to what was read before it: bones, slots, skins, events, then
 * animations. The helpers at the top read single values and throw BadData through Fail on the
 * first fault. SkeletonJson::Read catches that, logs it and returns null, so half-filled data
 * never reaches a caller.
 */
#include "platform/skeleton/SkeletonJson.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/skeleton/SkeletonData.h"

namespace vp {

namespace {

struct BadData : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Joins the parts with +=, so numbers must go through std::to_string first; a bare int would be
// appended as a character.
template <class... A>
[[noreturn]] void Fail(const A&... parts) {
  std::string s;
  ((s += parts), ...);
  throw BadData(s);
}

// A missing key and an explicit null both give the default, while a value of the wrong type is an
// error. `where` is the path shown in the message.
float Num(const Json& j, const char* key, float def, const std::string& where) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return def;
  if (!it->is_number()) Fail(where, ": \"", key, "\" is not a number");
  float v = it->get<float>();
  // The check is made on the float, so a number too large for that type is rejected here instead
  // of spreading through the transforms.
  if (!std::isfinite(v)) Fail(where, ": \"", key, "\" is not finite");
  return v;
}

std::string Str(const Json& j, const char* key, const std::string& def, const std::string& where) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return def;
  if (!it->is_string()) Fail(where, ": \"", key, "\" is not a string");
  return it->get<std::string>();
}

// Returns null for an absent or null section, which callers treat as empty. The pointer leads into
// `j` and is valid only as long as that document is.
const Json* Section(const Json& j, const char* key, bool array, const std::string& where) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return nullptr;
  if (array ? !it->is_array() : !it->is_object())
    Fail(where, ": \"", key, "\" must be ", array ? "an array" : "an object");
  return &*it;
}

Color ParseColor(const std::string& hex, const std::string& where) {
  Color c;
  // The leading '#' is optional in the data and added here, so "ff0000ff" and "#ff0000ff" read
  // alike.
  std::string h = hex.empty() || hex[0] != '#' ? "#" + hex : hex;
  if (!Color::FromHex(h.c_str(), c)) Fail(where, ": bad colour \"", hex, "\"");
  return c;
}

// A key's curve shapes the stretch from that key to the next. Without one the stretch is linear.
Curve ParseCurve(const Json& key, const std::string& where) {
  auto it = key.find("curve");
  if (it == key.end() || it->is_null()) return Curve::Linear();
  if (it->is_string()) {
    if (*it == "stepped") return Curve::Stepped();
    if (*it == "linear") return Curve::Linear();
    Fail(where, ": unknown curve \"", it->get<std::string>(), "\"");
  }
  if (!it->is_array() || it->size() != 4) Fail(where, ": a bezier curve is [cx1, cy1, cx2, cy2]");
  float v[4];
  for (int i = 0; i < 4; ++i) {
    if (!(*it)[i].is_number()) Fail(where, ": curve values must be numbers");
    v[i] = (*it)[i].get<float>();
    if (!std::isfinite(v[i])) Fail(where, ": curve values must be finite");
  }
  // Time must keep running forward along the curve.
  if (v[0] < 0 || v[0] > 1 || v[2] < 0 || v[2] > 1) Fail(where, ": curve time controls must lie in [0, 1]");
  // Only the time controls are limited. The value controls v[1] and v[3] may leave [0, 1], which
  // lets an eased value overshoot its keys.
  return Curve::Bezier(v[0], v[1], v[2], v[3]);
}

// Reads "time" of every key, checking they are numbers, not negative and in order.
std::vector<float> ReadTimes(const Json& keys, const std::string& where, float& duration) {
  std::vector<float> times;
  times.reserve(keys.size());
  for (size_t i = 0; i < keys.size(); ++i) {
    if (!keys[i].is_object()) Fail(where, ": key ", std::to_string(i), " is not an object");
    // A key without a time counts as 0, so leaving it out is accepted only while no earlier key
    // lies above 0.
    float t = Num(keys[i], "time", 0, where);
    if (t < 0) Fail(where, ": negative key time");
    // Equal times are allowed; only a step backwards fails. Times 0, 0.5, 0.5 pass, and 0, 0.5,
    // 0.4 do not.
    if (!times.empty() && t < times.back()) Fail(where, ": keys out of time order");
    times.push_back(t);
    // The caller passes the same duration for each timeline, so it ends up as the latest key time
    // in the whole animation.
    duration = std::max(duration, t);
  }
  return times;
}

// Corners are worked out once at load, in the order scale, rotate about the centre, then move by
// (x, y). Drawing then needs only the bone's transform.
void ComputeCorners(RegionAttachment& a) {
  float hw = a.width * 0.5f * a.scaleX, hh = a.height * 0.5f * a.scaleY;
  float r = a.rotation * kDeg2Rad, cs = std::cos(r), sn = std::sin(r);
  const Vec2 local[4] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
  // Example: a 10 by 4 region at the origin turned 90 degrees has its first corner at local (-5,
  // -2), which becomes (2, -5).
  for (int k = 0; k < 4; ++k)
    a.corners[k] = {a.x + local[k].x * cs - local[k].y * sn, a.y + local[k].x * sn + local[k].y * cs};
}

}  // namespace

// Fills a SkeletonData; throws BadData naming the fault.
class SkeletonJsonReader {
 public:
  explicit SkeletonJsonReader(SkeletonData& d) : d_(d) {}

  void Read(const Json& root, const std::string& fileName) {
    d_.name_ = fileName;
    if (!root.is_object()) Fail("the root is not an object");
    // This section comes first because its atlas name is the fallback for attachments that name
    // none. Without the section, version stays 1 and the atlas stays empty.
    if (const Json* sk = Section(root, "skeleton", false, "skeleton")) {
      auto v = sk->find("version");
      if (v != sk->end() && !v->is_null()) {
        if (!v->is_number_integer()) Fail("skeleton: \"version\" must be an integer");
        d_.version_ = v->get<int>();
        if (d_.version_ != 1) Fail("skeleton: unsupported version ", std::to_string(d_.version_));
      }
      d_.atlas_ = Str(*sk, "atlas", "", "skeleton");
    }
    const Json* bones = Section(root, "bones", true, "skeleton");
    // At least one bone is required, so a loaded skeleton has a root.
    if (!bones || bones->empty()) Fail("no bones");
    for (const Json& b : *bones) ReadBone(b);
    if (const Json* slots = Section(root, "slots", true, "skeleton"))
      for (const Json& s : *slots) ReadSlot(s);
    // Called even when the file has no skins, because it also creates the default skin. Slots must
    // be complete by now, since each skin is sized by their number.
    ReadSkins(root);
    for (SlotData& s : d_.slots_) {
      if (s.attachment.empty()) continue;
      bool found = false;
      // Any skin will do: a slot may start with an attachment that only some skins provide.
      for (const Skin& skin : d_.skins_) found = found || skin.Find(s.index, s.attachment);
      if (!found) Fail("slot ", s.name, ": no skin has its attachment \"", s.attachment, "\"");
    }
    if (const Json* events = Section(root, "events", false, "skeleton"))
      for (auto it = events->begin(); it != events->end(); ++it) ReadEventData(it.key(), it.value());
    if (const Json* anims = Section(root, "animations", false, "skeleton"))
      for (auto it = anims->begin(); it != anims->end(); ++it) ReadAnimation(it.key(), it.value());
  }

 private:
  void ReadBone(const Json& j) {
    if (!j.is_object()) Fail("bones: an entry is not an object");
    BoneData b;
    b.name = Str(j, "name", "", "bone");
    if (b.name.empty()) Fail("bones: a bone has no name");
    std::string where = "bone " + b.name;
    // The new bone is not in the index yet, so a hit here means an earlier bone has the same name.
    if (d_.FindBoneIndex(b.name) >= 0) Fail(where, ": duplicate name");
    std::string parent = Str(j, "parent", "", where);
    if (!parent.empty()) {
      // Looking only among bones already read enforces parent before child, which lets
      // Skeleton::UpdateWorldTransform work in a single pass. It also rules out cycles and a bone
      // being its own parent.
      b.parent = d_.FindBoneIndex(parent);
      if (b.parent < 0) Fail(where, ": parent \"", parent, "\" is not a bone listed before it");
    }
    b.x = Num(j, "x", 0, where);
    b.y = Num(j, "y", 0, where);
    b.rotation = Num(j, "rotation", 0, where);
    b.scaleX = Num(j, "scaleX", 1, where);
    b.scaleY = Num(j, "scaleY", 1, where);
    b.length = Num(j, "length", 0, where);
    b.index = static_cast<int>(d_.bones_.size());
    // The name is indexed before the move below, which may leave b.name empty.
    d_.boneIndex_[b.name] = b.index;
    d_.bones_.push_back(std::move(b));
  }

  void ReadSlot(const Json& j) {
    if (!j.is_object()) Fail("slots: an entry is not an object");
    SlotData s;
    s.name = Str(j, "name", "", "slot");
    if (s.name.empty()) Fail("slots: a slot has no name");
    std::string where = "slot " + s.name;
    if (d_.FindSlotIndex(s.name) >= 0) Fail(where, ": duplicate name");
    std::string bone = Str(j, "bone", "", where);
    s.bone = d_.FindBoneIndex(bone);
    // A slot without a "bone" entry ends here too, since bone names are never empty.
    if (s.bone < 0) Fail(where, ": unknown bone \"", bone, "\"");
    s.attachment = Str(j, "attachment", "", where);
    s.color = ParseColor(Str(j, "color", "ffffffff", where), where);
    // The index is the slot's position in the file, which is also its place in the draw order.
    s.index = static_cast<int>(d_.slots_.size());
    d_.slotIndex_[s.name] = s.index;
    d_.slots_.push_back(std::move(s));
  }

  void ReadSkins(const Json& root) {
    Skin def;
    def.name = "default";
    def.attachments.resize(d_.slots_.size());
    // The default skin goes in first, where defaultSkin() expects it, whatever order the file
    // uses. A "default" entry in the file is merged into it by ReadSkin.
    d_.skins_.push_back(std::move(def));
    auto it = root.find("skins");
    if (it == root.end() || it->is_null()) return;
    if (it->is_object()) {
      for (auto s = it->begin(); s != it->end(); ++s) ReadSkin(s.key(), s.value());
    } else if (it->is_array()) {  // the newer layout: [{"name": ..., "attachments": {...}}]
      for (const Json& s : *it) {
        if (!s.is_object()) Fail("skins: an entry is not an object");
        const Json* att = Section(s, "attachments", false, "skin");
        // A skin without attachments is still registered, so it can be selected by name.
        ReadSkin(Str(s, "name", "", "skin"), att ? *att : Json::object());
      }
    } else {
      Fail("\"skins\" must be an object or an array");
    }
  }

  void ReadSkin(const std::string& name, const Json& j) {
    if (name.empty()) Fail("skins: a skin has no name");
    std::string where = "skin " + name;
    if (!j.is_object()) Fail(where, ": not an object");
    Skin* skin = nullptr;
    // A name seen before adds to the existing skin; this is how the file's "default" reaches the
    // skin made in ReadSkins.
    for (Skin& s : d_.skins_)
      if (s.name == name) skin = &s;
    if (!skin) {
      Skin s;
      s.name = name;
      s.attachments.resize(d_.slots_.size());
      d_.skins_.push_back(std::move(s));
      // The pointer is taken after push_back, which may move the vector's elements, and no skin is
      // added while it is in use.
      skin = &d_.skins_.back();
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
      int slot = d_.FindSlotIndex(it.key());
      if (slot < 0) Fail(where, ": unknown slot \"", it.key(), "\"");
      if (!it->is_object()) Fail(where, ", slot ", it.key(), ": not an object");
      for (auto a = it->begin(); a != it->end(); ++a) {
        RegionAttachment att = ReadAttachment(a.key(), a.value(), where + ", slot " + it.key());
        // std::move is only a cast here, so att.name is still intact when it serves as the key. A
        // repeated name replaces the earlier attachment.
        skin->attachments[slot][att.name] = std::move(att);
      }
    }
  }

  RegionAttachment ReadAttachment(const std::string& name, const Json& j, const std::string& owner) {
    std::string where = owner + ", attachment " + name;
    if (!j.is_object()) Fail(where, ": not an object");
    std::string type = Str(j, "type", "region", where);
    if (type != "region") Fail(where, ": unsupported attachment type \"", type, "\"");
    RegionAttachment a;
    a.name = name;
    // "region" wins over "path", and the attachment's own name is the last resort. All are
    // evaluated, so a "path" of the wrong type fails even when "region" is given.
    std::string region = Str(j, "region", Str(j, "path", name, where), where);
    // The first slash splits the name: "walker/arm" gives atlas "walker" and region "arm", and
    // "a/b/c" gives "a" and "b/c". Without a slash the skeleton's own atlas is used.
    size_t slash = region.find('/');
    if (slash == std::string::npos) {
      if (d_.atlas_.empty()) Fail(where, ": region \"", region, "\" names no atlas");
      a.atlas = d_.atlas_;
      a.regionName = region;
    } else {
      a.atlas = region.substr(0, slash);
      a.regionName = region.substr(slash + 1);
    }
    // Catches names such as "/arm" or "walker/", where one side of the slash is empty.
    if (a.atlas.empty() || a.regionName.empty()) Fail(where, ": bad region \"", region, "\"");
    a.region = a.atlas + "/" + a.regionName;
    a.x = Num(j, "x", 0, where);
    a.y = Num(j, "y", 0, where);
    a.rotation = Num(j, "rotation", 0, where);
    a.width = Num(j, "width", 1, where);
    a.height = Num(j, "height", 1, where);
    a.scaleX = Num(j, "scaleX", 1, where);
    a.scaleY = Num(j, "scaleY", 1, where);
    // Must follow the fields above, from which the corners are computed.
    ComputeCorners(a);
    return a;
  }

  void ReadEventData(const std::string& name, const Json& j) {
    std::string where = "event " + name;
    if (!j.is_object()) Fail(where, ": not an object");
    auto i = j.find("int");
    // Stricter than Num: a value written as 2.0 is a floating-point number to the JSON library and
    // is refused.
    if (i != j.end() && !i->is_null() && !i->is_number_integer()) Fail(where, ": \"int\" is not an integer");
    EventData e;
    e.name = name;
    e.intValue = i != j.end() && !i->is_null() ? i->get<int>() : 0;
    e.floatValue = Num(j, "float", 0, where);
    e.stringValue = Str(j, "string", "", where);
    d_.events_.push_back(std::move(e));
  }

  void ReadAnimation(const std::string& name, const Json& j) {
    std::string where = "animation " + name;
    if (!j.is_object()) Fail(where, ": not an object");
    Animation anim;
    anim.name = name;
    // Unknown sections are refused up front, so content that cannot be played is reported at load
    // instead of being dropped.
    for (auto it = j.begin(); it != j.end(); ++it)
      if (it.key() != "bones" && it.key() != "slots" && it.key() != "events")
        Fail(where, ": unsupported section \"", it.key(), "\"");
    if (const Json* bones = Section(j, "bones", false, where))
      for (auto b = bones->begin(); b != bones->end(); ++b)
        ReadBoneTimelines(anim, b.key(), b.value(), where);
    if (const Json* slots = Section(j, "slots", false, where))
      for (auto s = slots->begin(); s != slots->end(); ++s)
        ReadSlotTimelines(anim, s.key(), s.value(), where);
    if (const Json* events = Section(j, "events", true, where)) ReadEvents(anim, *events, where);
    // The position is recorded before push_back and so equals the index the animation is about to
    // get.
    d_.animIndex_[anim.name] = static_cast<int>(d_.animations_.size());
    d_.animations_.push_back(std::move(anim));
  }

  void ReadBoneTimelines(Animation& anim, const std::string& bone, const Json& j, const std::string& owner) {
    std::string where = owner + ", bone " + bone;
    int index = d_.FindBoneIndex(bone);
    if (index < 0) Fail(where, ": unknown bone");
    if (!j.is_object()) Fail(where, ": not an object");
    for (auto it = j.begin(); it != j.end(); ++it) {
      BoneTimeline tl;
      tl.bone = index;
      std::string w = where + ", " + it.key();
      if (it.key() == "rotate")
        tl.kind = BoneTimeline::Kind::Rotate;
      else if (it.key() == "translate")
        tl.kind = BoneTimeline::Kind::Translate;
      else if (it.key() == "scale")
        tl.kind = BoneTimeline::Kind::Scale;
      else
        Fail(w, ": unsupported timeline");
      if (!it->is_array()) Fail(w, ": keys must be an array");
      // Empty timelines are dropped, so each stored timeline has at least one key.
      if (it->empty()) continue;
      tl.times = ReadTimes(*it, w, anim.duration);
      // A missing axis leaves the pose alone: 1 for scale, 0 for translation. A scale key with
      // only "x": 2 reads as (2, 1).
      float def = tl.kind == BoneTimeline::Kind::Scale ? 1.0f : 0.0f;
      for (const Json& k : *it) {
        // Rotation uses just the first component. The angle may be stored under "angle" or
        // "value", with "angle" preferred.
        if (tl.kind == BoneTimeline::Kind::Rotate)
          tl.values.push_back({Num(k, "angle", Num(k, "value", 0, w), w), 0});
        else
          tl.values.push_back({Num(k, "x", def, w), Num(k, "y", def, w)});
        // One value and one curve are added per key, keeping both lists parallel to tl.times.
        tl.curves.push_back(ParseCurve(k, w));
      }
      anim.boneTimelines.push_back(std::move(tl));
    }
  }

  void ReadSlotTimelines(Animation& anim, const std::string& slot, const Json& j, const std::string& owner) {
    std::string where = owner + ", slot " + slot;
    int index = d_.FindSlotIndex(slot);
    if (index < 0) Fail(where, ": unknown slot");
    if (!j.is_object()) Fail(where, ": not an object");
    for (auto it = j.begin(); it != j.end(); ++it) {
      std::string w = where + ", " + it.key();
      if (!it->is_array()) Fail(w, ": keys must be an array");
      if (it.key() == "attachment") {
        if (it->empty()) continue;
        AttachmentTimeline tl;
        tl.slot = index;
        tl.times = ReadTimes(*it, w, anim.duration);
        for (const Json& k : *it) {
          std::string n = Str(k, "name", "", w);
          // An empty name is valid and means the key clears the slot, so only real names are
          // checked against the skins.
          if (!n.empty()) {
            bool found = false;
            for (const Skin& s : d_.skins_) found = found || s.Find(index, n);
            if (!found) Fail(w, ": no skin has attachment \"", n, "\"");
          }
          tl.names.push_back(std::move(n));
        }
        anim.attachmentTimelines.push_back(std::move(tl));
      } else if (it.key() == "color") {
        if (it->empty()) continue;
        ColorTimeline tl;
        tl.slot = index;
        tl.times = ReadTimes(*it, w, anim.duration);
        for (const Json& k : *it) {
          // A key without a colour means opaque white, the same default as a slot's.
          tl.colors.push_back(ParseColor(Str(k, "color", "ffffffff", w), w));
          tl.curves.push_back(ParseCurve(k, w));
        }
        anim.colorTimelines.push_back(std::move(tl));
      } else {
        Fail(w, ": unsupported timeline");
      }
    }
  }

  void ReadEvents(Animation& anim, const Json& keys, const std::string& owner) {
    std::string where = owner + ", events";
    // The returned times are not needed; the call checks the keys and extends the duration. An
    // event at 2 s makes an animation whose last pose key is at 1.5 s last 2 s.
    ReadTimes(keys, where, anim.duration);
    for (const Json& k : keys) {
      std::string name = Str(k, "name", "", where);
      // Event definitions are read before animations, so a failed lookup means the event is not
      // declared in the file.
      int e = d_.FindEventIndex(name);
      if (e < 0) Fail(where, ": unknown event \"", name, "\"");
      const EventData& data = d_.events_[e];
      Event ev;
      ev.name = data.name;
      ev.time = Num(k, "time", 0, where);
      auto i = k.find("int");
      if (i != k.end() && !i->is_null() && !i->is_number_integer())
        Fail(where, ": \"int\" is not an integer");
      // The key's own values override those of the definition. With a definition of 3, a key
      // without "int", or with null, fires 3, and a key with 0 fires 0.
      ev.intValue = i != k.end() && !i->is_null() ? i->get<int>() : data.intValue;
      ev.floatValue = Num(k, "float", data.floatValue, where);
      ev.stringValue = Str(k, "string", data.stringValue, where);
      anim.events.push_back(std::move(ev));
    }
  }

  SkeletonData& d_;
};

std::shared_ptr<SkeletonData> SkeletonJson::Read(const Json& root, const std::string& fileName) {
  auto data = std::make_shared<SkeletonData>();
  try {
    // The reader only borrows *data through a reference and is gone after this statement. If it
    // throws, the partly filled object is released with the shared pointer.
    SkeletonJsonReader(*data).Read(root, fileName);
  } catch (const std::exception& e) {  // BadData, or a value nlohmann cannot convert
    Log::Error("bad skeleton data in ", fileName, ": ", e.what());
    return nullptr;
  }
  return data;
}

}  // namespace vp
