/*
 * Plays stomp effects and sound on skeleton events, and shakes the camera when the object comes
 * into view. Trigger contacts choose between the earth and water states, which set the effect
 * pair, the mask and the depth of the body. Skeleton events then go through CreateEffect, which
 * uses whichever pair is current.
 */
#include "world/ambient/Elephants.h"

#include <cmath>

#include "core/Modules.h"
#include "platform/audio/Audio.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/tween/TransformTweens.h"
#include "play/PagePlay.h"
#include "run/PlayerController.h"

void Elephants::Serialize(vp::Fields& f) {
  f("skeletonAnimation", skeletonAnimation)("ef_EarthTop", ef_EarthTop)("ef_EarthBot", ef_EarthBot)(
      "ef_WaterTop", ef_WaterTop)("ef_WaterBot", ef_WaterBot)("audio", audio)("mask", mask);
}

void Elephants::Start() {
  // Fills top_ and bot_ before the event callback is attached, so the first stomp already has its
  // effects.
  EffectEarth();
  vp::SkeletonAnimation* ske = skeletonAnimation.Get();
  if (ske && ske->state())
    ske->state()->event = [this](const vp::TrackEntry&, const vp::Event& e) { OnAnimationEvent(e.name); };
}

void Elephants::EffectEarth() {
  if (vp::GameObject* m = mask.Get()) m->SetActive(false);
  top_ = ef_EarthTop;
  bot_ = ef_EarthBot;
  inWater_ = false;
  vp::DOLocalMoveY(transform(), -0.8f, 0.5f);
}

// Sinks to local y -1.2, deeper than the -0.8 on earth, and turns the mask on.
void Elephants::EffectWater() {
  if (vp::GameObject* m = mask.Get()) m->SetActive(true);
  top_ = ef_WaterTop;
  bot_ = ef_WaterBot;
  inWater_ = true;
  vp::DOLocalMoveY(transform(), -1.2f, 0.5f);
}

void Elephants::OnGroundContact(vp::Collider2D& other) {
  vp::GameObject* go = other.gameObject();
  if (!go) return;
  // Only on a change, so a lasting contact does not restart the sink tween every step.
  if (go->CompareTag("Water") && !inWater_)
    EffectWater();
  else if (go->CompareTag("Ground") && inWater_)
    EffectEarth();
}

void Elephants::OnTriggerEnter2D(vp::Collider2D& other) {
  OnGroundContact(other);
}
void Elephants::OnTriggerStay2D(vp::Collider2D& other) {
  OnGroundContact(other);
}

void Elephants::OnAnimationEvent(const std::string& name) {
  if (name == "smoke_bot")
    CreateEffect(1);
  else if (name == "smoke_top")
    CreateEffect(0);
}

// Measures from the parent's x when there is one. Without a player the result is infinite, so
// CreateEffect's range check fails and nothing plays.
float Elephants::Distance() const {
  PlayerController* p = PlayerController::Instance;
  if (!p) return INFINITY;
  const vp::Transform* parent = transform().parent();
  float x = parent ? parent->position().x : transform().position().x;
  return std::fabs(p->transform().position().x - x);
}

// The clip is placed at the main camera, or at this object if there is none. With sound off it
// still starts, but at volume 0.
void Elephants::PlayAudio() const {
  if (audio.empty()) return;
  vp::Vec2 at = transform().position();
  if (vp::Camera* cam = vp::Camera::main()) at = cam->transform().position();
  vp::Audio::PlayClipAtPoint(vp::Audio::LoadClip(audio), at, Modules::soundSetting == 1 ? 1.0f : 0.0f);
}

void Elephants::CreateEffect(int vl) {
  if (Distance() > 3) return;
  // Comes before the effect lookup, so a stomp is heard even when no effect is set.
  PlayAudio();
  vp::GameObject* effect = (vl == 1 ? bot_ : top_).Get();
  if (!effect) return;
  // The scene effect serves as a template: the copy takes its world position and rotation and is
  // then destroyed on a delay of 1.
  vp::GameObject* copy =
      vp::Instantiate(effect, effect->transform().position(), effect->transform().rotation());
  if (!copy) return;
  copy->SetActive(true);
  vp::Engine::Get().Destroy(copy, 1);
}

void Elephants::OnBecameVisible() {
  if (!PagePlay::Instance || !PagePlay::Instance->canCreateObjectrandom) return;
  // shaken_ lets the first appearance through. With time still 0, a first appearance at clock 3
  // would otherwise count as only 3 seconds after a shake and be refused.
  if (shaken_ && vp::Time::time() - time < kShakeInterval) return;
  shaken_ = true;
  time = vp::Time::time();
  PlayAudio();
  if (vp::Camera* cam = vp::Camera::main()) vp::DOShakeRotation(cam->transform(), 0.5f, 30, 20, 10, true);
}
