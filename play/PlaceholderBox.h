#pragma once
// Stands in for a box or form of the run whose own screen is not built yet: a panel with its
// title and one button. The button sends `buttonMessage` to the play page (e.g. "GameOver" for
// the revive offer, "Resume" for the pause box, "Continue" for the spin and unlock pop-ups).
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class PlaceholderBox : public vp::Component {
 public:
  std::string title;
  std::string buttonMessage;
  vp::Handle<vp::GameObject> button;

  void Serialize(vp::Fields& f) override;
  // Wires the button as soon as the box first shows, so a press in that same frame counts.
  void Awake() override;
  // Runs right after the box is shown.
  void CallStart();
  // What the button does (also reachable without a pointer).
  void ButtonClick();
};
