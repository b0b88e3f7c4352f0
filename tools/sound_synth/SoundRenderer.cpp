/*
 * Renders voices to samples and mixes them into a finished mono effect or a stereo loop. Both
 * mixers render each note separately with its own oscillator, filter and envelope, add it into a
 * buffer at its start sample, apply the echo and scale last, so the levels are measured on the
 * full mix. Effects grow to fit their tails unless a length is set; music has a fixed length and
 * folds its tails back to the start. Noise seeds count up in render order, so reordering voices or
 * notes changes the noise they get.
 */
#include "tools/sound_synth/SoundRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/sound_synth/Envelope.h"
#include "tools/sound_synth/Oscillator.h"
#include "tools/sound_synth/SvfFilter.h"

namespace vp::tools {
namespace {
constexpr double kTwoPi = 2.0 * std::numbers::pi;
}

std::vector<float> SoundRenderer::RenderVoice(const VoiceDef& v, double freq, double gate, double velocity,
                                              uint32_t seed) {
  const double sr = kSampleRate;
  const Envelope env(v.attack, v.decay, v.sustain, v.release);
  // The 2 ms floor on the release matches Envelope::Level, so the buffer ends where the envelope
  // reaches zero.
  const double total = gate + std::max(v.release, 0.002);
  const size_t n = static_cast<size_t>(std::ceil(total * sr));
  std::vector<float> out(n);
  Oscillator osc(v.wave, v.duty, seed);
  // A different seed gives the mixed-in noise its own sequence even when the voice's wave is noise
  // too.
  Oscillator noise(Wave::Noise, 0.5, seed * 2654435761u + 7u);
  SvfFilter filter(v.filter);
  std::vector<double> phases(v.partials.size(), 0.0);
  double ampSum = 0.0;
  for (const Partial& p : v.partials) ampSum += p.amp;
  if (ampSum <= 0.0) ampSum = 1.0;
  // Kept as a ratio so the sweep follows the note actually played: 440 to 880 doubles whatever
  // freq is passed. Halfway through the gate that is x1.41 exponential or x1.5 linear.
  const double sweepRatio = v.freqEnd > 0.0 ? v.freqEnd / v.freq : 1.0;
  const double cutoffRatio = v.cutoffEnd > 0.0 ? v.cutoffEnd / v.cutoff : 1.0;

  for (size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / sr;
    const double x = gate > 0.0 ? std::min(t / gate, 1.0) : 1.0;
    double f = freq;
    if (sweepRatio != 1.0)
      f *= v.sweep == Sweep::Exponential ? std::pow(sweepRatio, x) : 1.0 + (sweepRatio - 1.0) * x;
    if (v.pitchDrop != 1.0 && v.pitchDropTime > 0.0) {
      // Squaring u lets the glide settle gently: a drop of 4 starts at 4 times the pitch and is
      // down to 4^0.25 = 1.41 times at half the drop time.
      const double u = std::max(0.0, 1.0 - t / v.pitchDropTime);
      f *= std::pow(v.pitchDrop, u * u);
    }
    if (v.vibratoDepth > 0.0)
      f *= std::pow(2.0, v.vibratoDepth / 12.0 * std::sin(kTwoPi * v.vibratoRate * t));

    double s = 0.0;
    if (!v.partials.empty()) {
      for (size_t k = 0; k < v.partials.size(); ++k) {
        const Partial& p = v.partials[k];
        const double pf = f * p.ratio;
        // Partials near half the sample rate are muted to avoid aliasing, but their phase still
        // advances below, so one that sweeps back down carries on in step.
        if (pf < sr * 0.45) {
          const double fall = p.decay > 0.0 ? std::exp(-t / p.decay) : 1.0;
          s += std::sin(kTwoPi * phases[k]) * p.amp * fall;
        }
        phases[k] += pf / sr;
        phases[k] -= std::floor(phases[k]);
      }
      s /= ampSum;
    } else {
      s = osc.Next(f, sr);
    }
    if (v.noiseMix > 0.0) s += v.noiseMix * noise.Noise();
    // The cutoff glides over gate plus release, while the pitch sweep is done when the gate ends.
    const double cutoff = cutoffRatio != 1.0 ? v.cutoff * std::pow(cutoffRatio, t / total) : v.cutoff;
    s = filter.Process(s, cutoff, v.q, sr);
    out[i] = static_cast<float>(s * env.Level(t, gate) * v.volume * velocity);
  }
  return out;
}

void SoundRenderer::ApplyEcho(std::vector<float>& mono, const EchoDef& echo, bool circular) {
  if (echo.delay <= 0.0 || echo.mix <= 0.0 || mono.empty()) return;
  const size_t d = std::max<size_t>(1, static_cast<size_t>(echo.delay * kSampleRate));
  const size_t n = mono.size();
  std::vector<float> line(d, 0.0f);  // circular delay line of the wet signal
  std::vector<float> dry = mono;
  // A looped buffer runs twice so the echo of the end already sounds at the start.
  const int passes = circular ? 2 : 1;
  size_t pos = 0;
  for (int pass = 0; pass < passes; ++pass) {
    for (size_t i = 0; i < n; ++i) {
      // Reading a slot before overwriting it makes the delay exactly d samples. Feedback goes into
      // the line; mix scales only what is heard.
      const float delayed = line[pos];
      line[pos] = dry[i] + static_cast<float>(echo.feedback) * delayed;
      pos = (pos + 1) % d;
      if (pass == passes - 1) mono[i] = dry[i] + static_cast<float>(echo.mix) * delayed;
    }
  }
}

double SoundRenderer::LoudestRms(const AudioBuffer& buffer, double windowSeconds) {
  const size_t ch = static_cast<size_t>(std::max(1, buffer.channels));
  const size_t n = buffer.samples.size();
  const size_t win =
      std::min(n, std::max<size_t>(ch, static_cast<size_t>(windowSeconds * buffer.sampleRate) * ch));
  if (win == 0) return 0.0;
  double sum = 0.0, best = 0.0;
  for (size_t i = 0; i < n; ++i) {
    sum += static_cast<double>(buffer.samples[i]) * buffer.samples[i];
    // A running sum drops the sample that leaves the window, so the cost does not grow with the
    // window length. Buffers shorter than the window are measured whole.
    if (i >= win) sum -= static_cast<double>(buffer.samples[i - win]) * buffer.samples[i - win];
    if (i + 1 >= win) best = std::max(best, sum);
  }
  return std::sqrt(std::max(best, 0.0) / static_cast<double>(win));
}

double SoundRenderer::Normalise(AudioBuffer& buffer, double peak, double loudness) {
  float found = 0.0f;
  for (float s : buffer.samples) found = std::max(found, std::abs(s));
  if (found <= 1e-9f) return 0.0;
  double k = peak / found;
  // The smaller scale wins: a peak of 0.5 under a ceiling of 0.89 allows 1.78, but an RMS of 0.2
  // aiming at 0.25 asks for 1.25, so 1.25 is used.
  const double rms = LoudestRms(buffer, 0.1);
  if (loudness > 0.0 && rms > 0.0) k = std::min(k, loudness / rms);
  for (float& s : buffer.samples) s = static_cast<float>(s * k);
  return k;
}

AudioBuffer SoundRenderer::RenderEffect(const EffectDef& fx) {
  const double sr = kSampleRate;
  double end = 0.0;
  for (const VoiceDef& v : fx.voices)
    end =
        std::max(end, v.start + (v.repeat - 1) * v.repeatInterval + v.duration + std::max(v.release, 0.002));
  if (fx.echo.delay > 0.0 && fx.echo.mix > 0.0) {
    // Counts echoes until they fall to 1%: feedback 0.5 needs ceil(6.64) = 7 delays. The clamp
    // keeps the logarithm away from feedback 0 and 1.
    const double fb = std::clamp(fx.echo.feedback, 0.01, 0.95);
    end += std::min(2.0, fx.echo.delay * std::ceil(std::log(0.01) / std::log(fb)));
  }
  if (fx.length > 0.0) end = fx.length;

  AudioBuffer buf;
  buf.channels = 1;
  buf.sampleRate = kSampleRate;
  buf.samples.assign(static_cast<size_t>(std::ceil(end * sr)), 0.0f);
  uint32_t seed = 1;
  for (const VoiceDef& v : fx.voices) {
    double pitch = 1.0, vol = 1.0;
    for (int r = 0; r < v.repeat; ++r, pitch *= v.repeatPitch, vol *= v.repeatVolume) {
      const std::vector<float> note = RenderVoice(v, v.freq * pitch, v.duration, vol, seed++);
      const size_t at = static_cast<size_t>(std::llround((v.start + r * v.repeatInterval) * sr));
      for (size_t i = 0; i < note.size() && at + i < buf.samples.size(); ++i) buf.samples[at + i] += note[i];
    }
  }
  ApplyEcho(buf.samples, fx.echo, false);
  // A short fade keeps a cut-off length from ending on a click.
  const size_t fade = std::min(buf.samples.size(), static_cast<size_t>(0.004 * sr));
  for (size_t i = 0; i < fade; ++i) buf.samples[buf.samples.size() - 1 - i] *= static_cast<float>(i) / fade;
  Normalise(buf, fx.gain, fx.loudness);
  return buf;
}

AudioBuffer SoundRenderer::RenderMusic(const MusicDef& mus) {
  const double sr = kSampleRate;
  const double step = mus.StepSeconds();
  const size_t frames = static_cast<size_t>(std::llround(mus.LengthSeconds() * sr));
  std::vector<float> left(frames, 0.0f), right(frames, 0.0f);
  uint32_t seed = 1;
  // Must return before the loop below, which takes positions modulo frames.
  if (frames == 0) return {2, kSampleRate, {}};
  for (size_t pos = 0; pos < mus.song.size(); ++pos) {
    const PatternDef& pat = mus.patterns[mus.song[pos]];
    for (const TrackDef& track : pat.tracks) {
      const VoiceDef& v = mus.instruments[track.instrument];
      // Equal-power pan: -1 gives angle 0 (left only), 0 gives 0.707 on both sides, and the
      // squared gains add up to 1.
      const double angle = (v.pan + 1.0) * std::numbers::pi / 4.0;
      const float gl = static_cast<float>(std::cos(angle)), gr = static_cast<float>(std::sin(angle));
      for (const NoteEvent& n : track.notes) {
        double t = (static_cast<double>(pos) * mus.steps + n.step) * step;
        if (n.step % 2 == 1) t += mus.swing * step;
        const std::vector<float> note = RenderVoice(v, n.freq, n.length * step * v.gate, n.velocity, seed++);
        const size_t at = static_cast<size_t>(std::llround(t * sr)) % frames;
        for (size_t i = 0; i < note.size(); ++i) {
          const size_t k = (at + i) % frames;  // tails wrap round to the loop start
          left[k] += note[i] * gl;
          right[k] += note[i] * gr;
        }
      }
    }
  }
  ApplyEcho(left, mus.echo, true);
  // A slightly longer right echo widens the mix.
  EchoDef rightEcho = mus.echo;
  rightEcho.delay *= 1.07;
  ApplyEcho(right, rightEcho, true);
  AudioBuffer buf;
  buf.channels = 2;
  buf.sampleRate = kSampleRate;
  buf.samples.resize(frames * 2);
  for (size_t i = 0; i < frames; ++i) {
    buf.samples[2 * i] = left[i];
    buf.samples[2 * i + 1] = right[i];
  }
  // One scale for both channels keeps the pan balance.
  Normalise(buf, mus.gain, mus.loudness);
  return buf;
}

}  // namespace vp::tools
