#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "tools/sound_synth/SoundRenderer.h"
#include "tools/sound_synth/SoundScript.h"

namespace vp::tools {
namespace {

float Peak(const AudioBuffer& b) {
  float p = 0;
  for (float s : b.samples) p = std::max(p, std::abs(s));
  return p;
}

// Largest step between neighbouring frames of one channel inside the buffer.
float LargestStep(const AudioBuffer& b, int channel) {
  float best = 0;
  const size_t ch = static_cast<size_t>(b.channels);
  for (size_t i = 1; i < b.Frames(); ++i)
    best = std::max(best, std::abs(b.samples[i * ch + channel] - b.samples[(i - 1) * ch + channel]));
  return best;
}

float JoinStep(const AudioBuffer& b, int channel) {
  const size_t ch = static_cast<size_t>(b.channels);
  return std::abs(b.samples[channel] - b.samples[(b.Frames() - 1) * ch + channel]);
}

TEST(SoundRenderer, EffectLastsUntilItsLastVoiceHasReleased) {
  const EffectDef fx = SoundScript::ParseEffect(R"(voice a
  wave saw
  freq 220
  start 0.1
  duration 0.2
  adsr 0.01 0.05 0.6 0.05
end
voice b
  wave sine
  freq 440
  duration 0.1
  adsr 0.01 0.05 0.6 0.2
end
)",
                                                "len.sfx");
  const AudioBuffer b = SoundRenderer::RenderEffect(fx);
  EXPECT_EQ(b.channels, 1);
  EXPECT_EQ(b.sampleRate, 44100);
  EXPECT_NEAR(b.Seconds(), 0.35, 1.0 / 44100 * 2);  // voice a ends last: 0.1 + 0.2 + 0.05
  EXPECT_GT(SoundRenderer::LoudestRms(b, 0.05), 0.05);
  EXPECT_LE(Peak(b), fx.gain + 1e-6);
  EXPECT_NEAR(b.samples.back(), 0.0f, 1e-4);
}

TEST(SoundRenderer, ExplicitLengthAndEchoTail) {
  EffectDef fx = SoundScript::ParseEffect("length 0.5\nvoice a\n  duration 0.05\nend\n", "a.sfx");
  EXPECT_NEAR(SoundRenderer::RenderEffect(fx).Seconds(), 0.5, 1e-4);
  fx = SoundScript::ParseEffect("echo 0.1 0.5 0.5\nvoice a\n  duration 0.05\n  adsr 0 0 1 0.05\nend\n",
                                "b.sfx");
  const AudioBuffer b = SoundRenderer::RenderEffect(fx);
  EXPECT_GT(b.Seconds(), 0.5);  // the echoes ring on past the 0.1 s voice
  // The first echo sounds 0.1 s after the voice.
  const size_t at = static_cast<size_t>(0.12 * 44100);
  float echo = 0;
  for (size_t i = at; i < at + 1000; ++i) echo = std::max(echo, std::abs(b.samples[i]));
  EXPECT_GT(echo, 0.1f);
}

TEST(SoundRenderer, NormalisingKeepsPeaksUnderTheCeiling) {
  // Loud square waves would pass any loudness target; the peak ceiling wins.
  struct Case {
    std::string src;
    double gain;
  };
  for (const Case& c : {Case{"gain 0.5\nloudness 0.9\nvoice a\n  wave square\n  duration 0.3\nend\n", 0.5},
                        Case{"gain 0.89\nloudness 0.05\nvoice a\n  wave square\n  duration 0.3\nend\n", 0.89},
                        Case{"voice a\n  wave noise\n  freq 12000\n  duration 0.3\nend\n", 0.89}}) {
    const AudioBuffer b = SoundRenderer::RenderEffect(SoundScript::ParseEffect(c.src, "n.sfx"));
    EXPECT_LE(Peak(b), c.gain + 1e-6) << c.src;
    EXPECT_GT(Peak(b), 0.01f) << c.src;
  }
  // A quiet target is met, not the ceiling.
  const AudioBuffer quiet = SoundRenderer::RenderEffect(
      SoundScript::ParseEffect("loudness 0.05\nvoice a\n  wave square\n  duration 0.3\nend\n", "q.sfx"));
  EXPECT_NEAR(SoundRenderer::LoudestRms(quiet, 0.1), 0.05, 0.005);
}

TEST(SoundRenderer, RenderingIsDeterministic) {
  const EffectDef fx =
      SoundScript::ParseEffect("voice a\n  wave noise\n  freq 12000\n  duration 0.1\nend\n", "d.sfx");
  const AudioBuffer a = SoundRenderer::RenderEffect(fx);
  const AudioBuffer b = SoundRenderer::RenderEffect(fx);
  EXPECT_EQ(a.samples, b.samples);
}

const char* kLoopWithTail = R"(tempo 120
steps 8
echo 0.2 0.4 0.3
instrument pad
  wave triangle
  adsr 0.01 0.1 0.8 0.6
  gate 1
end
pattern A
  pad . . . . . . . A2
end
song A A
)";

TEST(SoundRenderer, MusicWrapsTailsSoTheLoopJoinsSmoothly) {
  const MusicDef m = SoundScript::ParseMusic(kLoopWithTail, "loop.mus");
  const AudioBuffer b = SoundRenderer::RenderMusic(m);
  EXPECT_EQ(b.channels, 2);
  ASSERT_EQ(b.Frames(), static_cast<size_t>(44100 * 2));  // 2 patterns of 8 sixteenths at 120 bpm
  // The last note rings past the end, so the loop starts mid-note...
  EXPECT_GT(std::abs(b.samples[100]), 0.01f);
  // ...and the jump across the join is no larger than the steps inside the loop.
  for (int c = 0; c < 2; ++c) {
    EXPECT_LE(JoinStep(b, c), LargestStep(b, c) * 1.01f + 1e-6f) << "channel " << c;
  }
  EXPECT_LE(Peak(b), m.gain + 1e-6);
}

TEST(SoundRenderer, SwingDelaysTheOffbeats) {
  const std::string src =
      "tempo 60\nsteps 2\nsteps_per_beat 1\nswing SWING\ninstrument t\n  adsr 0 0.01 0 0.01\nend\n"
      "pattern A\n  t . C5\nend\nsong A\n";
  auto onset = [&](const std::string& swing) {
    std::string s = src;
    s.replace(s.find("SWING"), 5, swing);
    const AudioBuffer b = SoundRenderer::RenderMusic(SoundScript::ParseMusic(s, "swing.mus"));
    for (size_t i = 0; i < b.Frames(); ++i)
      if (std::abs(b.samples[2 * i]) > 1e-3f) return static_cast<double>(i) / b.sampleRate;
    return -1.0;
  };
  EXPECT_NEAR(onset("0"), 1.0, 0.01);      // second step of a 1 s step
  EXPECT_NEAR(onset("0.25"), 1.25, 0.01);  // a quarter step late
}

}  // namespace
}  // namespace vp::tools
