#pragma once
#include <stdexcept>
#include <string>

#include "tools/sound_synth/SoundDefs.h"

namespace vp::tools {

// Parses the text sources: *.sfx (layered effect voices) and *.mus (instruments,
// step patterns and a song order). Errors throw SoundScriptError with file:line.
class SoundScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class SoundScript {
 public:
  static EffectDef ParseEffect(const std::string& text, const std::string& fileName);
  static MusicDef ParseMusic(const std::string& text, const std::string& fileName);
  // "A4" = 440 Hz; accepts C..B, # or b, octave -1..9. Returns 0 for a non-note.
  static double NoteFrequency(const std::string& name);
};

}  // namespace vp::tools
