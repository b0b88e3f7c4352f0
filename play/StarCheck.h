#pragma once
// One mission star slot of the play page: the star lights when its mission is done, the text
// counts up until then.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace vp {
class Text;
class Image;
}  // namespace vp

class StarCheck : public vp::Component {
 public:
  vp::Handle<vp::GameObject> star;
  vp::Handle<vp::Text> textProcess;
  // The mission's icon.
  vp::Handle<vp::Image> icon;

  void Serialize(vp::Fields& f) override;
  void CallCheck(int numCurent, int numTotal);
  bool lit() const { return lit_; }

 private:
  bool lit_ = false;
};
