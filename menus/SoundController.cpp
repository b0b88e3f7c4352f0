/*
 * Keeps two audio sources on an object that survives scene changes: the music source found on it
 * and a click source added in Start. PlayFX reaches the click through Instance, while PlayOneShot
 * loads its own clip and needs no instance. The settings act as volumes, so a muted sound still
 * plays, at volume 0.
 */
#include "menus/SoundController.h"

#include "core/Modules.h"
#include "menus/SoundsInGame.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Trace.h"
#include "platform/render/Camera.h"
#include "platform/tween/ClipAnimator.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"

namespace {
constexpr float kMusicFade = 0.5f;
}

void SoundController::Serialize(vp::Fields& f) {
  f("audioClips", audioClips)("isEnable", isEnable);
}

void SoundController::Awake() {
  Instance = this;
  vp::Engine::Get().DontDestroyOnLoad(gameObject());
  // The callback captures nothing, so it doesn't depend on this object. Once the controller is
  // gone, PlayFX finds no Instance and returns.
  vp::UISystem::SetSoundPlayer([](const std::string& name) {
    if (name == "click") {
      PlayFX(name);
      return;
    }
    // Other UI sounds follow the same switch.
    if (Modules::soundSetting == 0) return;
    if (auto clip = vp::Audio::LoadClip("Sounds/" + name)) vp::Audio::PlayFlat(clip);
  });
}

void SoundController::Start() {
  audioSource = GetComponent<vp::AudioSource>();
  UpdateSetting();
  auto* click = gameObject()->AddComponent<vp::AudioSource>();
  click->playOnAwake = false;
  click->loop = false;
  if (!audioClips.empty()) click->clip = vp::Audio::LoadClip(audioClips[0]);
  if (!click->clip) vp::Log::Error("SoundController: no click sound in audioClips[0]");
  clickSource = click;
}

void SoundController::OnDestroy() {
  // Awake lets the newest controller take Instance, so an older one must not clear it on its way
  // out.
  if (Instance == this) Instance = nullptr;
}

void SoundController::PlayFX(const std::string& type) {
  if (type != "click") return;
  SoundController* self = Instance;
  if (!self) return;
  vp::AudioSource* s = self->clickSource.Get();
  if (!s) return;
  // Read anew for each click, so a changed setting counts at once. Stop then makes quick clicks
  // start the sound from the beginning.
  s->volume = static_cast<float>(Modules::soundSetting);
  s->Stop();
  s->Play();
  self->lastClickVolume = s->volume;
  ++self->clicksPlayed;
  if (vp::Trace::enabled()) vp::Trace::Event("sound", {{"name", type}, {"volume", s->volume}});
}

void SoundController::PlayOneShot(const std::string& clip) {
  if (clip.empty()) return;
  // "banana" becomes "Sounds/banana", while "Sounds/spin_tick" has a slash and is used as it
  // stands.
  const std::string path = clip.find('/') == std::string::npos ? "Sounds/" + clip : clip;
  const float volume = Modules::soundSetting == 1 ? 1.0f : 0.0f;
  // Traced before loading, so muted and missing clips are recorded too.
  if (vp::Trace::enabled()) vp::Trace::Event("sound", {{"name", clip}, {"volume", volume}});
  auto c = vp::Audio::LoadClip(path);
  if (!c) return;
  vp::Vec2 at{};
  if (vp::Camera* cam = vp::Camera::main()) at = cam->transform().position();
  vp::Audio::PlayClipAtPoint(c, at, volume);
}

void SoundController::UpdateSetting() {
  if (vp::AudioSource* s = audioSource.Get()) {
    // While isEnable is false the menu music has been faded out for a level, and a settings change
    // must not bring it back.
    if (isEnable) s->volume = static_cast<float>(Modules::musicSetting);
    if (!s->isPlaying()) s->Play();
  }
  if (SoundsInGame::Instance)
    if (vp::AudioSource* back = SoundsInGame::Instance->sourceBack.Get())
      back->volume = static_cast<float>(Modules::musicSetting);
}

void SoundController::ChangeMusic(bool enable) {
  vp::AudioSource* s = audioSource.Get();
  if (!s) return;
  // The music fades to 0 but isn't stopped.
  s->FadeTo(enable ? static_cast<float>(Modules::musicSetting) : 0.0f, kMusicFade);
  isEnable = enable;
}
