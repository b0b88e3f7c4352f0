/*
 * Parses the line-based text of an effect or a piece of music into the definitions the renderer
 * plays. The text is first cut into numbered lines of words; a parser then walks them once, with a
 * pointer to the open block deciding whether a line is a setting of that block or a top-level one.
 * Values are range-checked as they are read, and the first problem throws a SoundScriptError, so a
 * caller never receives a half-read definition. Voices and instruments share one property parser,
 * while pattern rows become notes directly.
 */
#include "tools/sound_synth/SoundScript.h"

#include <cctype>
#include <cmath>
#include <map>
#include <sstream>
#include <vector>

namespace vp::tools {
namespace {

// One line that holds at least one word. SplitLines drops empty ones, which is why the parsers can
// read words[0] unchecked; number still counts the dropped lines, so messages match the text.
struct Line {
  int number = 0;
  std::vector<std::string> words;
};

std::vector<Line> SplitLines(const std::string& text) {
  std::vector<Line> lines;
  std::istringstream in(text);
  std::string raw;
  int n = 0;
  while (std::getline(in, raw)) {
    ++n;
    const size_t hash = raw.find('#');
    // "#" starts a comment unless it is a sharp inside a note name (F#4).
    if (hash != std::string::npos && (hash == 0 || std::isspace(static_cast<unsigned char>(raw[hash - 1]))))
      raw.erase(hash);
    std::istringstream words(raw);
    Line line{n, {}};
    for (std::string w; words >> w;) line.words.push_back(w);
    if (!line.words.empty()) lines.push_back(std::move(line));
  }
  return lines;
}

// Checked access to the words of one line, where word 0 is the key and values start at 1. It keeps
// references to the file name and the line, so both must outlive it. Each failed check throws with
// file and line number in front.
class Reader {
 public:
  Reader(const std::string& file, const Line& line) : file_(file), line_(line) {}

  [[noreturn]] void Fail(const std::string& what) const {
    throw SoundScriptError(file_ + ":" + std::to_string(line_.number) + ": " + what);
  }
  size_t Count() const { return line_.words.size(); }
  const std::string& Word(size_t i) const {
    if (i >= line_.words.size()) Fail("'" + line_.words[0] + "' needs more values");
    return line_.words[i];
  }
  double Number(size_t i, double lo, double hi) const {
    const std::string& w = Word(i);
    size_t used = 0;
    double v = 0;
    try {
      // stod stops at the first character it cannot use, so used is compared with the word's
      // length below to refuse input such as "12ms".
      v = std::stod(w, &used);
    } catch (const std::exception&) {
      // Words are never empty, so 0 makes the length check below fail and gives the same message
      // as trailing junk.
      used = 0;
    }
    // stod also accepts "inf" and "nan". NaN has to be caught here because both range comparisons
    // would be false for it.
    if (used != w.size() || !std::isfinite(v)) Fail("'" + w + "' is not a number");
    if (v < lo || v > hi) Fail("'" + w + "' is outside " + Num(lo) + ".." + Num(hi));
    return v;
  }
  // n counts the key as well: Exactly(2) means one value, and the message says so by printing n -
  // 1.
  void Exactly(size_t n) const {
    if (line_.words.size() != n)
      Fail("'" + line_.words[0] + "' takes " + std::to_string(n - 1) + " value(s)");
  }

 private:
  // A stream prints 0.01 where std::to_string would give 0.010000.
  static std::string Num(double v) {
    std::ostringstream o;
    o << v;
    return o.str();
  }
  const std::string& file_;
  const Line& line_;
};

// One voice/instrument property line; returns false if the key is not a voice key.
bool ParseVoiceLine(const Reader& r, const std::string& key, VoiceDef& v, bool music) {
  // Keys from here to "pan" work in both kinds of block; "gate" needs music, while "start",
  // "duration" and "repeat" need an effect. A key used in the wrong kind falls through to false,
  // and the caller reports it as unknown.
  if (key == "wave") {
    r.Exactly(2);
    static const std::map<std::string, Wave> waves{{"sine", Wave::Sine},
                                                   {"square", Wave::Square},
                                                   {"saw", Wave::Saw},
                                                   {"triangle", Wave::Triangle},
                                                   {"noise", Wave::Noise}};
    const auto it = waves.find(r.Word(1));
    if (it == waves.end()) r.Fail("unknown wave '" + r.Word(1) + "' (sine, square, saw, triangle, noise)");
    v.wave = it->second;
  } else if (key == "duty") {
    r.Exactly(2);
    v.duty = r.Number(1, 0.01, 0.99);
  } else if (key == "partial") {
    if (r.Count() != 3 && r.Count() != 4) r.Fail("'partial' takes RATIO AMP [DECAY]");
    Partial p;
    p.ratio = r.Number(1, 0.01, 64);
    p.amp = r.Number(2, 0, 4);
    if (r.Count() == 4) p.decay = r.Number(3, 0, 60);
    // Partials add up over several lines, whereas a repeated single-value key replaces the earlier
    // value. One partial is enough to make the renderer use the sum instead of wave.
    v.partials.push_back(p);
  } else if (key == "freq") {
    // The lower bound of 1 matters: the renderer divides by freq, and a freqEnd of 0 means no
    // sweep. "freq 440 -> 880 lin" is five words, so the shape sits at index 4; with four words
    // the sweep keeps its current shape.
    v.freq = r.Number(1, 1, 20000);
    if (r.Count() > 2) {
      if (r.Word(2) != "->") r.Fail("write a sweep as 'freq FROM -> TO [lin|exp]'");
      v.freqEnd = r.Number(3, 1, 20000);
      if (r.Count() == 5) {
        if (r.Word(4) == "lin")
          v.sweep = Sweep::Linear;
        else if (r.Word(4) == "exp")
          v.sweep = Sweep::Exponential;
        else
          r.Fail("sweep shape is 'lin' or 'exp'");
      } else if (r.Count() > 5) {
        r.Fail("too many values for 'freq'");
      }
    }
  } else if (key == "pitch_drop") {
    r.Exactly(3);
    // The value is a multiplier, so above 1 the pitch falls to freq and below 1 it rises to it.
    v.pitchDrop = r.Number(1, 0.05, 32);
    v.pitchDropTime = r.Number(2, 0.0001, 10);
  } else if (key == "vibrato") {
    r.Exactly(3);
    v.vibratoRate = r.Number(1, 0, 50);
    v.vibratoDepth = r.Number(2, 0, 12);
  } else if (key == "adsr") {
    r.Exactly(5);
    v.attack = r.Number(1, 0, 10);
    v.decay = r.Number(2, 0, 10);
    v.sustain = r.Number(3, 0, 1);
    v.release = r.Number(4, 0, 10);
  } else if (key == "lowpass" || key == "highpass" || key == "bandpass") {
    v.filter = key == "lowpass"    ? FilterKind::LowPass
               : key == "highpass" ? FilterKind::HighPass
                                   : FilterKind::BandPass;
    v.cutoff = r.Number(1, 10, 20000);
    // Index where Q would stand. "lowpass 800 2" has it at 2; in "lowpass 800 -> 200 2" the sweep
    // takes words 2 and 3 and moves it to 4. Anything after it is refused.
    size_t next = 2;
    if (r.Count() > 2 && r.Word(2) == "->") {
      v.cutoffEnd = r.Number(3, 10, 20000);
      next = 4;
    }
    if (r.Count() > next) v.q = r.Number(next, 0.1, 30);
    if (r.Count() > next + 1) r.Fail("write a filter as '" + key + " HZ [-> HZ] [Q]'");
  } else if (key == "noise_mix") {
    r.Exactly(2);
    v.noiseMix = r.Number(1, 0, 4);
  } else if (key == "volume") {
    r.Exactly(2);
    v.volume = r.Number(1, 0, 4);
  } else if (key == "pan") {
    r.Exactly(2);
    v.pan = r.Number(1, -1, 1);
  } else if (music && key == "gate") {
    r.Exactly(2);
    v.gate = r.Number(1, 0.01, 1);
  } else if (!music && key == "start") {
    r.Exactly(2);
    v.start = r.Number(1, 0, 30);
  } else if (!music && key == "duration") {
    r.Exactly(2);
    v.duration = r.Number(1, 0.001, 30);
  } else if (!music && key == "repeat") {
    if (r.Count() < 3 || r.Count() > 5) r.Fail("'repeat' takes COUNT INTERVAL [PITCH_MULT] [VOLUME_MULT]");
    v.repeat = static_cast<int>(r.Number(1, 1, 256));
    v.repeatInterval = r.Number(2, 0.001, 10);
    if (r.Count() > 3) v.repeatPitch = r.Number(3, 0.1, 10);
    if (r.Count() > 4) v.repeatVolume = r.Number(4, 0, 2);
  } else {
    return false;
  }
  return true;
}

// Reads delay, feedback and mix in that order. The delay cannot be 0, which would mean off, and
// feedback stays below 1 so that the echo dies away.
EchoDef ParseEcho(const Reader& r) {
  r.Exactly(4);
  return {r.Number(1, 0.001, 2), r.Number(2, 0, 0.95), r.Number(3, 0, 1)};
}

}  // namespace

// Turns a name such as "F#4" into equal-tempered Hz with A4 = 440, and returns 0 for anything that
// is not a note. The letter may be in either case, but a flat is a small b after it: "bb4" is B
// flat 4.
double SoundScript::NoteFrequency(const std::string& name) {
  static const int semis[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  if (name.size() < 2) return 0;
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  if (letter < 'A' || letter > 'G') return 0;
  int semi = semis[letter - 'A'];
  size_t i = 1;
  if (name[i] == '#') {
    ++semi;
    ++i;
  } else if (name[i] == 'b') {
    // May go below 0, which simply lands in the octave below: Cb4 becomes 60 - 1 = 59, the same
    // pitch as B3.
    --semi;
    ++i;
  }
  if (i >= name.size()) return 0;
  int octave = 0;
  size_t used = 0;
  try {
    octave = std::stoi(name.substr(i), &used);
  } catch (const std::exception&) {
    return 0;
  }
  // The whole rest of the name must be the octave, so "C4x" is refused.
  if (used != name.size() - i || octave < -1 || octave > 9) return 0;
  // A4 gives (4 + 1) * 12 + 9 = 69, the reference in the next line, and so exactly 440 Hz.
  const int midi = (octave + 1) * 12 + semi;
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

EffectDef SoundScript::ParseEffect(const std::string& text, const std::string& fileName) {
  EffectDef fx;
  // Points into fx.voices. This holds because a voice is added only while none is open, so the
  // vector cannot grow and move its elements under a pointer in use.
  VoiceDef* open = nullptr;
  const std::vector<Line> lines = SplitLines(text);
  for (const Line& line : lines) {
    const Reader r(fileName, line);
    const std::string& key = line.words[0];
    if (open) {
      if (key == "end") {
        r.Exactly(1);
        open = nullptr;
      } else if (!ParseVoiceLine(r, key, *open, false)) {
        r.Fail("unknown voice setting '" + key + "'");
      }
      continue;
    }
    if (key == "voice") {
      fx.voices.emplace_back();
      // The size is read after the voice was added, so an unnamed first voice is called "voice1".
      fx.voices.back().name =
          line.words.size() > 1 ? line.words[1] : "voice" + std::to_string(fx.voices.size());
      open = &fx.voices.back();
    } else if (key == "gain") {
      r.Exactly(2);
      fx.gain = r.Number(1, 0.01, 1);
    } else if (key == "loudness") {
      r.Exactly(2);
      fx.loudness = r.Number(1, 0.01, 1);
    } else if (key == "length") {
      r.Exactly(2);
      fx.length = r.Number(1, 0.001, 60);
    } else if (key == "echo") {
      fx.echo = ParseEcho(r);
    } else {
      r.Fail("unknown setting '" + key + "'");
    }
  }
  if (open) throw SoundScriptError(fileName + ": voice '" + open->name + "' has no 'end'");
  if (fx.voices.empty()) throw SoundScriptError(fileName + ": no voice");
  return fx;
}

MusicDef SoundScript::ParseMusic(const std::string& text, const std::string& fileName) {
  MusicDef mus;
  // Names map to indices, not pointers, because the vectors move their elements as they grow. The
  // open pointers below live only until "end", and their vectors do not grow in that time.
  std::map<std::string, size_t> instruments, patterns;
  VoiceDef* openInstrument = nullptr;
  PatternDef* openPattern = nullptr;
  // Song names are looked up after the last line, so "song" may stand above the patterns it lists.
  // The line number is kept for the message about an unknown name.
  std::vector<std::string> songNames;
  int songLine = 0;
  const std::vector<Line> lines = SplitLines(text);
  for (const Line& line : lines) {
    const Reader r(fileName, line);
    const std::string& key = line.words[0];
    if (openInstrument) {
      if (key == "end") {
        r.Exactly(1);
        openInstrument = nullptr;
      } else if (!ParseVoiceLine(r, key, *openInstrument, true)) {
        r.Fail("unknown instrument setting '" + key + "'");
      }
      continue;
    }
    if (openPattern) {
      if (key == "end") {
        r.Exactly(1);
        openPattern = nullptr;
        continue;
      }
      const auto inst = instruments.find(key);
      if (inst == instruments.end())
        r.Fail("unknown instrument '" + key + "' (define it before the pattern)");
      // A pattern row is an instrument name followed by one word per step. An instrument may have
      // several rows in a pattern; each becomes its own track, which allows chords.
      const std::vector<std::string> steps(line.words.begin() + 1, line.words.end());
      if (static_cast<int>(steps.size()) != mus.steps)
        r.Fail("track '" + key + "' has " + std::to_string(steps.size()) + " steps, the patterns have " +
               std::to_string(mus.steps));
      TrackDef track;
      track.instrument = inst->second;
      const VoiceDef& voice = mus.instruments[inst->second];
      for (int s = 0; s < mus.steps; ++s) {
        const std::string& t = steps[static_cast<size_t>(s)];
        if (t == ".") continue;
        if (t == "-") {
          // A hold must follow directly on the last note. A note at step 4 with length 1 ends at
          // 5, so "-" at 5 extends it; after a "." at 5 the "-" at 6 finds no note and fails.
          if (track.notes.empty() || track.notes.back().step + track.notes.back().length != s)
            r.Fail("'-' at step " + std::to_string(s + 1) + " holds no note");
          ++track.notes.back().length;
          continue;
        }
        NoteEvent n;
        n.step = s;
        if (t == "x" || t == "X") {
          // Hits play at the instrument's own freq, which is final here because its block was
          // closed before the pattern began.
          n.freq = voice.freq;
          n.velocity = t == "X" ? 1.0 : 0.65;
        } else {
          std::string note = t;
          n.velocity = 0.85;
          if (note.back() == '!') {  // accent
            n.velocity = 1.0;
            note.pop_back();
          } else if (note.back() == '?') {  // ghost note
            n.velocity = 0.5;
            note.pop_back();
          }
          // Only one mark is stripped, so "C4!?" reaches this as "C4!" and fails. A bare "!"
          // leaves an empty name, which also yields 0.
          n.freq = NoteFrequency(note);
          if (n.freq <= 0) r.Fail("'" + t + "' is not a note, '.', '-', 'x' or 'X'");
        }
        track.notes.push_back(n);
      }
      openPattern->tracks.push_back(std::move(track));
      continue;
    }
    if (key == "tempo") {
      r.Exactly(2);
      // The lower bound keeps StepSeconds from dividing by zero, as the one for steps_per_beat
      // does.
      mus.tempo = r.Number(1, 20, 400);
    } else if (key == "steps") {
      r.Exactly(2);
      // Rows are checked against the step count while they are read, so changing it later would
      // leave earlier patterns with the wrong length.
      if (!mus.patterns.empty()) r.Fail("'steps' must come before the patterns");
      mus.steps = static_cast<int>(r.Number(1, 1, 256));
    } else if (key == "steps_per_beat") {
      r.Exactly(2);
      mus.stepsPerBeat = static_cast<int>(r.Number(1, 1, 16));
    } else if (key == "swing") {
      r.Exactly(2);
      mus.swing = r.Number(1, 0, 0.5);
    } else if (key == "gain") {
      r.Exactly(2);
      mus.gain = r.Number(1, 0.01, 1);
    } else if (key == "loudness") {
      r.Exactly(2);
      mus.loudness = r.Number(1, 0.01, 1);
    } else if (key == "echo") {
      mus.echo = ParseEcho(r);
    } else if (key == "instrument") {
      r.Exactly(2);
      if (instruments.count(line.words[1])) r.Fail("instrument '" + line.words[1] + "' is defined twice");
      // The size before the new element is added is that element's index, so this line has to come
      // first.
      instruments[line.words[1]] = mus.instruments.size();
      mus.instruments.emplace_back();
      mus.instruments.back().name = line.words[1];
      mus.instruments.back().sustain = 0.0;  // percussive unless told otherwise
      mus.instruments.back().decay = 0.3;
      openInstrument = &mus.instruments.back();
    } else if (key == "pattern") {
      r.Exactly(2);
      if (patterns.count(line.words[1])) r.Fail("pattern '" + line.words[1] + "' is defined twice");
      patterns[line.words[1]] = mus.patterns.size();
      mus.patterns.push_back({line.words[1], {}});
      openPattern = &mus.patterns.back();
    } else if (key == "song") {
      if (line.words.size() < 2) r.Fail("'song' lists the patterns in play order");
      // A later "song" line replaces the earlier one instead of adding to it.
      songNames.assign(line.words.begin() + 1, line.words.end());
      songLine = line.number;
    } else {
      r.Fail("unknown setting '" + key + "'");
    }
  }
  if (openInstrument)
    throw SoundScriptError(fileName + ": instrument '" + openInstrument->name + "' has no 'end'");
  if (openPattern) throw SoundScriptError(fileName + ": pattern '" + openPattern->name + "' has no 'end'");
  if (songNames.empty()) throw SoundScriptError(fileName + ": no 'song' line");
  for (const std::string& n : songNames) {
    const auto it = patterns.find(n);
    if (it == patterns.end())
      throw SoundScriptError(fileName + ":" + std::to_string(songLine) + ": unknown pattern '" + n + "'");
    // A pattern named several times is entered each time, so repeats in the song need no copies of
    // the pattern.
    mus.song.push_back(it->second);
  }
  return mus;
}

}  // namespace vp::tools
