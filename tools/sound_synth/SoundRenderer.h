#pragma once
#include <cstdint>
#include <vector>

#include "tools/sound_synth/SoundDefs.h"
#include "tools/sound_synth/WavFile.h"

namespace vp::tools {

// Turns parsed effects and music into samples. Effects are mono; music is
// stereo and wraps every tail past the end back to the start, so the loop is seamless.
class SoundRenderer {
 public:
  static constexpr int kSampleRate = 44100;

  // One note of a voice: gate seconds held, then its release. Mono, unnormalised.
  static std::vector<float> RenderVoice(const VoiceDef& voice, double freq, double gate, double velocity,
                                        uint32_t seed);
  static AudioBuffer RenderEffect(const EffectDef& effect);
  static AudioBuffer RenderMusic(const MusicDef& music);

  // Scales so the loudest 100 ms reach `loudness` RMS without the peak passing
  // `peak`; returns the scale used (0 = silence, left as it is).
  static double Normalise(AudioBuffer& buffer, double peak, double loudness);
  // RMS of the loudest window of the given length, over all channels.
  static double LoudestRms(const AudioBuffer& buffer, double windowSeconds);

 private:
  static void ApplyEcho(std::vector<float>& mono, const EchoDef& echo, bool circular);
};

}  // namespace vp::tools
