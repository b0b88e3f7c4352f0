/*
 * Plays one clip at a time by writing sampled track values into objects. Play picks the clip by
 * name, resolves the target of each track once and applies the first frame; after that Update
 * feeds scaled time to Advance, which loops or ends the clip through Sample and Finish. All of
 * these share the clip index, the clock and the target list, so the targets must be rebuilt
 * whenever the index changes. The clip list is public and can change between calls, which is why
 * the index is checked again before use.
 */
#include "platform/tween/ClipAnimator.h"

#include <cmath>

#include "platform/core/Colorable.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace vp {
namespace {
// current() returns a reference, so the case with no clip needs a string that outlives the call.
const std::string kNone;
}

void ClipAnimator::Serialize(Fields& f) {
  f("clips", clips)("defaultClip", defaultClip)("unscaledTime", unscaledTime)("speed", speed);
}

void ClipAnimator::Awake() {
  std::vector<std::string> errors;
  for (auto& c : clips) c.Prepare(errors);
  for (auto& e : errors) Log::Error("ClipAnimator on \"", name(), "\": ", e);
  prepared_ = true;
}

void ClipAnimator::OnEnable() {
  if (!defaultClip.empty()) Play(defaultClip);
}

void ClipAnimator::OnDisable() {
  playing_ = false;
  done_ = nullptr;
}

const std::string& ClipAnimator::current() const {
  return index_ >= 0 && index_ < static_cast<int>(clips.size()) ? clips[index_].name : kNone;
}

const AnimationClip* ClipAnimator::FindClip(const std::string& clipName) const {
  for (auto& c : clips)
    if (c.name == clipName) return &c;
  return nullptr;
}

bool ClipAnimator::Play(const std::string& clipName, std::function<void()> onComplete) {
  if (!prepared_) {
    // Clips added from code after Awake (or before it) still get ordered and checked.
    std::vector<std::string> errors;
    for (auto& c : clips) c.Prepare(errors);
    for (auto& e : errors) Log::Error("ClipAnimator on \"", name(), "\": ", e);
    prepared_ = true;
  }
  int found = -1;
  for (size_t i = 0; i < clips.size(); ++i)
    if (clips[i].name == clipName) {
      found = static_cast<int>(i);
      break;
    }
  if (found < 0) {
    Log::Error("ClipAnimator on \"", name(), "\": no clip \"", clipName, "\"");
    return false;
  }
  index_ = found;
  time_ = 0;
  playing_ = true;
  // Replaces the callback of a clip that was still playing; the old one is dropped without being
  // called.
  done_ = std::move(onComplete);
  targets_.clear();
  for (auto& tr : clips[found].tracks) {
    GameObject* go = nullptr;
    if (tr.path.empty()) {
      go = gameObject();
    } else if (Transform* t = transform().Find(tr.path)) {
      go = t->gameObject();
    } else {
      Log::Error("ClipAnimator on \"", name(), "\": clip \"", clipName, "\" has no child \"", tr.path, "\"");
    }
    // Stored even when null, so that targets_[i] keeps belonging to tracks[i].
    targets_.emplace_back(go);
  }
  Sample(0);
  return true;
}

bool ClipAnimator::SetTrigger(const std::string& trigger) {
  for (auto& c : clips)
    if (c.trigger == trigger) return Play(c.name);
  return Play(trigger);
}

void ClipAnimator::Stop() {
  playing_ = false;
  done_ = nullptr;
}

void ClipAnimator::Sample(float t) {
  if (index_ < 0 || index_ >= static_cast<int>(clips.size())) return;
  const AnimationClip& clip = clips[index_];
  for (size_t i = 0; i < clip.tracks.size() && i < targets_.size(); ++i) {
    const ClipTrack& tr = clip.tracks[i];
    GameObject* go = targets_[i].Get();
    // A track with no target or no keys is skipped while the other tracks still apply.
    if (!go || tr.keys.empty()) continue;
    ClipValue v = tr.Sample(t);
    Transform& x = go->transform();
    switch (tr.kind()) {
      case ClipProperty::Position:
        x.SetPosition({v.v[0], v.v[1]});
        break;
      case ClipProperty::LocalPosition:
        x.SetLocalPosition({v.v[0], v.v[1]});
        break;
      case ClipProperty::Scale:
        x.SetLocalScale({v.v[0], v.v[1]});
        break;
      case ClipProperty::Rotation:
        x.SetLocalRotation(v.v[0]);
        break;
      case ClipProperty::Color:
        for (Colorable* c : go->GetComponents<Colorable>()) c->SetColor({v.v[0], v.v[1], v.v[2], v.v[3]});
        break;
      case ClipProperty::Alpha:
        for (Colorable* c : go->GetComponents<Colorable>()) {
          // Reads back each component's own colour, so only alpha changes and differing tints
          // survive.
          Color col = c->GetColor();
          col.a = v.v[0];
          c->SetColor(col);
        }
        break;
      case ClipProperty::Active:
        go->SetActive(v.v[0] >= 0.5f);
        break;
      case ClipProperty::Custom:
        if (const ClipPropertyHandler* h = FindClipProperty(tr.property))
          if (h->apply) h->apply(*go, v);
        break;
      case ClipProperty::Unknown:
        break;
    }
  }
}

void ClipAnimator::Update() {
  if (!playing_) return;
  Advance((unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * speed);
}

void ClipAnimator::Advance(float dt) {
  if (index_ < 0 || index_ >= static_cast<int>(clips.size())) {
    playing_ = false;
    return;
  }
  const AnimationClip& clip = clips[index_];
  float len = clip.Length();
  time_ += dt;
  if (clip.loop) {
    // Carries the overshoot into the next round: with length 0.6, a time of 0.7 becomes 0.1. The
    // length check avoids a remainder by zero, which would give NaN.
    if (len > 0) time_ = std::fmod(time_, len);
    Sample(time_);
    return;
  }
  if (time_ < len) {
    Sample(time_);
    return;
  }
  time_ = len;
  // The last keys may switch this object off (OnDisable drops the callback), so take it first.
  auto done = std::move(done_);
  // A moved-from std::function has an unspecified value, so it is cleared explicitly.
  done_ = nullptr;
  Sample(len);
  Finish(std::move(done));
}

void ClipAnimator::Finish(std::function<void()> done) {
  // Cleared before the callbacks, so that a callback which calls Play leaves the new clip playing.
  playing_ = false;
  // Copied because the done callback may start another clip, and onClipComplete must still get the
  // name of the one that ended.
  std::string finished = current();
  if (done) done();
  if (onClipComplete) onClipComplete(finished);
}

}  // namespace vp
