#pragma once
// A titled stand-in for a screen that comes with a later part of the game (daily reward, spin,
// shop offers, services): the player sees what the button is for and closes it again.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace vp {
class Text;
}

class BoxStandIn : public vp::Component {
 public:
  int titleEntry = -1;  // numbered text of the title
  vp::Handle<vp::Text> textTitle;
  vp::Handle<vp::GameObject> btnClose;

  void Serialize(vp::Fields& f) override;
  void Awake() override;
  void CallStart();
  void ButCloseClick();
};
