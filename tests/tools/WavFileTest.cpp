/*
 * Writes float samples to 16-bit wave files in the temporary directory and reads them back, in
 * mono and stereo, then checks that unusable files are refused. Sample values, format and file
 * size must survive the round trip. A failed read has to return false and name the path in its
 * error text.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "tools/sound_synth/WavFile.h"

namespace vp::tools {
namespace {

// The process id keeps test processes running side by side from overwriting each other's files.
std::string TempPath(const std::string& name) {
  return (std::filesystem::temp_directory_path() / ("vp_wav_" + std::to_string(::getpid()) + "_" + name))
      .string();
}

TEST(WavFile, RoundTripsSixteenBitSamples) {
  for (int channels : {1, 2}) {
    AudioBuffer out;
    out.channels = channels;
    out.sampleRate = 22050;
    for (int i = 0; i < 1000; ++i) out.samples.push_back(static_cast<float>(std::sin(i * 0.05) * 0.9));
    out.samples.push_back(1.5f);  // clamps rather than wrapping round
    out.samples.push_back(-1.5f);
    // Stereo needs an even number of samples to end on a whole frame. 1000 + 2 is even already, so
    // this acts only if the counts above change.
    if (out.samples.size() % 2) out.samples.push_back(0.0f);
    const std::string path = TempPath("rt" + std::to_string(channels) + ".wav");
    std::string error;
    ASSERT_TRUE(WavFile::Write(path, out, error)) << error;
    AudioBuffer in;
    ASSERT_TRUE(WavFile::Read(path, in, error)) << error;
    EXPECT_EQ(in.channels, channels);
    EXPECT_EQ(in.sampleRate, 22050);
    ASSERT_EQ(in.samples.size(), out.samples.size());
    // One 16-bit step is about 1/32768, so the tolerance allows roughly one step of rounding.
    for (size_t i = 0; i < 1000; ++i) EXPECT_NEAR(in.samples[i], out.samples[i], 1.0 / 32000) << i;
    EXPECT_NEAR(in.samples[1000], 1.0f, 1e-3);
    EXPECT_NEAR(in.samples[1001], -1.0f, 1e-3);
    // A 44-byte header and two bytes per sample: 44 + 2 * 1002 = 2048 bytes.
    EXPECT_EQ(std::filesystem::file_size(path), 44 + 2 * out.samples.size());
    std::filesystem::remove(path);
  }
}

TEST(WavFile, RejectsWhatIsNotSixteenBitPcm) {
  const std::string path = TempPath("bad.wav");
  struct Case {
    std::string what;
    std::string bytes;
  };
  std::string truncated = "RIFF\x24\0\0\0WAVEfmt \x10\0\0\0";
  truncated.resize(20);
  for (const Case& c : {Case{"empty", ""}, Case{"text", "hello world, not a wave file"},
                        Case{"truncated header", truncated}}) {
    {
      // The inner scope closes the stream, so the bytes are on disk before Read opens the file.
      std::ofstream f(path, std::ios::binary | std::ios::trunc);
      f << c.bytes;
    }
    AudioBuffer in;
    std::string error;
    EXPECT_FALSE(WavFile::Read(path, in, error)) << c.what;
    EXPECT_NE(error.find(path), std::string::npos) << c.what << ": " << error;
  }
  std::filesystem::remove(path);
  AudioBuffer in;
  std::string error;
  // The file was just removed, so this is the case of a path that does not exist.
  EXPECT_FALSE(WavFile::Read(path, in, error));
}

}  // namespace
}  // namespace vp::tools
