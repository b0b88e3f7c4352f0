/*
 * Sets up one looping sound in Start, at the volume the music setting has at that moment.
 */
#include "menus/SoundObject.h"

#include "core/Modules.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/tween/ClipAnimator.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

void SoundObject::Serialize(vp::Fields& f) {
  f("audioSource", audioSource)("audioclip", audioclip);
}

void SoundObject::Start() {
  vp::AudioSource* s = audioSource.Get();
  // The source is the serialized one, else one already on this object, else a new one; the field
  // then holds whichever was used.
  if (!s) s = GetComponent<vp::AudioSource>();
  if (!s) s = gameObject()->AddComponent<vp::AudioSource>();
  audioSource = s;
  s->clip = vp::Audio::LoadClip(audioclip);
  s->loop = true;
  s->Play();
  s->volume = static_cast<float>(Modules::musicSetting);
}
