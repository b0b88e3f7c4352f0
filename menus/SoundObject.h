#pragma once
// A looping ambient sound at the music setting's volume.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace vp {
class AudioSource;
}

class SoundObject : public vp::Component {
 public:
  vp::Handle<vp::AudioSource> audioSource;  // optional; one is added when missing
  std::string audioclip;

  void Serialize(vp::Fields& f) override;
  void Start() override;
};
