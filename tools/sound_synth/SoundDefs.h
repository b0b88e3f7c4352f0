#pragma once
#include <string>
#include <vector>

namespace vp::tools {

enum class Wave { Sine, Square, Saw, Triangle, Noise };
enum class FilterKind { None, LowPass, HighPass, BandPass };
enum class Sweep { Linear, Exponential };

struct Partial {
  double ratio = 1.0;  // multiple of the note frequency
  double amp = 1.0;
  double decay = 0.0;  // seconds to fall to 1/e; 0 = follows the envelope only
};

// One sound-making voice: an effect layer or a music instrument.
struct VoiceDef {
  std::string name;
  Wave wave = Wave::Sine;
  double duty = 0.5;              // square only
  std::vector<Partial> partials;  // when set, the voice is a sum of sine partials
  double freq = 440.0;            // effect pitch, or the pitch of "x" hits in music
  double freqEnd = 0.0;           // 0 = no sweep
  Sweep sweep = Sweep::Exponential;
  double pitchDrop = 1.0;  // start at freq * pitchDrop and glide down to freq
  double pitchDropTime = 0.0;
  double vibratoRate = 0.0;
  double vibratoDepth = 0.0;  // semitones
  double attack = 0.005, decay = 0.1, sustain = 0.7, release = 0.1;
  FilterKind filter = FilterKind::None;
  double cutoff = 2000.0;
  double cutoffEnd = 0.0;  // 0 = fixed cutoff
  double q = 0.707;
  double noiseMix = 0.0;  // noise added to a tonal voice
  double volume = 1.0;
  double pan = 0.0;   // -1 left .. 1 right (music)
  double gate = 1.0;  // music: fraction of the held steps the note is down
  // Effects only.
  double start = 0.0;
  double duration = 0.1;  // gate time; the release comes after it
  int repeat = 1;
  double repeatInterval = 0.1;
  double repeatPitch = 1.0;   // pitch multiplier per repeat
  double repeatVolume = 1.0;  // volume multiplier per repeat
};

struct EchoDef {
  double delay = 0.0;  // seconds; 0 = off
  double feedback = 0.0;
  double mix = 0.0;
};

struct EffectDef {
  std::vector<VoiceDef> voices;
  double gain = 0.89;      // peak ceiling after normalising
  double loudness = 0.25;  // RMS of the loudest 100 ms after normalising (if the peak allows)
  double length = 0.0;     // 0 = until the last voice and echo die out
  EchoDef echo;
};

struct NoteEvent {
  int step = 0;       // first step of the note in its pattern
  int length = 1;     // steps held
  double freq = 0.0;  // Hz
  double velocity = 1.0;
};

struct TrackDef {
  size_t instrument = 0;  // index into MusicDef::instruments
  std::vector<NoteEvent> notes;
};

struct PatternDef {
  std::string name;
  std::vector<TrackDef> tracks;
};

struct MusicDef {
  double tempo = 100.0;  // beats per minute
  int steps = 16;        // steps per pattern
  int stepsPerBeat = 4;
  double swing = 0.0;  // 0..0.5: delays every second step by this share of a step
  double gain = 0.8;
  double loudness = 0.2;
  EchoDef echo;
  std::vector<VoiceDef> instruments;
  std::vector<PatternDef> patterns;
  std::vector<size_t> song;  // pattern indices in play order

  double StepSeconds() const { return 60.0 / tempo / stepsPerBeat; }
  double LengthSeconds() const { return StepSeconds() * steps * static_cast<double>(song.size()); }
};

}  // namespace vp::tools
