/*
 * Tracks each playing sound as a voice timed by the engine's real-time clock and, when a device is
 * open, mirrors the voices on SDL_mixer channels. Start adds a voice, BeginFrame advances fades
 * and times and drops finished voices, and LateUpdate passes pause changes and volumes to the
 * mixer. Without a device the voices still run and end on time, just with no channel. Volumes are
 * computed for the whole mix, so one sound starting or stopping can change the channel volume of
 * the others.
 */
#include "platform/audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Transform.h"

namespace vp {
namespace {
constexpr int kChannels = 32;
// 1 MiB of file size, not of decoded samples.
constexpr uintmax_t kDecodeAtLoadBytes = 1 << 20;
}  // namespace

AudioSystem::AudioSystem() {
  if (Engine::Exists() && !Engine::Get().config().headless) OpenDevice();
}

AudioSystem::~AudioSystem() {
  CloseDevice();
}

bool AudioSystem::OpenDevice() {
  if (deviceOpen_) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Error("audio: no audio subsystem (", SDL_GetError(), "); the game plays silently");
    return false;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::Error("audio: no sound device (", Mix_GetError(), "); the game plays silently");
    // Undoes the steps that succeeded, so a later OpenDevice can start over.
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(kChannels);
  channelBusy_.assign(kChannels, false);
  deviceOpen_ = true;
  return true;
}

void AudioSystem::CloseDevice() {
  if (!deviceOpen_) return;
  Mix_HaltChannel(-1);
  // The voices stay in the list and go on by the clock, with no channel left to touch.
  for (Voice& v : voices_) v.channel = -1;
  channelBusy_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  deviceOpen_ = false;
}

AudioClipPtr AudioSystem::Load(const std::string& path) {
  if (path.empty()) return nullptr;
  if (auto it = cache_.find(path); it != cache_.end()) return it->second;
  AudioClipPtr clip;
  if (auto file = Resources::Find(path, {".wav", ".ogg", ""})) {
    clip = AudioClip::FromFile(path, *file);
    // Effects decode now so their first play does not wait; long music decodes when first played.
    std::error_code ec;
    // If the size cannot be read, file_size returns the largest value, so the clip is left to
    // decode on first play.
    if (clip && deviceOpen_ && std::filesystem::file_size(*file, ec) < kDecodeAtLoadBytes) clip->Decode();
  } else {
    Log::Error("audio: clip \"", path, "\" not found under the asset roots");
  }
  // Null is cached too, which keeps a missing clip from being searched for again.
  cache_[path] = clip;
  return clip;
}

// --- voices ---

const AudioSystem::Voice* AudioSystem::Get(int id) const {
  for (const Voice& v : voices_)
    if (v.id == id) return &v;
  return nullptr;
}
AudioSystem::Voice* AudioSystem::Get(int id) {
  for (Voice& v : voices_)
    if (v.id == id) return &v;
  return nullptr;
}

int AudioSystem::FreeChannel() {
  for (size_t i = 0; i < channelBusy_.size(); ++i)
    if (!channelBusy_[i]) return static_cast<int>(i);
  // All are taken: doubling 32 channels gives 64, and the first new one is index 32.
  size_t n = channelBusy_.size();
  channelBusy_.resize(n * 2, false);
  Mix_AllocateChannels(static_cast<int>(channelBusy_.size()));
  return static_cast<int>(n);
}

int AudioSystem::Start(const AudioClipPtr& clip, AudioSource* source, bool oneShot, float volumeScale) {
  if (!clip) return 0;
  if (oneShot) {
    int same = 0;
    for (const Voice& o : voices_) same += (o.oneShot && o.clip == clip) ? 1 : 0;
    for (size_t i = 0; i < voices_.size() && same >= kMaxVoicesPerClip;)
      if (voices_[i].oneShot && voices_[i].clip == clip) {
        // New voices go to the back, so the first match is the oldest; matches make way until
        // there is room for one more.
        Release(voices_[i]);
        voices_.erase(voices_.begin() + static_cast<long>(i));
        --same;
      } else {
        ++i;
      }
  }
  Voice v;
  v.id = nextVoice_++;
  v.clip = clip;
  v.source = Handle<AudioSource>(source);
  // Tells a voice that had no source from one whose source has since been destroyed, as both
  // handles are empty.
  v.hasSource = source != nullptr;
  v.oneShot = oneShot;
  v.volumeScale = volumeScale;
  voices_.push_back(std::move(v));
  Voice& added = voices_.back();
  if (deviceOpen_ && clip->Decode()) {
    // The others make room first, so no mixer callback sees the new sound on top of them.
    PushVolumes();
    int ch = FreeChannel();
    // Set before playing, so the sound does not begin at the volume the channel's last one had.
    // The new voice is already in voices_, so MixGain counts it.
    Mix_Volume(ch, ChannelVolume(added, MixGain()));
    if (Mix_PlayChannel(ch, clip->chunk(), Loops(added) ? -1 : 0) == ch) {
      channelBusy_[static_cast<size_t>(ch)] = true;
      added.channel = ch;
      if (listenerPause) Mix_Pause(ch);
    } else {
      Log::Error("audio: cannot play ", clip->name(), ": ", Mix_GetError());
    }
  }
  return added.id;
}

int AudioSystem::StartAt(const AudioClipPtr& clip, Vec2 position, float volume) {
  int id = Start(clip, nullptr, true, volume);
  if (Voice* v = Get(id)) {
    v->point = position;
    // Start set the volumes before the position was known.
    PushVolumes();
  }
  return id;
}

int AudioSystem::StartFlat(const AudioClipPtr& clip, float volume) {
  int id = Start(clip, nullptr, true, volume);
  if (Voice* v = Get(id)) {
    v->atPoint = false;
    PushVolumes();
  }
  return id;
}

float AudioSystem::PeakAhead(const Voice& v) const {
  // The mixer runs a buffer or two ahead of the frame clock: look a little behind and ahead.
  constexpr float kBehind = 0.05f, kAhead = 0.15f;
  // At 0.02 s the window starts at 0 instead of -0.03 and is still 0.2 s long.
  float from = std::max(0.0f, v.time - kBehind), span = kBehind + kAhead;
  float p = v.clip->PeakFrom(from, span);
  float len = v.clip->length();
  // A loop near its end also needs its beginning: 9.95 s into a 10 s clip the window runs from 9.9
  // to 10.1, so the first 0.1 s is checked too.
  if (Loops(v) && len > 0 && from + span > len) p = std::max(p, v.clip->PeakFrom(0, from + span - len));
  return p;
}

float AudioSystem::MixPeak() const {
  if (listenerPause) return 0;
  // Adding the peaks assumes they all fall together, so the sum is the worst case for the window.
  float sum = 0;
  for (const Voice& v : voices_)
    if (!v.paused) sum += Volume(v) * PeakAhead(v);
  return sum;
}

float AudioSystem::MixGain() const {
  float peak = MixPeak();
  // A peak of twice the ceiling halves all voices alike, which keeps their balance.
  return peak > kMixCeiling ? kMixCeiling / peak : 1.0f;
}

int AudioSystem::ChannelVolume(const Voice& v, float gain) const {
  // Rounded down: a step up could take the sum past the ceiling.
  return static_cast<int>(std::floor(Volume(v) * gain * MIX_MAX_VOLUME));
}

void AudioSystem::PushVolumes() {
  if (!deviceOpen_) return;
  float gain = MixGain();
  for (Voice& v : voices_)
    if (v.channel >= 0) Mix_Volume(v.channel, ChannelVolume(v, gain));
}

// Frees the channel for reuse; erasing the voice is up to the caller.
void AudioSystem::Release(Voice& v) {
  if (v.channel >= 0) {
    Mix_HaltChannel(v.channel);
    channelBusy_[static_cast<size_t>(v.channel)] = false;
    v.channel = -1;
  }
}

void AudioSystem::StopVoice(int id) {
  for (size_t i = 0; i < voices_.size(); ++i)
    if (voices_[i].id == id) {
      Release(voices_[i]);
      voices_.erase(voices_.begin() + static_cast<long>(i));
      return;
    }
}

void AudioSystem::StopSource(AudioSource* source) {
  Handle<AudioSource> h(source);
  std::erase_if(voices_, [&](Voice& v) {
    // Voices whose source has gone are swept up along with the source's own.
    bool mine = v.hasSource && (v.source == h || !v.source);
    if (mine) Release(v);
    return mine;
  });
}

void AudioSystem::SetPaused(int id, bool paused) {
  Voice* v = Get(id);
  if (!v || v->paused == paused) return;
  v->paused = paused;
  // A voice unpaused during a global pause keeps its channel paused; LateUpdate resumes it when
  // that pause ends.
  if (v->channel >= 0) {
    if (paused)
      Mix_Pause(v->channel);
    else if (!listenerPause)
      Mix_Resume(v->channel);
  }
}

bool AudioSystem::IsActive(int id) const {
  return Get(id) != nullptr;
}
bool AudioSystem::IsPaused(int id) const {
  const Voice* v = Get(id);
  return v && v->paused;
}
float AudioSystem::TimeOf(int id) const {
  const Voice* v = Get(id);
  return v ? v->time : 0;
}

void AudioSystem::AddSource(AudioSource* s) {
  if (std::find(sources_.begin(), sources_.end(), s) == sources_.end()) sources_.push_back(s);
}
void AudioSystem::RemoveSource(AudioSource* s) {
  std::erase(sources_, s);
}
void AudioSystem::AddListener(AudioListener* l) {
  if (std::find(listeners_.begin(), listeners_.end(), l) == listeners_.end()) listeners_.push_back(l);
}
void AudioSystem::RemoveListener(AudioListener* l) {
  std::erase(listeners_, l);
}

// --- state ---

bool AudioSystem::Loops(const Voice& v) const {
  if (v.oneShot || !v.hasSource) return false;
  AudioSource* s = v.source.Get();
  // Read from the source at each call, so clearing loop lets the current pass play out and end.
  return s && s->loop;
}

float AudioSystem::Volume(const Voice& v) const {
  if (listenerMute) return 0;
  float base = v.volumeScale;
  bool spatial = v.atPoint;
  float minD = AudioSource::kDefaultMinDistance, maxD = AudioSource::kDefaultMaxDistance;
  Vec2 at = v.point;
  if (v.hasSource) {
    AudioSource* s = v.source.Get();
    if (!s || s->mute) return 0;
    // A one-shot is scaled on top of its source's volume; the main clip ignores volumeScale.
    base = Mathf::Clamp01(s->volume) * (v.oneShot ? v.volumeScale : 1.0f);
    spatial = s->spatial;
    minD = s->minDistance;
    maxD = s->maxDistance;
    at = s->transform().position();
  }
  float gain = 1;
  if (spatial) {
    const AudioListener* listener = nullptr;
    // With several listeners, the first enabled one counts.
    for (const AudioListener* l : listeners_)
      if (l->isActiveAndEnabled()) {
        listener = l;
        break;
      }
    if (listener) {
      // With the default distances 1 and 30, a distance of 15.5 gives 1 - 14.5 / 29 = 0.5.
      float d = Vec2::Distance(at, listener->transform().position());
      if (d >= maxD)
        gain = 0;
      else if (d > minD)
        gain = 1 - (d - minD) / (maxD - minD);
    }
  }
  return Mathf::Clamp01(base * gain * Mathf::Clamp01(listenerVolume));
}

AudioSystem::PlayingSound AudioSystem::Describe(const Voice& v) const {
  PlayingSound p;
  p.clip = v.clip->name();
  p.volume = Volume(v);
  p.loop = Loops(v);
  p.oneShot = v.oneShot;
  p.paused = v.paused || listenerPause;
  p.time = v.time;
  p.source = v.source.Get();
  return p;
}

std::vector<AudioSystem::PlayingSound> AudioSystem::Voices() const {
  std::vector<PlayingSound> out;
  for (const Voice& v : voices_) out.push_back(Describe(v));
  return out;
}

std::vector<AudioSystem::PlayingSound> AudioSystem::Playing() const {
  std::vector<PlayingSound> out;
  for (const Voice& v : voices_)
    if (!v.paused && !listenerPause) out.push_back(Describe(v));
  return out;
}

std::optional<AudioSystem::PlayingSound> AudioSystem::Find(const std::string& clip) const {
  // Voices are kept in starting order, so the oldest unpaused match wins.
  for (const Voice& v : voices_)
    if (!v.paused && !listenerPause && v.clip->name() == clip) return Describe(v);
  return std::nullopt;
}

// --- frame ---

void AudioSystem::BeginFrame() {
  const float dt = Engine::Get().time().unscaledDeltaTime;
  // Fades first: a fade's callback may start or stop sounds.
  std::vector<Handle<AudioSource>> fading;
  // Handles rather than pointers, because a callback may destroy a source that is still waiting
  // for its turn.
  for (AudioSource* s : sources_)
    if (s->isFading()) fading.emplace_back(s);
  for (auto& h : fading)
    if (AudioSource* s = h.Get()) s->AdvanceFade(dt);

  // Fades have already moved on; the voice times stand still during a pause.
  if (listenerPause) return;
  std::erase_if(voices_, [&](Voice& v) {
    if (v.hasSource && !v.source) {  // its source is gone
      Release(v);
      return true;
    }
    if (v.paused) return false;
    v.time += dt;
    float len = v.clip->length();
    if (Loops(v)) {
      // A 2 s loop at 2.1 s goes on from 0.1.
      if (len > 0) v.time = std::fmod(v.time, len);
      return false;
    }
    if (v.time + 1e-6f >= len) {
      Release(v);
      return true;
    }
    return false;
  });
}

void AudioSystem::LateUpdate() {
  if (!deviceOpen_) return;
  // Acts on a change alone, and leaves voices paused on their own silent when the global pause
  // ends.
  if (listenerPause != mixerPaused_) {
    mixerPaused_ = listenerPause;
    for (Voice& v : voices_)
      if (v.channel >= 0) {
        if (mixerPaused_)
          Mix_Pause(v.channel);
        else if (!v.paused)
          Mix_Resume(v.channel);
      }
  }
  // Repeated each frame, so fades, movement and mute reach the channels without a separate call.
  PushVolumes();
}

}  // namespace vp
