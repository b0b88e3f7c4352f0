#pragma once
// The second video-ad network: rewarded videos only, with a result per showing. A device build
// installs its adapter; until then the engine's local one (LocalVideoAdNetwork) answers.
#include <functional>
#include <string>

namespace vp {

enum class ShowResult { Finished, Skipped, Failed };

class VideoAdNetwork {
 public:
  virtual ~VideoAdNetwork() = default;
  // The game id is a setting of the title; implementations never write it to the log.
  virtual void Initialize(const std::string& gameId, bool testMode) = 0;
  virtual bool IsReady() const = 0;
  // Shows a video; `result` runs once on the main loop. False (never called) when not ready.
  virtual bool Show(std::function<void(ShowResult)> result) = 0;

  static VideoAdNetwork& Get();
  static void Install(VideoAdNetwork* network) { installed_ = network; }

 private:
  static inline VideoAdNetwork* installed_ = nullptr;
};

}  // namespace vp
