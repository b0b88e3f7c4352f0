#pragma once
// The loading screen: loads the play scene (or the tutorial) in the background and lets it
// appear once both the load and the progress bar are done.
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace vp {
class Slider;
class Text;
struct AsyncOperation;
}  // namespace vp

class PageLoading : public vp::Component {
 public:
  vp::Handle<vp::Slider> sliderProcess;
  std::string NameSecene = "Play";
  vp::Handle<vp::Text> txtloading;
  float fillSeconds = 5;    // the bar's tween
  float fillTarget = 1.2f;  // past the end, so the bar reaches 1 before the tween ends

  void Serialize(vp::Fields& f) override;
  void Start() override;
  void OnDestroy() override;

  // The pending load (null before the screen starts).
  const std::shared_ptr<vp::AsyncOperation>& pending() const { return asyncLoad; }

 private:
  void Allow();
  std::shared_ptr<vp::AsyncOperation> asyncLoad;
};
