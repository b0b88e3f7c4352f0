/*
 * Plays the background music of a level and swaps it for the ride music and back. Awake hooks
 * ChangeSound to the player's onChangeSound; a change of state fades the one shared source out,
 * waits for that in a routine, then loads the other clip and fades it in. The menu music is faded
 * out from Start until OnDestroy.
 */
#include "menus/SoundsInGame.h"

#include "core/Modules.h"
#include "menus/SoundController.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Trace.h"
#include "platform/tween/ClipAnimator.h"
#include "platform/tween/RoutineSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "run/PlayerController.h"

namespace {
constexpr float kFade = 0.5f;
}

void SoundsInGame::Serialize(vp::Fields& f) {
  f("backClips", backClips)("backSpecialClip", backSpecialClip)("volFX", volFX);
}

void SoundsInGame::Awake() {
  Instance = this;
  PlayerController::onChangeSound = [](bool ride) {
    if (SoundsInGame::Instance) SoundsInGame::Instance->ChangeSound(ride);
  };
}

void SoundsInGame::Start() {
  vp::GameObject* go = vp::Engine::Get().CreateGameObject("BackFX", &transform());
  auto* source = go->AddComponent<vp::AudioSource>();
  source->playOnAwake = false;
  source->loop = true;
  source->volume = 0;
  sourceBack = source;
  ChangeSound(false);
  // The menu music steps aside for the level's.
  if (SoundController::Instance) SoundController::Instance->ChangeMusic(false);
}

void SoundsInGame::OnDestroy() {
  // An instance that has been replaced must not remove its successor's hook or bring the menu
  // music back.
  if (Instance != this) return;
  Instance = nullptr;
  PlayerController::onChangeSound = nullptr;
  if (SoundController::Instance) SoundController::Instance->ChangeMusic(true);
}

std::string SoundsInGame::LevelClip() const {
  auto entry = [this](size_t i) -> std::string {
    if (i < backClips.size() && !backClips[i].empty()) return backClips[i];
    // A short list still gives music: the first entry stands in for a missing one.
    vp::Log::Error("SoundsInGame: no level music in backClips[", i, "]");
    return backClips.empty() ? std::string() : backClips.front();
  };
  // Levels 5 and 10 take entry 3; level 7 takes entry 0 or 1 with even chances.
  if (Modules::levelRun % 5 == 0) return entry(3);
  return entry(vp::Random::value() < 0.5f ? 0 : 1);
}

void SoundsInGame::ChangeSound(bool special) {
  // A repeated call for the same state would otherwise restart the music.
  if (special == isSpecial) return;
  isSpecial = special;
  vp::AudioSource* source = sourceBack.Get();
  if (!source) return;
  source->FadeTo(0, kFade);
  // A switch still waiting is dropped, so a ride that ends within the half second of the fade
  // leaves only the latest routine to choose a clip.
  switch_.Stop();
  switch_ = vp::StartRoutine(this, [this]() -> vp::Routine {
    co_await vp::WaitForSeconds(kFade);
    vp::AudioSource* s = sourceBack.Get();
    if (!s) co_return;
    std::string clip = isSpecial ? backSpecialClip : LevelClip();
    if (clip.empty()) {
      vp::Log::Error("SoundsInGame: no ", isSpecial ? "ride" : "level", " music set");
      s->Stop();
      playing_.clear();
      co_return;
    }
    s->clip = vp::Audio::LoadClip(clip);
    s->loop = true;
    s->volume = 0;
    s->Play();
    s->FadeTo(static_cast<float>(Modules::musicSetting), kFade);
    playing_ = clip;
    vp::Trace::Event("music", {{"clip", clip}, {"ride", isSpecial}});
  });
}

void SoundsInGame::SoundChangeSpinShow() {
  // Lowers the music only if it is audible; a volume of 0 must stay 0, or muted music would come
  // back at 0.3.
  if (vp::AudioSource* s = sourceBack.Get())
    if (s->volume != 0) s->volume = 0.3f;
}
