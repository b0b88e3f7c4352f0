// sound_synth: renders one text source into a 16-bit 44.1 kHz WAV.
//   sound_synth IN.sfx|IN.mus OUT.wav
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/sound_synth/SoundRenderer.h"
#include "tools/sound_synth/SoundScript.h"
#include "tools/sound_synth/WavFile.h"

// Exits with 2 for a wrong argument count, 1 when reading, parsing, rendering or writing fails,
// and 0 once the WAV is in place. The output is not touched until the sound has been rendered and
// found audible.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: sound_synth IN.sfx|IN.mus OUT.wav\n");
    return 2;
  }
  const std::string in = argv[1], out = argv[2];
  std::ifstream f(in, std::ios::binary);
  if (!f) {
    std::fprintf(stderr, "sound_synth: cannot read %s\n", in.c_str());
    return 1;
  }
  std::stringstream text;
  text << f.rdbuf();
  using namespace vp::tools;
  try {
    AudioBuffer buffer;
    if (in.ends_with(".mus")) {
      buffer = SoundRenderer::RenderMusic(SoundScript::ParseMusic(text.str(), in));
    } else if (in.ends_with(".sfx")) {
      buffer = SoundRenderer::RenderEffect(SoundScript::ParseEffect(text.str(), in));
    } else {
      std::fprintf(stderr, "sound_synth: %s: expected a .sfx or .mus file\n", in.c_str());
      return 1;
    }
    // The test is for exact zero, so a single non-zero sample passes. An empty buffer counts as
    // silent too, since the loop never clears the flag.
    bool silent = true;
    for (float s : buffer.samples) silent = silent && s == 0.0f;
    if (silent) {
      std::fprintf(stderr, "sound_synth: %s renders to silence\n", in.c_str());
      return 1;
    }
    std::string error;
    // Write reports failure through its return value and `error`, while the parser throws, hence
    // the two ways out.
    if (!WavFile::Write(out, buffer, error)) {
      std::fprintf(stderr, "sound_synth: %s\n", error.c_str());
      return 1;
    }
  } catch (const SoundScriptError& e) {
    std::fprintf(stderr, "sound_synth: %s\n", e.what());
    return 1;
  }
  return 0;
}
