/*
 * Feeds short script texts to the parser and checks what comes back: note names as pitches,
 * effects as voices with sweeps and partials, music as patterns of timed notes. Good sources are
 * compared field by field with the numbers written in the script. Bad sources must throw
 * SoundScriptError, and the message is searched for the file name and line or for the complaint
 * itself. The texts are counted by line, so adding or removing one inside a source shifts the
 * numbers expected.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tools/sound_synth/SoundScript.h"

namespace vp::tools {
namespace {

// Pitches are tuned from A4 = 440 Hz, each semitone being a factor of 2^(1/12). C4 lies nine
// semitones lower: 440 * 2^(-9/12) = 261.6256. C#4 and Db4 are two spellings of one pitch, and C-1
// shows that a minus sign belongs to the octave.
TEST(SoundScript, NoteNamesGiveEqualTemperedPitches) {
  const std::vector<std::pair<std::string, double>> notes{
      {"A4", 440.0},     {"A3", 220.0},     {"C4", 261.6256}, {"C#4", 277.1826}, {"Db4", 277.1826},
      {"Bb2", 116.5409}, {"F#3", 184.9972}, {"E6", 1318.510}, {"C-1", 8.1758},
  };
  for (const auto& [name, hz] : notes) EXPECT_NEAR(SoundScript::NoteFrequency(name), hz, 0.01) << name;
  // Zero means "not a note", so a caller must test for it before using the value as a pitch.
  // Two-digit octaves, trailing letters and the rest sign are refused like any other text.
  for (const char* bad : {"", "A", "H4", "C10", "C4x", "#4", "x", "."})
    EXPECT_EQ(SoundScript::NoteFrequency(bad), 0.0) << bad;
}

TEST(SoundScript, ParsesAnEffect) {
  const EffectDef fx = SoundScript::ParseEffect(R"(# comment line
gain 0.7
echo 0.1 0.3 0.2
voice chirp
  wave square      # trailing comment
  duty 0.3
  freq 300 -> 900 lin
  duration 0.12
  adsr 0.01 0.05 0.5 0.08
  lowpass 3000 -> 800 2
  repeat 3 0.05 1.5 0.8
end
voice thud
  partial 1 1.0 0.2
  partial 3.9 0.4
  start 0.2
end
)",
                                                "test.sfx");
  // Stops the test here if a voice is missing, because the checks below index both voices.
  ASSERT_EQ(fx.voices.size(), 2u);
  EXPECT_DOUBLE_EQ(fx.gain, 0.7);
  EXPECT_DOUBLE_EQ(fx.echo.delay, 0.1);
  const VoiceDef& v = fx.voices[0];
  EXPECT_EQ(v.name, "chirp");
  EXPECT_EQ(v.wave, Wave::Square);
  EXPECT_DOUBLE_EQ(v.duty, 0.3);
  EXPECT_DOUBLE_EQ(v.freq, 300);
  EXPECT_DOUBLE_EQ(v.freqEnd, 900);
  // The sweep kind comes from the word after the target frequency, here "lin".
  EXPECT_EQ(v.sweep, Sweep::Linear);
  EXPECT_DOUBLE_EQ(v.release, 0.08);
  EXPECT_EQ(v.filter, FilterKind::LowPass);
  EXPECT_DOUBLE_EQ(v.cutoffEnd, 800);
  EXPECT_DOUBLE_EQ(v.q, 2);
  EXPECT_EQ(v.repeat, 3);
  EXPECT_DOUBLE_EQ(v.repeatPitch, 1.5);
  EXPECT_DOUBLE_EQ(v.repeatVolume, 0.8);
  ASSERT_EQ(fx.voices[1].partials.size(), 2u);
  EXPECT_DOUBLE_EQ(fx.voices[1].partials[1].ratio, 3.9);
  // The third number of a partial is optional. This one was written as "3.9 0.4", so its decay
  // reads as zero.
  EXPECT_DOUBLE_EQ(fx.voices[1].partials[1].decay, 0.0);
  EXPECT_DOUBLE_EQ(fx.voices[1].start, 0.2);
}

TEST(SoundScript, ParsesMusicPatternsHoldsAndHits) {
  const MusicDef m = SoundScript::ParseMusic(R"(tempo 120
steps 8
instrument lead
  wave triangle
end
instrument drum
  freq 60
end
pattern A
  lead C4 - - . E4! . G4? -
  drum x . X . . . x .
end
pattern B
  lead A4 . . . . . . .
end
song A B A
)",
                                             "test.mus");
  // One beat at tempo 120 lasts 60 / 120 = 0.5 s. The script names no steps_per_beat, so a beat
  // has four steps of 0.125 s each.
  EXPECT_DOUBLE_EQ(m.StepSeconds(), 0.125);
  // Three patterns of 8 steps: 3 * 8 * 0.125 = 3 s.
  EXPECT_DOUBLE_EQ(m.LengthSeconds(), 3.0);
  // The song holds indices into the patterns in the order they were defined, so the repeated A is
  // index 0 twice rather than a second copy.
  ASSERT_EQ(m.song, (std::vector<size_t>{0, 1, 0}));
  const TrackDef& lead = m.patterns[0].tracks[0];
  ASSERT_EQ(lead.notes.size(), 3u);
  EXPECT_EQ(lead.notes[0].step, 0);
  // A note's length counts its own step plus each "-" that follows: "C4 - -" is 1 + 2 = 3. A "."
  // is a rest and ends it.
  EXPECT_EQ(lead.notes[0].length, 3);
  EXPECT_NEAR(lead.notes[0].freq, 261.63, 0.01);
  EXPECT_EQ(lead.notes[1].step, 4);
  // The mark after the note sets its velocity: "!" gives 1.0, and "?" on the last note gives 0.5.
  EXPECT_DOUBLE_EQ(lead.notes[1].velocity, 1.0);
  EXPECT_EQ(lead.notes[2].length, 2);
  EXPECT_DOUBLE_EQ(lead.notes[2].velocity, 0.5);
  const TrackDef& drum = m.patterns[0].tracks[1];
  ASSERT_EQ(drum.notes.size(), 3u);
  // A hit names no pitch, so it takes the frequency of its instrument.
  EXPECT_DOUBLE_EQ(drum.notes[0].freq, 60);
  EXPECT_GT(drum.notes[1].velocity, drum.notes[0].velocity);
}

struct BadSource {
  std::string what;
  std::string text;
  std::string expect;  // part of the message, with the line number
};

TEST(SoundScript, BadEffectSourcesNameTheFileAndLine) {
  const std::vector<BadSource> cases{
      {"unknown top key", "gain 0.5\nvolume 2\n", "bad.sfx:2:"},
      {"unknown voice key", "voice a\n  wobble 3\nend\n", "bad.sfx:2:"},
      {"not a number", "voice a\n  freq high\nend\n", "bad.sfx:2: 'high' is not a number"},
      {"out of range", "voice a\n  adsr 0 0 2 0\nend\n", "bad.sfx:2:"},
      {"unknown wave", "voice a\n  wave pulse\nend\n", "unknown wave"},
      {"broken sweep", "voice a\n  freq 100 to 200\nend\n", "bad.sfx:2:"},
      {"missing end", "voice a\n  freq 100\n", "has no 'end'"},
      {"no voice", "gain 0.5\n", "no voice"},
  };
  for (const BadSource& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      SoundScript::ParseEffect(c.text, "bad.sfx");
      // Reached only when the parser accepted the bad text; without it a missing exception would
      // pass unnoticed.
      ADD_FAILURE() << "no error";
    } catch (const SoundScriptError& e) {
      EXPECT_NE(std::string(e.what()).find(c.expect), std::string::npos) << e.what();
    }
  }
}

TEST(SoundScript, BadMusicSourcesNameTheFileAndLine) {
  const std::string head = "steps 4\ninstrument a\nend\n";  // lines 1-3
  const std::vector<BadSource> cases{
      {"short track", head + "pattern P\n  a C4 . .\nend\nsong P\n", "bad.mus:5:"},
      {"hold without note", head + "pattern P\n  a - C4 . .\nend\nsong P\n", "bad.mus:5:"},
      {"bad note", head + "pattern P\n  a C4 . Q9 .\nend\nsong P\n", "'Q9' is not a note"},
      {"unknown instrument", head + "pattern P\n  b C4 . . .\nend\nsong P\n", "unknown instrument 'b'"},
      {"unknown pattern", head + "pattern P\n  a C4 . . .\nend\nsong P Q\n",
       "bad.mus:7: unknown pattern 'Q'"},
      {"no song", head + "pattern P\n  a C4 . . .\nend\n", "no 'song'"},
      {"pattern twice", head + "pattern P\nend\npattern P\nend\nsong P\n", "bad.mus:6:"},
      {"steps after patterns", head + "pattern P\nend\nsteps 8\nsong P\n", "bad.mus:6:"},
  };
  for (const BadSource& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      SoundScript::ParseMusic(c.text, "bad.mus");
      ADD_FAILURE() << "no error";
    } catch (const SoundScriptError& e) {
      EXPECT_NE(std::string(e.what()).find(c.expect), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace vp::tools
